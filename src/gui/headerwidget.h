#pragma once

#include <QFrame>

class QLabel;

// The title bar: page arrows around the current form's title. A tap on an
// arrow pages to the previous or next sibling form.
class HeaderWidget : public QFrame
{
    Q_OBJECT
public:
    enum HeaderState
    {
        Normal = 0,
        Blocked = 1,
        Restart = 2,
    };

    explicit HeaderWidget(QWidget *parent = nullptr);

    // The current form's title as the bar shows it while the link is up.
    QString title() const { return m_titleText.toUpper(); }
    void setTextTitle(const QString &title);
    void setState(HeaderState state);
    // While the controller link is lost the bar says so instead of the
    // title, on grey.
    void setLinkLost(bool lost);
    HeaderState state() const { return m_state; }
    void setVisibleSwitchPage(bool showLeft, bool showRight);

signals:
    void signalKeyLeftPress();
    void signalKeyRightPress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The lost-link text follows the language; the title comes anew from
    // the form rebuilt in it.
    void changeEvent(QEvent *event) override;

private:
    void showTitle();
    void applyColours();

    QLabel *m_leftPage;
    QLabel *m_title;
    QLabel *m_rightPage;
    QString m_titleText;
    HeaderState m_state = Normal;
    bool m_linkLost = false;
};

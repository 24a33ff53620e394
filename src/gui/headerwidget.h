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

    QString title() const;
    void setTextTitle(const QString &title);
    void setState(HeaderState state);
    HeaderState state() const { return m_state; }
    void setVisibleSwitchPage(bool showLeft, bool showRight);

signals:
    void signalKeyLeftPress();
    void signalKeyRightPress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_leftPage;
    QLabel *m_title;
    QLabel *m_rightPage;
    HeaderState m_state = Normal;
};

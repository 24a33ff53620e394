#pragma once

#include <QFrame>
#include <QTimer>

class QLabel;
class QMovie;

// The top bar: logo, well name, link indicators, busy indicator, USB icon
// and the controller's clock, refreshed every 400..490 ms.
class HeaderMainWindow : public QFrame
{
    Q_OBJECT
public:
    explicit HeaderMainWindow(QWidget *parent = nullptr);

    // Counts busy requests; the indicator shows while any is open.
    void showProgress(bool on);
    // Whether the controller-link flag shows the link as up.
    void setCoreConnected(bool connected);

public slots:
    void slotUpdateValue();

protected:
    void changeEvent(QEvent *event) override;

private:
    void translateLetters();
    QString wellName() const;
    static void setTextIfChanged(QLabel *label, const QString &text);

    QLabel *m_wellName;
    QList<QLabel *> m_connectLabels;
    QLabel *m_progress;
    QMovie *m_loading;
    QLabel *m_usb;
    QLabel *m_time;
    QLabel *m_date;
    QTimer m_timer;
    int m_progressCount = 0;
    bool m_coreConnected = true;
};

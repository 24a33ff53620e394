#pragma once

#include <QWidget>

class QLabel;

// One row of the event list: the event's date-time and its message. The
// style sheet colours the row by the "state" property of its labels:
// 1 while the row has the keyboard focus, 0 otherwise.
class EventItem : public QWidget
{
    Q_OBJECT
public:
    static constexpr int minimumRowHeight = 37;

    EventItem(const QString &dateTime, const QString &message, QWidget *parent = nullptr);

    void setState(int state);
    int state() const { return m_state; }
    QString dateTime() const;
    QString message() const;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QLabel *m_timeLabel;
    QLabel *m_messageLabel;
    int m_state = 0;
};

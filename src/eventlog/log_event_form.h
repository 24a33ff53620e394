#pragma once

#include "baseform.h"

#include <QByteArray>
#include <QMap>
#include <QTimer>

class LogEvent;

// The event list, newest first. The rows are built a few at a time from a
// copy of the event cache taken when the form is opened, so the screen
// stays responsive while hundreds of rows are made.
class LogEventForm : public BaseForm
{
    Q_OBJECT
public:
    explicit LogEventForm(LogEvent *log, QWidget *parent = nullptr);

    bool isFinished() const { return m_finished; }
    int processed() const { return m_processed; }

public slots:
    void createForm() override;
    void returnBackForm() override;

    void addEvents();
    void addEvent(const QByteArray &record);
    void addEventItem(QByteArray *record, bool atTop);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    LogEvent *m_log;
    QMap<quint32, QByteArray> m_events;
    QMap<quint32, QByteArray>::iterator m_next;
    bool m_started = false;
    bool m_finished = false;
    int m_processed = 0;
    QTimer m_timer;
};

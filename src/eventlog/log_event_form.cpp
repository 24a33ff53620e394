#include "log_event_form.h"

#include "eventitem.h"
#include "log_event.h"

#include <QKeyEvent>

namespace {

// The first records appear at once, then a pause, then a steady pace.
constexpr int firstIntervalMs = 1;
constexpr int pauseAfter = 10;
constexpr int pauseMs = 1000;
constexpr int paceMs = 250;

} // namespace

LogEventForm::LogEventForm(LogEvent *log, QWidget *parent)
    : BaseForm(parent)
    , m_log(log)
    , m_events(log->events())
{
    setTitle(QObject::tr("Журнал событий"));
    setObjectName(QStringLiteral("LogEventForm"));
    m_timer.setSingleShot(true);
    connect(log, &LogEvent::signalNewEvent, this, &LogEventForm::addEvent);
}

void LogEventForm::createForm()
{
    m_timer.setInterval(firstIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &LogEventForm::addEvents, Qt::UniqueConnection);
}

void LogEventForm::showEvent(QShowEvent *event)
{
    BaseForm::showEvent(event);
    // Shown again (the form comes back on top): the filling goes on as it was.
    if (m_started)
        return;
    m_started = true;
    if (m_events.isEmpty()) {
        m_finished = true;
        return;
    }
    m_next = m_events.end();
    m_timer.start();
}

void LogEventForm::addEvents()
{
    if (m_next == m_events.begin()) {
        m_finished = true;
        return;
    }
    --m_next;
    addEventItem(&m_next.value(), false);
    ++m_processed;
    if (m_processed == 1 && rowCount() > 0)
        rowWidget(0)->setFocus(Qt::OtherFocusReason);
    if (m_processed == pauseAfter)
        m_timer.setInterval(pauseMs);
    else if (m_processed == pauseAfter + 1)
        m_timer.setInterval(paceMs);
    m_timer.start();
}

void LogEventForm::addEvent(const QByteArray &record)
{
    QByteArray copy = record;
    addEventItem(&copy, true);
}

void LogEventForm::addEventItem(QByteArray *record, bool atTop)
{
    QString message;
    QString dateTime;
    if (m_log->getTextEvent(record, message, dateTime) == 0)
        return;
    auto *item = new EventItem(dateTime, message);
    if (atTop)
        insertWidget(item);
    else
        addWidget(item);
}

void LogEventForm::keyPressEvent(QKeyEvent *event)
{
    // While rows are still being appended, wrapping from the first row to
    // the last would land on a row that is about to move.
    const int key = event->key();
    if (!m_finished && currentRow() == 0 && (key == Qt::Key_Up || key == Qt::Key_F6)) {
        event->accept();
        return;
    }
    BaseForm::keyPressEvent(event);
}

void LogEventForm::returnBackForm()
{
    m_timer.stop();
    BaseForm::returnBackForm();
}

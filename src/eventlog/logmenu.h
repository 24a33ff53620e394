#pragma once

#include "baseform.h"

class LogEvent;

// The archives menu: the event list, the commands that copy and clear the
// controller's logs, and the recording settings.
class LogMenu : public BaseForm
{
    Q_OBJECT
public:
    explicit LogMenu(LogEvent *log, QWidget *parent = nullptr);

public slots:
    void createForm() override;
    void setFormsList() override;
    void returnBackForm() override;

    void copyLogs();
    void deleteLogs();
    void deleteDebugLogs();
    void writeAlarmLog();

private:
    static PairList onOffValues();
    bool isAccess(quint16 id, int mode);
    // Writes the command and follows it in a progress dialog until the
    // controller clears the parameter.
    void runWithProgress(const QString &title, quint16 id);

    LogEvent *m_log;
};

#pragma once

#include "baseform.h"

class LogEvent;
class ProgressBarDialog;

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
    bool isAccess(quint16 id, int mode);
    // Asks a Yes/No question and waits for the answer; true only on "Да".
    bool isConfirmed(const QString &question);
    // Writes the command and follows it in a progress dialog, which is
    // accepted when the controller clears the parameter.
    ProgressBarDialog *runWithProgress(const QString &title, quint16 id);

    LogEvent *m_log;
};

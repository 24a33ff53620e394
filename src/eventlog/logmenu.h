#pragma once

#include "baserowsform.h"

class LogEvent;

// The archives menu: the event list, the commands that copy and clear the
// controller's logs, and the recording settings.
class LogMenu : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit LogMenu(LogEvent *log, QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;

public slots:
    void setFormsList() override;

private:
    LogEvent *m_log;
};

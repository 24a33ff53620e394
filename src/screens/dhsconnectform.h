#pragma once

#include "baserowsform.h"

// The quality of the controller's link with the downhole sensor: the
// counters of requests, answers and faults, the link time-out, and the
// reset of the counters.
class DhsConnectForm : public BaseRowsForm
{
    Q_OBJECT
public:
    static constexpr quint16 paramResetCounters = 912;

    explicit DhsConnectForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
};

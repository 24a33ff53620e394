#pragma once

#include "baserowsform.h"

// The link between the controller and the drive: its quality counters and
// the serial port's settings, which the controller takes only when told to
// apply them.
class VsdConnectForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit VsdConnectForm(QWidget *parent = nullptr);

    static constexpr quint16 paramApplyPort = 761;
    static constexpr quint16 paramResetCounters = 913;

    QList<FormRow> formRows() const override;
};

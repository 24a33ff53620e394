#pragma once

#include "baseprotectionform.h"

// Loss of synchronism of a permanent-magnet motor. Detection by load angle and
// by the drive each bring their own rows, so the screen follows both switches.
class ProtectionOutOfSyncMotorForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionOutOfSyncMotorForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 613; }
};

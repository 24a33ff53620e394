/*
 * Declares the heat sink overheating screen as a BaseProtectionForm; its reset parameter is 1578.
 */
#pragma once

#include "baseprotectionform.h"

// Overheating of the drive's heat sink.
class ProtectionOverheatIgbtForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionOverheatIgbtForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 1578; }
};

#pragma once

#include "baseprotectionform.h"

// Overheating of the drive's heat sink.
class ProtectionOverheatIgbtForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionOverheatIgbtForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 1578; }
    QList<BaseForm *> siblingForms() const override;
};

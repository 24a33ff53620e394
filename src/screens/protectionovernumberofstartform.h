#pragma once

#include "baseprotectionform.h"

// Too many starts within a period; it never restarts by itself.
class ProtectionOvernumberOfStartForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionOvernumberOfStartForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 917; }
    QList<BaseForm *> siblingForms() const override;
};

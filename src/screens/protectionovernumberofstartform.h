#pragma once

#include "baseprotectionform.h"

// Too many starts within a period; it never restarts by itself.
class ProtectionOvernumberOfStartForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionOvernumberOfStartForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 917; }
};

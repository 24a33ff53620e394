#pragma once

#include "baseprotectionform.h"

// Loss of the drive link; it never restarts by itself.
class VsdNoConnectForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit VsdNoConnectForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 780; }
};

#pragma once

#include "baseprotectionform.h"

// Loss of the drive link; it never restarts by itself.
class VsdNoConnectForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit VsdNoConnectForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 780; }
    QList<BaseForm *> siblingForms() const override;
};

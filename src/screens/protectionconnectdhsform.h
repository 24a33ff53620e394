#pragma once

#include "baseprotectionform.h"

// Loss of the downhole sensor link. Its delays matter only while the
// protection is on, its restart settings only in the restart mode.
class ProtectionConnectDhsForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionConnectDhsForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 2108; }
};

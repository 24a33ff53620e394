#pragma once

#include "baserowsform.h"

#include <QList>

// A protection's settings screen: its rows, then a button that resets the
// protection's settings to the controller core's defaults.
class BaseProtectionForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit BaseProtectionForm(QWidget *parent = nullptr);

    // The command of a reset button: access check on resetId, the question,
    // a write of 1.
    static FormCommand resetDefaultCommand(quint16 resetId);

protected:
    virtual QList<FormRow> rows() const = 0;
    // The reset parameter, 0 for a protection without one.
    virtual quint16 resetParam() const = 0;
    QList<FormRow> formRows() const override;
};

#pragma once

#include "baseprotectionform.h"

// The settings of one analog input (1 to 4) and of its protection. The unit
// row follows the input's measured quantity: a change of the quantity or of
// the signal type rebuilds the screen once the controller core has settled.
class ProtectionAnalogInputForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    static constexpr int unitsDelayMs = 400;

    explicit ProtectionAnalogInputForm(int input, QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    // The database has no reset parameter for the analog inputs.
    quint16 resetParam() const override { return 0; }
    // The quantity and signal type decide the rows; the quantity's unit
    // decides how the value and set-point read.
    QList<quint16> rebuildParams() const override;
    int rebuildSettleMs() const override { return unitsDelayMs; }

private:
    int m_offset; // input - 1
    quint16 m_kindId;
    quint16 m_typeId;
};

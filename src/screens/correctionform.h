#pragma once

#include "baserowsform.h"

// The measured values of one quantity beside the correction settings that
// act on them, phase by phase where the correction is per phase. One class
// serves the nine quantities, each screen named after its quantity.
class CorrectionForm : public BaseRowsForm
{
    Q_OBJECT
public:
    enum Quantity
    {
        CurrentIn,
        VoltageIn,
        CurrentOut,
        VoltageOut,
        CurrentTrans,
        VoltageTrans,
        CurrentMotor,
        VoltageMotor,
        AnalogInputs,
    };
    static constexpr int quantityCount = AnalogInputs + 1;

    explicit CorrectionForm(Quantity quantity, QWidget *parent = nullptr);

    // The screen's title, also the text of its menu entry.
    static QString quantityTitle(Quantity quantity);
    // The screen's object name, as the menus and tests know it
    // ("CorrectionsCurrentIn", ..., "CorrectionAI").
    static QString quantityName(Quantity quantity);

    QList<FormRow> formRows() const override;

private:
    Quantity m_quantity;
};

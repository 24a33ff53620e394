#pragma once

#include "baserowsform.h"

// The parameters of one relay output, in the controller core's numbering.
struct RelayOutputParams
{
    quint16 action;
    quint16 reason;
    quint16 delay;
    quint16 hold;
};

// What one relay output does: its action and, for an action at all, how
// long the condition must hold before the relay closes and how long it
// stays closed; an alarm output also names the stop reason it reports.
class RelayOutputsOptionsForm : public BaseRowsForm
{
    Q_OBJECT
public:
    // output: 1 to outputCount.
    explicit RelayOutputsOptionsForm(int output, QWidget *parent = nullptr);

    static constexpr int outputCount = 12;
    // Outputs above this one are on the extension board.
    static constexpr int mainBoardOutputs = 4;

    // Any other number gives all zeros.
    static RelayOutputParams outputParams(int output);

    QList<FormRow> formRows() const override;

private:
    RelayOutputParams m_params;
};

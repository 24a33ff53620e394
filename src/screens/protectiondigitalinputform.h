#pragma once

#include "baseprotectionform.h"

// The parameters of one digital input, in the controller core's numbering.
// The five set-points are consecutive from firstSetPoint; inputs without an
// operator's name have nameLo and nameHi 0.
struct DigitalInputParams
{
    quint16 type;
    quint16 action;
    quint16 function;
    quint16 mode;
    quint16 restart;
    quint16 firstSetPoint;
    quint16 reset;
    quint16 state;
    quint16 nameLo;
    quint16 nameHi;
};

// The settings of one digital input and of its protection. The input's own
// name row is there only while its function is 0 (the operator names what
// is wired to it), so a change of the function or of the name rebuilds the
// screen.
class ProtectionDigitalInputForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    // input: one of the inputs the controller core has.
    explicit ProtectionDigitalInputForm(int input, QWidget *parent = nullptr);

    // The inputs the controller core has: 1-4, 7-10 and, on the extension
    // board, 13-24. Any other number gives all zeros.
    static DigitalInputParams inputParams(int input);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return m_params.reset; }
    QList<quint16> rebuildParams() const override;

private:
    PairList functions() const;

    DigitalInputParams m_params;
};

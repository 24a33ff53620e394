#pragma once

#include "baserowsform.h"

// The parameters of one analog output, in the controller core's numbering.
struct AnalogOutputParams
{
    quint16 type;
    quint16 source;
    quint16 scaleMin;
    quint16 scaleMax;
    quint16 output;
};

// What one analog output of the extension board carries: its signal type,
// the measurement it follows and the measurement's values at the two ends
// of the signal's range. The scale ends are entered in the measurement's
// unit, so the screen is built anew whenever the source changes.
class AnalogOutputsForm : public BaseRowsForm
{
    Q_OBJECT
public:
    // output: 1 to outputCount.
    explicit AnalogOutputsForm(int output, QWidget *parent = nullptr);

    static constexpr int outputCount = 4;

    // Any other number gives all zeros.
    static AnalogOutputParams outputParams(int output);

    QList<FormRow> formRows() const override;

public slots:
    void createForm() override;

protected:
    QList<quint16> rebuildParams() const override { return { m_params.source }; }

private:
    // The measurement chosen as the source; 0 while none is, or while the
    // output is off.
    quint16 shownSource() const;
    // The scale ends take the source's display unit; their values stay.
    void showScaleInSourceUnit(quint16 source) const;
    // The controller gives the scale ends the source's physical quantity
    // once it takes a new source: their unit then changes on screen.
    void rebuildOnScalePhysic(quint16 id, quint8 cmd);

    AnalogOutputParams m_params;
};

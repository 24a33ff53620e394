#pragma once

#include "baserowsform.h"

// The drive's basic settings: control method and source, rotation, the
// frequency range and set-point, ramps, switching frequency and stop, with
// rows by drive type, motor type and access level. The drive's
// auto-adaptation was run on these settings: a change calls for running it
// again.
class VsdOptionsForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit VsdOptionsForm(QWidget *parent = nullptr);

    static constexpr quint16 paramControlSource = 10524;

    QList<FormRow> formRows() const override;

protected:
    bool writesNeedAdaptation() const override { return true; }

private:
    static QList<FormRow> frequencyRows();
};

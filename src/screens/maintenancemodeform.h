#pragma once

#include "basemodeform.h"

// Parameter maintenance: the drive's frequency keeps a measured quantity at
// its set-point (or follows it). The screen shows the quantity's current
// value and, for an analog input, opens that input's settings.
class MaintenanceModeForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit MaintenanceModeForm(QWidget *parent = nullptr);

    // Parameter 475: the maintained quantity; 3 to 6 are analog inputs 1 to 4.
    static constexpr quint16 paramQuantity = 475;
    static constexpr qint64 firstAnalogInput = 3;
    static constexpr qint64 lastAnalogInput = 6;
    // Parameter 1519: the motor current comes from the drive's model.
    static constexpr quint16 paramModelCurrent = 1519;

public slots:
    void openAnalogInput();

protected:
    QList<FormRow> settingRows() const override;
};

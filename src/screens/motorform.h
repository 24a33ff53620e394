#pragma once

#include "baserowsform.h"

// The submersible motor's nameplate and model data. The rows follow the
// motor type (the low word of 782): a permanent-magnet motor adds its
// inductance, resistance, EMF and pole pairs, and its rated frequency
// follows from its speed and pole pairs. The wizard picks a motor from the
// shipped catalogue.
class MotorForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit MotorForm(QWidget *parent = nullptr);

    static constexpr quint16 paramMotorType = 782;
    static constexpr quint16 paramRatedCurrent = 10017;
    static constexpr quint16 paramStationCurrent = 884;
    static constexpr quint16 paramTransformerRatio = 785;

    QList<FormRow> formRows() const override;
    // The largest motor current the station can give through the
    // transformer: its rated current divided by the transformer ratio; 0
    // while the ratio is unknown.
    static float maximumMotorCurrent();

public slots:
    void setFormsList() override;

protected:
    bool writesNeedAdaptation() const override { return true; }

private:
    // The footer hint while the rated current is edited.
    static QString currentLimitHint();
};

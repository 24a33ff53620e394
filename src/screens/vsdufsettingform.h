#pragma once

#include "baserowsform.h"

// The U/f curve: the voltage the drive gives the motor at each frequency,
// set by points whose number and layout depend on the drive type.
class VsdUfSettingForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit VsdUfSettingForm(QWidget *parent = nullptr);

    static constexpr quint16 paramCurveType = 10029;

    QList<FormRow> formRows() const override;

private:
    static QList<FormRow> velmoraRows();
    static QList<FormRow> danfossRows();
    static QList<FormRow> zididuRows();
    static QList<FormRow> currentLimitedRows();
};

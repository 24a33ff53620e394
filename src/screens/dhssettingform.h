#pragma once

#include "baserowsform.h"

// The channels the fitted downhole sensor reports, by its type (parameter
// 39), and the service commands of the sensors that take them. The screen
// is built anew when the type changes.
class DhsSettingForm : public BaseRowsForm
{
    Q_OBJECT
public:
    static constexpr quint16 paramDhsType = 39;
    static constexpr quint16 paramResetPicV2 = 15096;
    static constexpr quint16 paramReadStaticParams = 15046;

    explicit DhsSettingForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
};

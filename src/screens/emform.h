#pragma once

#include "baserowsform.h"

// The energy meter on the station's supply: its type, how it is reached
// and how it is connected, and the screen of its link.
class EmForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit EmForm(QWidget *parent = nullptr);

    static constexpr quint16 paramMeterType = 705;
    static constexpr quint16 paramMeterInterface = 2142;
    static constexpr quint16 paramMeterAddress = 20050;

    QList<FormRow> formRows() const override;

public slots:
    void setFormsList() override;
};

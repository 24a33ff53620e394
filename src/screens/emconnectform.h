#pragma once

#include "baserowsform.h"

// The energy meter's link: whether the meter answers, how it is reached,
// and what it reports, which shows that the right meter answers.
class EmConnectForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit EmConnectForm(QWidget *parent = nullptr);

    static constexpr quint16 paramMeterLink = 704;

    QList<FormRow> formRows() const override;
};

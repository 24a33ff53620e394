#pragma once

#include "baserowsform.h"

// The station's nameplate: its rated current and voltage, serial and
// factory numbers, manufacture and commissioning dates, the software of
// the panel and the controller, and the controller board's supply voltage
// and temperature.
class StationForm : public BaseRowsForm
{
    Q_OBJECT
public:
    static constexpr quint16 paramRatedCurrent = 884;
    static constexpr quint16 paramGuiRevision = 1103;

    explicit StationForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
    // A number too long for one parameter, edited as one: its last digits
    // in low, the leading ones in high.
    static FormRow longNumber(quint16 low, quint16 high);

public slots:
    void createForm() override;
};

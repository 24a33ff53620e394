#pragma once

#include "baserowsform.h"

// The panel's language, the operating company whose conventions it follows
// (one of them with a start frequency of its own), how voltages are shown,
// the moves between rows and screens, the USB drive's action, the display's
// brightness and the lock of the start and stop keys.
class InterfaceForm : public BaseRowsForm
{
    Q_OBJECT
public:
    static constexpr quint16 paramLanguage = 570;
    static constexpr quint16 paramOilCompany = 1330;
    static constexpr quint16 paramCompanyStartFrequency = 2160;
    // The company with a start frequency of its own.
    static constexpr int companyWithStartFrequency = 3;

    explicit InterfaceForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
};

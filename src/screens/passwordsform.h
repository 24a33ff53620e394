#pragma once

#include "baseform.h"

// The access settings: password protection on or off, the current level
// and the passwords of levels 1 to 3. The function key resets the
// passwords with the service code of the day.
class PasswordsForm : public BaseForm
{
    Q_OBJECT
public:
    explicit PasswordsForm(QWidget *parent = nullptr);

    // The texts of the access levels 0 to 4.
    static PairList levelTexts();

public slots:
    void createForm() override;
    void returnBackForm() override;
    // True when the reset code was accepted.
    bool slotResetPassword();
};

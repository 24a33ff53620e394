#pragma once

#include "baserowsform.h"

// The access settings: password protection on or off, the current level
// and the passwords of levels 1 to 3. The function key resets the
// passwords with the service code of the day.
class PasswordsForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit PasswordsForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;

public slots:
    // True when the reset code was accepted.
    bool slotResetPassword();
};

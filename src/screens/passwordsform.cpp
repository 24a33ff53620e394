/*
 * Shows the access rows and opens the reset dialog on the function key.
 */
#include "passwordsform.h"

#include "accessdialog.h"

PasswordsForm::PasswordsForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Пароли"));
    setObjectName(QStringLiteral("PasswordsForm"));
    connect(this, &BaseForm::signalKeyFuncPress, this, &PasswordsForm::slotResetPassword);
}

QList<FormRow> PasswordsForm::formRows() const
{
    // 571 is the protection on/off choice, 572 the current level as text, and 573 to 575 the level
    // passwords.
    return {
        FormRow::combo(571),    FormRow::statusText(572), FormRow::password(573),
        FormRow::password(574), FormRow::password(575),
    };
}

bool PasswordsForm::slotResetPassword()
{
    auto *dialog = new AccessDialog(0, QString(), this, true);
    // A loop result of 1 counts as accepted.
    return dialog->showLoop() == 1;
}

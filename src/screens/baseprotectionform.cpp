/*
 * Appends a reset-to-defaults button after a protection's rows whenever the subclass names a reset
 * parameter; the button's command asks for confirmation before writing that parameter.
 */
#include "baseprotectionform.h"

BaseProtectionForm::BaseProtectionForm(QWidget *parent)
    : BaseRowsForm(parent)
{ }

FormCommand BaseProtectionForm::resetDefaultCommand(quint16 resetId)
{
    return FormCommand::write(resetId).ask(QT_TRANSLATE_NOOP("QObject", "Сбросить уставки по умолчанию?"));
}

QList<FormRow> BaseProtectionForm::formRows() const
{
    QList<FormRow> table = rows();
    if (resetParam() != 0)
        table.append(FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Сбросить уставки по умолчанию"),
                                            resetDefaultCommand(resetParam())));
    return table;
}

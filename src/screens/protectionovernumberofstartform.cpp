/*
 * Gives the start-count screen its title and three rows: combo 388 and edits 395 and 397, with no
 * restart row.
 */
#include "protectionovernumberofstartform.h"

ProtectionOvernumberOfStartForm::ProtectionOvernumberOfStartForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Защита от превышения числа пусков"));
    setObjectName(QStringLiteral("ProtectionOvernumberOfStartForm"));
}

QList<FormRow> ProtectionOvernumberOfStartForm::rows() const
{
    return {
        FormRow::combo(388),
        FormRow::edit(395),
        FormRow::edit(397),
    };
}

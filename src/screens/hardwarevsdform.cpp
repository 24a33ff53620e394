/*
 * The drive's hardware protection screen: a combo, a restart row and edit rows, two of them with
 * labels of their own instead of the parameters' names. Resetting goes through parameter 726, as
 * the header declares.
 */
#include "hardwarevsdform.h"

HardwareVsdForm::HardwareVsdForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Аппаратные защиты ЧРП"));
    setObjectName(QStringLiteral("HardwareVsdForm"));
}

QList<FormRow> HardwareVsdForm::rows() const
{
    return {
        FormRow::combo(417),
        FormRow::restart(1498),
        FormRow::edit(421),
        FormRow::edit(422),
        FormRow::edit(423),
        FormRow::edit(10232, QT_TRANSLATE_NOOP("QObject", "Уставка останова")),
        FormRow::edit(10084, QT_TRANSLATE_NOOP("QObject", "Время")),
        FormRow::edit(10187),
        FormRow::edit(10458),
        FormRow::edit(10545),
    };
}

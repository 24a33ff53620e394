/*
 * Supplies the two rows of the drive-link loss protection, 778 and 779; its reset parameter, 780,
 * comes from resetParam.
 */
#include "vsdnoconnectform.h"

VsdNoConnectForm::VsdNoConnectForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Защита от потери связи с ЧРП"));
    setObjectName(QStringLiteral("VsdNoConnectForm"));
}

QList<FormRow> VsdNoConnectForm::rows() const
{
    return {
        FormRow::combo(778),
        FormRow::edit(779),
    };
}

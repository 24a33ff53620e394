/*
 * Gives the loss-of-synchronism screen its rows. Combo 1217 shows edit 1212 and statuses 1177 and
 * 1211 only while nonzero; combo 1322 likewise shows status 10497. Edits 200 and 201 come before
 * those switches and edits 195-199 follow them.
 */
#include "protectionoutofsyncmotorform.h"

ProtectionOutOfSyncMotorForm::ProtectionOutOfSyncMotorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Рассинхронизация ПВЭД"));
    setObjectName(QStringLiteral("ProtectionOutOfSyncMotorForm"));
}

QList<FormRow> ProtectionOutOfSyncMotorForm::rows() const
{
    return {
        FormRow::combo(193),
        FormRow::restart(1491),
        FormRow::edit(200),
        FormRow::edit(201),
        FormRow::combo(1217),
        FormRow::edit(1212).when(1217, RowValue::nonZero),
        FormRow::status(1177).when(1217, RowValue::nonZero),
        FormRow::status(1211).when(1217, RowValue::nonZero),
        FormRow::combo(1322),
        FormRow::status(10497).when(1322, RowValue::nonZero),
        FormRow::edit(195),
        FormRow::edit(196),
        FormRow::edit(197),
        FormRow::edit(198),
        FormRow::edit(199),
    };
}

/*
 * Lists the rows of the downhole-sensor link screen, where some rows show only for certain values
 * of combo 2088.
 */
#include "protectionconnectdhsform.h"

namespace {
bool isRestartMode(qint64 mode)
{
    return mode == 2;
}
} // namespace

ProtectionConnectDhsForm::ProtectionConnectDhsForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Потеря связи с ТМС"));
    setObjectName(QStringLiteral("ProtectionConnectDhsForm"));
}

QList<FormRow> ProtectionConnectDhsForm::rows() const
{
    // With 2088 at 1 only edits 2090 and 2091 show; at 2 all five edits show; at 0 none of them
    // do.
    return {
        FormRow::combo(2088),
        FormRow::restart(2107),
        FormRow::edit(2090).when(2088, RowValue::nonZero),
        FormRow::edit(2091).when(2088, RowValue::nonZero),
        FormRow::edit(2092).when(2088, isRestartMode),
        FormRow::edit(2093).when(2088, isRestartMode),
        FormRow::edit(2094).when(2088, isRestartMode),
    };
}

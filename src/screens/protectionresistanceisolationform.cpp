/*
 * Builds the insulation-resistance protection screen as a row list for BaseProtectionForm, picking
 * one of two versions of the mode row by the access level in parameter 572.
 */
#include "protectionresistanceisolationform.h"

#include "common.h"

namespace {
constexpr qint64 serviceLevel = 3;

bool isServiceLevel(qint64 level)
{
    return level >= serviceLevel;
}

bool isBelowServiceLevel(qint64 level)
{
    return level < serviceLevel;
}

PairList modesWithoutRestart()
{
    return Common::listTextProtMode(true);
}
} // namespace

ProtectionResistanceIsolationForm::ProtectionResistanceIsolationForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Сопротивление изоляции"));
    setObjectName(QStringLiteral("ProtectionResistanceIsolationForm"));
}

// The two combo(238) rows test 572 with complementary predicates, so only one of them ever shows:
// at level 3 or above the full mode list, at level 2 the list from modesWithoutRestart.
QList<FormRow> ProtectionResistanceIsolationForm::rows() const
{
    return {
        FormRow::combo(238).when(572, isServiceLevel),
        // Below the service level the protection cannot restart by itself.
        FormRow::combo(238, modesWithoutRestart).when(572, isBelowServiceLevel),
        FormRow::restart(1495),
        FormRow::combo(247),
        FormRow::edit(245),
        FormRow::combo(1130),
        FormRow::edit(2155),
        FormRow::status(1131),
        FormRow::combo(1033, Common::listSignAxis),
        FormRow::edit(1032),
        FormRow::edit(514),
        FormRow::status(11),
    };
}

/*
 * Shows whether the energy meter answers, its interface and address, and four of its readings.
 */
#include "emconnectform.h"

#include "emform.h"

namespace {

// Maps the link parameter's values 0 and 1 to their texts for the status row.
PairList linkStates()
{
    PairList list;
    list.append(0, QObject::tr("Нет связи"));
    list.append(1, QObject::tr("Есть связь"));
    return list;
}

} // namespace

EmConnectForm::EmConnectForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Параметры связи счётчика электроэнергии"));
    setObjectName(QStringLiteral("EmConnectForm"));
}

QList<FormRow> EmConnectForm::formRows() const
{
    // The interface and address rows edit the same parameters as EmForm's rows, so both screens
    // show one setting.
    return {
        FormRow::statusText(paramMeterLink, linkStates),
        FormRow::combo(EmForm::paramMeterInterface),
        FormRow::edit(EmForm::paramMeterAddress),
        FormRow::status(20034),
        FormRow::status(20036),
        FormRow::status(20007),
        FormRow::status(20032),
    };
}

#include "jarringmodeform.h"

#include "common.h"

JarringModeForm::JarringModeForm(QWidget *parent)
    : BaseModeForm(TechnologMode, 483, Common::listTextOnOffRgmMode, nullptr, parent)
{
    setTitle(QObject::tr("Встряхивание"));
    setObjectName(QStringLiteral("JarringModeForm"));
}

PairList JarringModeForm::states()
{
    PairList list;
    list.append(0, QObject::tr("Откл"));
    list.append(1, QObject::tr("Ожидание"));
    list.append(2, QObject::tr("Частота F1"));
    list.append(3, QObject::tr("Частота F2"));
    return list;
}

QList<FormRow> JarringModeForm::settingRows() const
{
    return {
        FormRow::edit(484),
        FormRow::edit(727),
        FormRow::edit(485),
        FormRow::edit(487),
        FormRow::edit(488),
        FormRow::edit(486),
        FormRow::statusText(paramJarringState, states),
    };
}

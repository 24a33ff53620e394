#include "optimizationvoltagemodeform.h"

#include "common.h"

OptimizationVoltageModeForm::OptimizationVoltageModeForm(QWidget *parent)
    : BaseModeForm(TechnologMode, 494, Common::listTextOnOffRgmMode,
                   QT_TRANSLATE_NOOP("QObject", "Оптимизация напряжения"), parent)
{
    setTitle(QObject::tr("Оптимизация напряжения"));
    setObjectName(QStringLiteral("OptimizationVoltageModeForm"));
}

PairList OptimizationVoltageModeForm::states()
{
    PairList list;
    list.append(0, QObject::tr("Откл"));
    list.append(1, QObject::tr("Пауза"));
    list.append(2, QObject::tr("Понижение U"));
    list.append(3, QObject::tr("Повышение U"));
    list.append(4, QObject::tr("1 цикл"));
    return list;
}

QList<FormRow> OptimizationVoltageModeForm::settingRows() const
{
    return {
        FormRow::edit(497),
        FormRow::edit(498),
        FormRow::edit(495, QT_TRANSLATE_NOOP("QObject", "Опт. напр.: шаг")),
        FormRow::edit(496),
        FormRow::combo(1134, Common::listSignAxis),
        FormRow::combo(1132, Common::listTextOnOff),
        FormRow::combo(1133, Common::listTextOnOff),
        FormRow::edit(1141),
        FormRow::edit(1142),
        FormRow::edit(1143),
        FormRow::combo(1623, Common::listTextOnOff),
        FormRow::edit(1624),
        FormRow::edit(1665, QT_TRANSLATE_NOOP("QObject", "Опт. напр.: мин. частота")),
        FormRow::combo(1682, Common::listTextOnOff),
        FormRow::statusText(paramOptimizationState, states),
    };
}

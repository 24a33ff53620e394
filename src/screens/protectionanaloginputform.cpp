#include "protectionanaloginputform.h"

#include "common.h"

#include <iterator>

namespace {

// Per input the parameters step by these strides from those of input 1.
constexpr quint16 firstKind = 822, kindStride = 4;
constexpr quint16 firstType = 1105;
constexpr quint16 firstValue = 838;
constexpr quint16 firstMode = 268, protectionStride = 15;
constexpr quint16 firstMinMode = 2113;
constexpr quint16 firstMaxMode = 1186, maxModeStride = 6;
constexpr quint16 firstRestart = 1507;
// Offsets within an input's protection block (268 for input 1).
constexpr quint16 preventsStartOffset = 1;
constexpr quint16 firstDelayOffset = 2;
constexpr quint16 minSetPointOffset = 7;

// The panel's display unit of each quantity that has one.
constexpr quint16 paramPressureUnit = 585;
constexpr quint16 paramTemperatureUnit = 586;
constexpr quint16 paramAccelerationUnit = 587;
constexpr quint16 paramFlowUnit = 589;
const char *const unitName = QT_TRANSLATE_NOOP("QObject", "Единицы измерения");

// An input names its units as the sensor's signal is scaled, not as the
// panel shows the quantity elsewhere.
PairList pressureUnits()
{
    return PairList::ofCodes(Common::getTextAiUnitPressure, 6);
}
PairList temperatureUnits()
{
    return PairList::ofCodes(Common::getTextAiUnitTemp, 2);
}
PairList accelerationUnits()
{
    return PairList::ofCodes(Common::getTextAiUnitVibrAcceler, 3);
}
PairList flowUnits()
{
    return PairList::ofCodes(Common::getTextAiUnitConsumption, 4);
}

} // namespace

ProtectionAnalogInputForm::ProtectionAnalogInputForm(int input, QWidget *parent)
    : BaseProtectionForm(parent)
    , m_offset(input - 1)
    , m_kindId(quint16(firstKind + kindStride * m_offset))
    , m_typeId(quint16(firstType + m_offset))
{
    setTitle(QObject::tr("Аналоговый вход") + QLatin1Char(' ') + QString::number(input));
    setObjectName(QStringLiteral("ProtectionAnalogInput%1Form").arg(input));
}

QList<quint16> ProtectionAnalogInputForm::rebuildParams() const
{
    return {
        m_kindId, m_typeId, paramPressureUnit, paramTemperatureUnit, paramAccelerationUnit, paramFlowUnit
    };
}

QList<FormRow> ProtectionAnalogInputForm::rows() const
{
    const quint16 block = quint16(firstMode + protectionStride * m_offset);
    QList<FormRow> list {
        FormRow::combo(m_kindId, QT_TRANSLATE_NOOP("QObject", "Параметр")),
        FormRow::combo(m_typeId, QT_TRANSLATE_NOOP("QObject", "Тип входа")),
        // The unit a quantity is shown in, where the panel keeps one;
        // vibration speed, insulation resistance, frequency and current
        // have none. Pressure covers wellhead, annulus and line pressure.
        FormRow::combo(paramPressureUnit, pressureUnits, unitName)
            .when(m_kindId, RowValue::isOneOf<1, 9, 10, 11>),
        FormRow::combo(paramTemperatureUnit, temperatureUnits, unitName).when(m_kindId, RowValue::is<2>),
        FormRow::combo(paramAccelerationUnit, accelerationUnits, unitName).when(m_kindId, RowValue::is<3>),
        FormRow::combo(paramFlowUnit, flowUnits, unitName).when(m_kindId, RowValue::is<6>),
        FormRow::status(quint16(firstValue + m_offset), QT_TRANSLATE_NOOP("QObject", "Текущее значение")),
        FormRow::combo(block, QT_TRANSLATE_NOOP("QObject", "Защита")),
        FormRow::combo(quint16(firstMinMode + m_offset), QT_TRANSLATE_NOOP("QObject", "Режим min")),
        FormRow::restart(quint16(firstRestart + m_offset), QT_TRANSLATE_NOOP("QObject", "Разрешение АПВ")),
        FormRow::combo(quint16(firstMaxMode + maxModeStride * m_offset),
                       QT_TRANSLATE_NOOP("QObject", "Режим max")),
        FormRow::edit(quint16(block + minSetPointOffset), QT_TRANSLATE_NOOP("QObject", "Уставка min")),
    };
    static const char *const delayNames[] = {
        QT_TRANSLATE_NOOP("QObject", "Задержка активации"),
        QT_TRANSLATE_NOOP("QObject", "Задержка срабатывания"),
        QT_TRANSLATE_NOOP("QObject", "Задержка АПВ"),
        QT_TRANSLATE_NOOP("QObject", "Количество АПВ"),
        QT_TRANSLATE_NOOP("QObject", "Сброс счётчика АПВ"),
    };
    for (quint16 i = 0; i < std::size(delayNames); ++i)
        list.append(FormRow::edit(quint16(block + firstDelayOffset + i), delayNames[i]));
    list.append(
        FormRow::status(quint16(block + preventsStartOffset), QT_TRANSLATE_NOOP("QObject", "Запрет пуска")));
    return list;
}

#include "protectionanaloginputform.h"

#include "common.h"
#include "guicontext.h"
#include "mainwindow.h"
#include "parameters.h"
#include "protectionanaloginputsmenu.h"
#include "protectionsmenu.h"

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

struct QuantityUnit
{
    quint16 param;
    PairList (*units)();
};

// The unit a quantity is shown in, where the panel keeps one; vibration
// speed, insulation resistance, frequency and current have none.
QuantityUnit quantityUnit(qint64 kind)
{
    switch (kind) {
    case 1: // pressure, then wellhead, annulus and line pressure
    case 9:
    case 10:
    case 11:
        return { paramPressureUnit, pressureUnits };
    case 2:
        return { paramTemperatureUnit, temperatureUnits };
    case 3:
        return { paramAccelerationUnit, accelerationUnits };
    case 6:
        return { paramFlowUnit, flowUnits };
    default:
        return { 0, nullptr };
    }
}

} // namespace

ProtectionAnalogInputForm::ProtectionAnalogInputForm(int input, const char *className, QWidget *parent)
    : BaseProtectionForm(parent)
    , m_offset(input - 1)
    , m_kindId(quint16(firstKind + kindStride * m_offset))
    , m_typeId(quint16(firstType + m_offset))
{
    setTitle(QObject::tr("Аналоговый вход") + QLatin1Char(' ') + QString::number(input));
    setObjectName(QLatin1String(className));
    // A new quantity or signal type brings the input's other settings from
    // the controller core in a burst: the screen is rebuilt once, after it.
    m_unitsTimer.setSingleShot(true);
    m_unitsTimer.setInterval(unitsDelayMs);
    connect(&m_unitsTimer, &QTimer::timeout, this, &ProtectionAnalogInputForm::unitsUpdated);
    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this,
            &ProtectionAnalogInputForm::startUnitsTimer);
}

void ProtectionAnalogInputForm::createForm()
{
    addComboBox(QObject::tr("Параметр"), m_kindId, Common::listParamAI());
    addComboBox(QObject::tr("Тип входа"), m_typeId, Common::listTextTypeAI());
    addUnitRow();
    addStatusNum(QObject::tr("Текущее значение"), quint16(firstValue + m_offset));
    BaseProtectionForm::createForm();
}

void ProtectionAnalogInputForm::addUnitRow()
{
    const QuantityUnit unit = quantityUnit(GuiContext::integerValue(m_kindId));
    if (unit.param != 0)
        addComboBox(QObject::tr("Единицы измерения"), unit.param, unit.units());
}

QList<ProtectionRow> ProtectionAnalogInputForm::rows() const
{
    const quint16 block = quint16(firstMode + protectionStride * m_offset);
    QList<ProtectionRow> list {
        { ProtectionRow::Mode, block, QT_TRANSLATE_NOOP("QObject", "Защита") },
        { ProtectionRow::Combo, quint16(firstMinMode + m_offset), QT_TRANSLATE_NOOP("QObject", "Режим min") },
        { ProtectionRow::Restart, quint16(firstRestart + m_offset),
          QT_TRANSLATE_NOOP("QObject", "Разрешение АПВ") },
        { ProtectionRow::Combo, quint16(firstMaxMode + maxModeStride * m_offset),
          QT_TRANSLATE_NOOP("QObject", "Режим max") },
        { ProtectionRow::Edit, quint16(block + minSetPointOffset),
          QT_TRANSLATE_NOOP("QObject", "Уставка min") },
    };
    static const char *const delayNames[] = {
        QT_TRANSLATE_NOOP("QObject", "Задержка активации"),
        QT_TRANSLATE_NOOP("QObject", "Задержка срабатывания"),
        QT_TRANSLATE_NOOP("QObject", "Задержка АПВ"),
        QT_TRANSLATE_NOOP("QObject", "Количество АПВ"),
        QT_TRANSLATE_NOOP("QObject", "Сброс счётчика АПВ"),
    };
    for (quint16 i = 0; i < std::size(delayNames); ++i)
        list.append({ ProtectionRow::Edit, quint16(block + firstDelayOffset + i), delayNames[i] });
    list.append({ ProtectionRow::Status, quint16(block + preventsStartOffset),
                  QT_TRANSLATE_NOOP("QObject", "Запрет пуска") });
    return list;
}

void ProtectionAnalogInputForm::startUnitsTimer(quint16 id)
{
    if (id == m_kindId || id == m_typeId)
        m_unitsTimer.start();
}

void ProtectionAnalogInputForm::unitsUpdated()
{
    // Only the screen on show rebuilds: the rebuild replaces the whole list.
    if (isVisible())
        MainWindow::instance()->addForm(siblingForms(), QLatin1String(metaObject()->className()));
}

QList<BaseForm *> ProtectionAnalogInputForm::siblingForms() const
{
    return ProtectionAnalogInputsMenu::createNextForm();
}

void ProtectionAnalogInputForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionAnalogInputsMenu::staticMetaObject.className()));
}

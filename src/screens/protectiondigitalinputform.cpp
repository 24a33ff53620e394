/*
 * Maps a digital input number to its parameter numbers and turns them into that input's protection
 * rows. inputParams takes on-board inputs 1-4 and 7-10 from a fixed table and computes extension
 * inputs 13-24 from their block; the constructor stores the result once in m_params, which rows(),
 * resetParam(), functions() and rebuildParams() all read. Only inputs with a nonzero nameLo get a
 * name row and rebuild parameters.
 */
#include "protectiondigitalinputform.h"

#include "common.h"

namespace {

// The set-point rows use firstSetPoint to firstSetPoint + 4, labelled by setPointNames in this
// order.
constexpr int setPointCount = 5;
constexpr quint16 functionOwnName = 0;
constexpr int functionCount = 5;

// The extension board's inputs 13-24 lie in blocks of 22 parameters with
// their states in one run of their own.
constexpr int firstExtensionInput = 13;
constexpr int lastExtensionInput = 24;
constexpr quint16 firstExtensionBlock = 1786;
constexpr quint16 extensionBlockSize = 22;
// States of inputs 13-24 run 1774-1785, ending just before the first block at 1786.
constexpr quint16 firstExtensionState = 1774;

DigitalInputParams extensionInputParams(int input)
{
    // k counts from 0 for input 13; for input 14, k is 1 and the block starts at 1786 + 22 = 1808.
    const int k = input - firstExtensionInput;
    const quint16 b = quint16(firstExtensionBlock + extensionBlockSize * k);
    // Fields go in struct order: action is the block's first parameter and type the next, function
    // b + 2, reset b + 3, mode b + 4, set-points b + 6 to b + 10 and restart b + 21; the name pair
    // stays 0, so these inputs get no name row.
    return { quint16(b + 1),
             b,
             quint16(b + 2),
             quint16(b + 4),
             quint16(b + 21),
             quint16(b + 6),
             quint16(b + 3),
             quint16(firstExtensionState + k),
             0,
             0 };
}

} // namespace

ProtectionDigitalInputForm::ProtectionDigitalInputForm(int input, QWidget *parent)
    : BaseProtectionForm(parent)
    , m_params(inputParams(input))
{
    setTitle(QObject::tr("Цифровой вход") + QLatin1Char(' ') + QString::number(input));
    setObjectName(QStringLiteral("ProtectionDigitalInput%1Form").arg(input));
}

DigitalInputParams ProtectionDigitalInputForm::inputParams(int input)
{
    // clang-format off
    switch (input) {
    // Each entry follows the struct order: type, action, function, mode, restart, first set-point,
    // reset, state, name low and high; input 1 thus has set-points 330-334.
    case 1:  return { 800, 804, 1231, 328, 1499, 330, 626, 24, 2125, 2126 };
    case 2:  return { 801, 805, 1232, 343, 1500, 345, 627, 25, 2127, 2128 };
    case 3:  return { 802, 806, 1233, 358, 1501, 360, 628, 26, 2129, 2130 };
    case 4:  return { 803, 807, 1234, 373, 1502, 375, 629, 27, 2131, 2132 };
    case 7:  return { 1223, 1227, 1235, 1239, 1503, 1241, 1307, 811, 2133, 2134 };
    case 8:  return { 1224, 1228, 1236, 1256, 1504, 1258, 1308, 812, 2135, 2136 };
    case 9:  return { 1225, 1229, 1237, 1273, 1505, 1275, 1309, 813, 2137, 2138 };
    case 10: return { 1226, 1230, 1238, 1290, 1506, 1292, 1310, 814, 2139, 2140 };
    default: break;
    }
    // clang-format on
    if (input >= firstExtensionInput && input <= lastExtensionInput)
        return extensionInputParams(input);
    // Inputs 5, 6, 11, 12 and any number outside 1-24 end here with every field 0.
    return {};
}

// Function 0 reads as the input's own name, so the list changes with it.
PairList ProtectionDigitalInputForm::functions() const
{
    PairList list;
    for (quint16 function = 0; function < functionCount; ++function)
        list.append(function, Common::getTextDiParameter(function, m_params.nameLo, m_params.nameHi));
    return list;
}

QList<FormRow> ProtectionDigitalInputForm::rows() const
{
    QList<FormRow> list {
        FormRow::combo(m_params.type, QT_TRANSLATE_NOOP("QObject", "Тип входа")),
        FormRow::statusText(m_params.state, QT_TRANSLATE_NOOP("QObject", "Состояние")),
        FormRow::combo(m_params.action, QT_TRANSLATE_NOOP("QObject", "Действие")),
        FormRow::combo(
            m_params.function, [this] { return functions(); }, QT_TRANSLATE_NOOP("QObject", "Функция")),
    };
    // The name row shows only while the function combo holds 0.
    if (m_params.nameLo != 0)
        list.append(FormRow::text(m_params.nameLo, m_params.nameHi, QT_TRANSLATE_NOOP("QObject", "Имя"))
                        .when(m_params.function, RowValue::is<functionOwnName>));
    list += {
        FormRow::combo(m_params.mode, QT_TRANSLATE_NOOP("QObject", "Защита")),
        FormRow::restart(m_params.restart, QT_TRANSLATE_NOOP("QObject", "Разрешение АПВ")),
    };
    static const char *const setPointNames[setPointCount] = {
        QT_TRANSLATE_NOOP("QObject", "Задержка активации"),
        QT_TRANSLATE_NOOP("QObject", "Задержка срабатывания"),
        QT_TRANSLATE_NOOP("QObject", "Задержка АПВ"),
        QT_TRANSLATE_NOOP("QObject", "Количество АПВ"),
        QT_TRANSLATE_NOOP("QObject", "Сброс счётчика АПВ"),
    };
    for (int i = 0; i < setPointCount; ++i)
        list.append(FormRow::edit(quint16(m_params.firstSetPoint + i), setPointNames[i]));
    return list;
}

// The name is the text of function 0 in the function list; an input
// without a name has none.
QList<quint16> ProtectionDigitalInputForm::rebuildParams() const
{
    if (m_params.nameLo == 0)
        return {};
    return { m_params.nameLo, m_params.nameHi };
}

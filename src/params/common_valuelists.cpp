#include "common.h"

#include <algorithm>
#include <iterator>
#include <QObject>

namespace {

// The lists, one function each; a list of codes 0 .. n - 1 of a text table
// offers exactly the codes that table names.

PairList allProtectionModes()
{
    return Common::listTextProtMode(false);
}

PairList protectionModesWithoutRestart()
{
    return Common::listTextProtMode(true);
}

PairList startMethods()
{
    return PairList::ofCodes(Common::getTextRgmRun, 13);
}

PairList operatingModes()
{
    return PairList::ofCodes(Common::getTextOperatingMode, 3);
}

PairList dhsTypes()
{
    return PairList::ofCodes(Common::getTextDhsType, 26);
}

PairList phaseOrders()
{
    return PairList::ofCodes(Common::getTextPhaseRotation, 2);
}

PairList insulationSources()
{
    return PairList::ofCodes(Common::getTextSourceR, 6);
}

PairList languages()
{
    return PairList::ofCodes(Common::getTextLanguage, 3);
}

PairList scadaTypes()
{
    return PairList::ofCodes(Common::getTextScadaType, 13);
}

PairList scadaParities()
{
    return PairList::ofCodes(Common::getTextScadaParity, 3);
}

// The panel's display units, by the unit texts every value is shown with.
PairList pressureUnits()
{
    return PairList::ofCodes(Common::getTextUnitPressure, 6);
}

PairList temperatureUnits()
{
    return PairList::ofCodes(Common::getTextUnitTemperature, 2);
}

PairList accelerationUnits()
{
    return PairList::ofCodes(Common::getTextUnitAcceleration, 3);
}

PairList flowUnits()
{
    return PairList::ofCodes(Common::getTextUnitFlow, 4);
}

// The panel offers kW and hp: watts make the motor's numbers unreadable.
PairList motorPowerUnits()
{
    PairList list;
    for (const quint16 unit : { 1, 2 })
        list.append(unit, Common::getTextUnitPowerMotor(quint8(unit)));
    return list;
}

PairList driveTypes()
{
    return PairList::ofCodes(Common::getTextVsdType, 4);
}

PairList energyMeterTypes()
{
    return PairList::ofCodes(Common::getTextEmType, 6);
}

PairList motorTypes()
{
    return PairList::ofCodes(Common::getTextTypeMtr, 2);
}

PairList motorControls()
{
    return PairList::ofCodes(Common::getTextMotorControl, 2);
}

PairList rotations()
{
    return PairList::ofCodes(Common::getTextRotation, 2);
}

PairList motorProfiles()
{
    return PairList::ofCodes(Common::getTextMotorProfile, 4);
}

PairList dhsInterfaces()
{
    return PairList::ofCodes(Common::getTextDhsInterface, 2);
}

PairList inductanceMethods()
{
    return PairList::ofCodes(Common::getTextMotorInductance, 3);
}

// The companies in the order the panel has always offered them.
PairList oilCompanies()
{
    PairList list;
    for (const quint16 company : { 0, 1, 2, 4, 3 })
        list.append(company, Common::getTextOilCompany(company));
    return list;
}

PairList digitalInputKinds()
{
    return PairList::ofCodes(Common::getTextDiType, 2);
}

PairList digitalInputActions()
{
    return PairList::ofCodes(Common::getTextDiAction, 8);
}

PairList digitalInputStates()
{
    PairList list;
    list.append(0, QObject::tr("Замкнут"));
    list.append(1, QObject::tr("Разомкнут"));
    return list;
}

PairList doorStates()
{
    PairList list;
    list.append(0, QObject::tr("Закрыта"));
    list.append(1, QObject::tr("Открыта"));
    return list;
}

PairList doorActions()
{
    return PairList::ofCodes(Common::getTextVSdDoor, 3);
}

// Where a measurement comes from: the downhole sensor or an analog input.
PairList sensorOrAnalogInput()
{
    PairList list;
    list.append(0, QObject::tr("ТМС"));
    list.append(1, QObject::tr("Аналоговый вход"));
    return list;
}

PairList maintenanceControls()
{
    return PairList::ofCodes(Common::getTextMaintenanceModeParamTypeControl, 2);
}

PairList maintainedQuantities()
{
    return PairList::ofCodes(Common::getTextMaintenanceModeParamType, 10);
}

PairList maintenanceDependences()
{
    return PairList::ofCodes(Common::getTextMaintenanceModeParamDepend, 2);
}

PairList adaptationTypes()
{
    PairList list;
    list.append(0, QObject::tr("Автоматический"));
    list.append(1, QObject::tr("Ручной"));
    return list;
}

// The supply voltages a step-up transformer is wound for, and the
// station without one: its drive then feeds a low-voltage motor directly.
PairList supplyVoltages()
{
    PairList list;
    list.append(0, QObject::tr("380 В"));
    list.append(1, QObject::tr("400 В"));
    list.append(2, QObject::tr("415 В"));
    list.append(3, QObject::tr("440 В"));
    list.append(4, QObject::tr("480 В"));
    list.append(5, QObject::tr("Без ТМПН"));
    return list;
}

PairList transformerTypes()
{
    PairList list;
    list.append(0, QObject::tr("Масляный"));
    list.append(1, QObject::tr("Сухой"));
    return list;
}

// How the transformer's tap is chosen: the voltage entered by hand, or the
// one the controller recommends for the motor and the cable.
PairList tapSelections()
{
    PairList list;
    list.append(0, QObject::tr("Вручную"));
    list.append(1, QObject::tr("Рекомендуемая"));
    return list;
}

PairList cableCrossUnits()
{
    return PairList::ofCodes(Common::getTextUnitCableCross, 2);
}

PairList conductorMetals()
{
    return PairList::ofCodes(Common::getTextTypeMetal, 2);
}

PairList meterConnections()
{
    PairList list;
    list.append(0, QObject::tr("Прямое"));
    list.append(1, QObject::tr("Через ТТ"));
    return list;
}

PairList jarringStates()
{
    PairList list;
    list.append(0, QObject::tr("Откл"));
    list.append(1, QObject::tr("Ожидание"));
    list.append(2, QObject::tr("Частота F1"));
    list.append(3, QObject::tr("Частота F2"));
    return list;
}

PairList optimizationStates()
{
    PairList list;
    list.append(0, QObject::tr("Откл"));
    list.append(1, QObject::tr("Пауза"));
    list.append(2, QObject::tr("Понижение U"));
    list.append(3, QObject::tr("Повышение U"));
    list.append(4, QObject::tr("1 цикл"));
    return list;
}

PairList accessLevels()
{
    PairList list;
    list.append(0, QObject::tr("Нет"));
    list.append(1, QObject::tr("Оператор"));
    list.append(2, QObject::tr("Технолог"));
    list.append(3, QObject::tr("Сервис"));
    list.append(4, QObject::tr("Супер"));
    return list;
}

PairList relayOutputActions()
{
    return PairList::ofCodes(Common::getTextRoAction, 11);
}

// The stop reasons a relay output's alarm can be bound to, after "any".
PairList relayAlarmReasons()
{
    static const int reasons[]
        = { 6,   5,   21,  112, 119, 30,  4,   3,   20,  104, 105, 13,  116, 14,  16, 115, 41,  26,  42, 27,
            100, 102, 101, 103, 107, 108, 109, 110, 120, 121, 122, 123, 2,   114, 9,  106, 111, 117, 129 };
    PairList list;
    list.append(0, QObject::tr("Любая"));
    for (const int reason : reasons)
        list.append(reason, Common::getTextReasonStop(reason));
    return list;
}

PairList analogOutputTypes()
{
    return PairList::ofCodes(Common::getTextTypeAO, 3);
}

// The measurements an analog output can carry, each under its own number.
PairList analogOutputSources()
{
    static const quint16 sources[]
        = { 10001, 2,     3,     4,     5,     6,     9,     7,     11,    10,   10013,
            10014, 1162,  10012, 1163,  1164,  1165,  709,   710,   711,   16,   10246,
            10004, 10011, 15002, 15004, 15048, 15011, 15007, 15008, 15009, 15010 };
    PairList list;
    list.append(0, QObject::tr("Не выбран"));
    for (const quint16 source : sources)
        list.append(source, Common::getTextFromId(source));
    return list;
}

// How far the drive has come in synchronising the motor with the mains.
PairList bypassSyncStates()
{
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("QObject", "Не синхр."),    QT_TRANSLATE_NOOP("QObject", "Норма"),
        QT_TRANSLATE_NOOP("QObject", "Режим ВД"),     QT_TRANSLATE_NOOP("QObject", "Fбаз"),
        QT_TRANSLATE_NOOP("QObject", "Синхр. выкл"),  QT_TRANSLATE_NOOP("QObject", "Вращение"),
        QT_TRANSLATE_NOOP("QObject", "Черед. фаз"),   QT_TRANSLATE_NOOP("QObject", "Uстаб"),
        QT_TRANSLATE_NOOP("QObject", "ЧРП не готов"), QT_TRANSLATE_NOOP("QObject", "Uбаз"),
    };
    PairList list;
    for (int state = 0; state < int(std::size(texts)); ++state)
        list.append(state, QObject::tr(texts[state]));
    return list;
}

// How a drive reacts to a fault of its hardware.
PairList driveAlarmReactions()
{
    return PairList::ofCodes(Common::getTextAlarmVSDMode, 3);
}

PairList driveChannels()
{
    PairList list;
    for (const quint16 channel : { 2, 4, 6 })
        list.append(channel, Common::getTextChanelVsd(channel));
    return list;
}

PairList driveBaudRates()
{
    PairList list;
    int code = 0;
    for (const char *rate : { "9600", "19200", "38400", "57600", "115200" })
        list.append(code++, QString::fromLatin1(rate));
    return list;
}

PairList stopBits()
{
    PairList list;
    list.append(0, QStringLiteral("1"));
    list.append(1, QStringLiteral("2"));
    return list;
}

PairList currentMeasurements()
{
    PairList list;
    list.append(0, QObject::tr("Гармонические"));
    list.append(1, QObject::tr("Действующее"));
    return list;
}

PairList driveModuleTypes()
{
    PairList list;
    list.append(0, QObject::tr("Базовая"));
    list.append(1, QObject::tr("Прочая"));
    return list;
}

PairList inverterModuleCounts()
{
    PairList list;
    for (int count = 1; count <= 4; ++count)
        list.append(count, QString::number(count));
    return list;
}

PairList ufCurveTypes()
{
    return PairList::ofCodes(Common::getTextUfType, 4);
}

// What the resonance suppression acts on.
PairList resonanceMethods()
{
    PairList list;
    list.append(0, QObject::tr("Откл"));
    list.append(1, QObject::tr("Угол"));
    list.append(2, QObject::tr("Момент"));
    list.append(3, QObject::tr("Мощность"));
    return list;
}

PairList rampCurves()
{
    PairList list;
    list.append(0, QObject::tr("Линейная"));
    list.append(1, QObject::tr("S-образная"));
    return list;
}

PairList switchingFrequencies()
{
    return PairList::ofCodes(Common::getTextSwitchingFreqCode, 15);
}

PairList brakingModes()
{
    PairList list;
    list.append(0, QObject::tr("Откл"));
    list.append(1, QObject::tr("Постоянным током"));
    list.append(2, QObject::tr("Тормозным резистором"));
    return list;
}

PairList stopTypes()
{
    return PairList::ofCodes(Common::getTextTypeStop, 2);
}

// Where the drive takes its frequency set-point from.
PairList driveControlSources()
{
    PairList list;
    list.append(0, QObject::tr("СУ"));
    list.append(1, QObject::tr("Пульт ЧРП"));
    return list;
}

// The SCADA line's speeds, each under its own number.
PairList scadaBaudRates()
{
    PairList list;
    for (const int rate : { 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200 })
        list.append(rate, QString::number(rate));
    return list;
}

PairList scadaStopBits()
{
    PairList list;
    list.append(1, QStringLiteral("1"));
    list.append(2, QStringLiteral("2"));
    return list;
}

// Offsets from UTC in seconds, whole hours from UTC-12 to UTC+14.
PairList timeZones()
{
    PairList list;
    for (int offset = -43200; offset <= 50400; offset += 3600)
        list.append(offset, Common::getTextTimeZone(offset));
    return list;
}

PairList voltageTypes()
{
    return PairList::ofCodes(Common::getTextTypeVolt, 2);
}

PairList usbConnectActions()
{
    return PairList::ofCodes(Common::getTextActionUsbConnect, 3);
}

PairList backlightLevels()
{
    PairList list;
    for (quint16 level = 1; level <= 10; ++level)
        list.append(level, Common::getTextBacklight(level));
    return list;
}

PairList lockButtons()
{
    return PairList::ofCodes(Common::getTextLockButton, 3);
}

// The station's rated currents in amperes, each under its own number.
PairList stationCurrents()
{
    PairList list;
    for (const int current : { 100, 160, 250, 400, 450, 630, 800, 1000, 1200, 1400, 1600, 1800, 2000, 2400 })
        list.append(current, QString::number(current));
    return list;
}

// Where the technologist's state screen stands among the state screens.
PairList technologScreenModes()
{
    return PairList::ofCodes(Common::getTextMenuTechnolog, 4);
}

struct ValueListRow
{
    quint16 id;
    PairList (*values)();
};

constexpr auto onOff = Common::listTextOnOff;
constexpr auto modes = allProtectionModes;
constexpr auto shortModes = protectionModesWithoutRestart;
// Technological modes are switched on and off; start modes also once or
// always.
constexpr auto technologModes = Common::listTextOnOffRgmMode;
constexpr auto startModes = Common::listTextAllRgmMode;
constexpr auto diKinds = digitalInputKinds;
constexpr auto diActions = digitalInputActions;
constexpr auto diStates = digitalInputStates;

// Every enumerated parameter with its list, sorted by number. A protection's
// mode offers all four modes, or three where the protection restarts
// nothing; restart permissions and other switches are on/off. The mode of
// the insulation protection (238) is offered without restart below the
// service access level: its screen chooses that list itself.
// clang-format off
constexpr ValueListRow valueLists[] = {
    // Station state and modes, station door, digital inputs 1-4, sensor type
    {14, startMethods}, {15, operatingModes}, {22, doorStates},
    {24, diStates}, {25, diStates}, {26, diStates}, {27, diStates}, {34, tapSelections}, {39, dhsTypes},
    // Protections of the supply and the motor, analog and digital inputs
    {43, modes}, {58, modes}, {73, modes}, {88, modes}, {103, shortModes}, {110, phaseOrders},
    {118, modes}, {133, modes}, {148, modes}, {163, modes}, {178, shortModes}, {193, modes},
    {208, modes}, {223, modes}, {238, modes}, {247, insulationSources}, {253, modes},
    {268, modes}, {283, modes}, {298, modes}, {313, modes},
    {328, modes}, {343, modes}, {358, modes}, {373, modes},
    {388, shortModes}, {402, shortModes}, {417, modes},
    // Technological modes
    {447, technologModes}, {455, technologModes}, {464, startModes}, {474, technologModes},
    {475, maintainedQuantities}, {476, maintenanceDependences}, {483, technologModes},
    {494, technologModes}, {499, technologModes}, {503, technologModes},
    // Interface, passwords, SCADA and display units
    {570, languages}, {571, onOff}, {572, accessLevels}, {578, scadaTypes}, {581, scadaBaudRates},
    {582, scadaParities}, {583, scadaStopBits},
    {585, pressureUnits}, {586, temperatureUnits}, {587, accelerationUnits}, {589, flowUnits},
    // Underload restart, start modes, drive and energy meter, filters
    {670, onOff}, {673, startModes}, {680, startModes}, {685, driveTypes}, {691, startModes},
    {699, transformerTypes}, {705, energyMeterTypes}, {712, onOff}, {713, onOff}, {720, supplyVoltages}, {778, shortModes}, {782, motorTypes},
    {783, startModes},
    // Digital inputs 1-4 and 7-10: kinds, actions and states
    {800, diKinds}, {801, diKinds}, {802, diKinds}, {803, diKinds},
    {804, diActions}, {805, diActions}, {806, diActions}, {807, diActions},
    {811, diStates}, {812, diStates}, {813, diStates}, {814, diStates},
    // Analog inputs: measured quantities
    {822, Common::listParamAI}, {826, Common::listParamAI}, {830, Common::listParamAI},
    {834, Common::listParamAI},
    {849, onOff}, {862, driveAlarmReactions}, {873, jarringStates}, {884, stationCurrents}, {918, modes}, {936, modes},
    {955, technologModes},
    {961, optimizationStates},
    {962, relayOutputActions}, {963, relayOutputActions}, {964, relayOutputActions},
    {965, relayOutputActions}, {967, modes},
    {1000, startModes}, {1012, startModes}, {1020, startModes}, {1030, motorProfiles},
    {1033, Common::listSignAxis}, {1052, onOff}, {1055, onOff}, {1056, onOff}, {1057, startModes}, {1101, onOff}, {1102, dhsInterfaces},
    // Analog inputs: signal types
    {1105, Common::listTextTypeAI}, {1106, Common::listTextTypeAI}, {1107, Common::listTextTypeAI},
    {1108, Common::listTextTypeAI},
    {1122, startModes}, {1130, onOff}, {1132, onOff}, {1133, onOff}, {1134, Common::listSignAxis},
    {1178, voltageTypes},
    // Analog inputs: modes of the maximum
    {1186, onOff}, {1192, onOff}, {1198, onOff}, {1204, onOff},
    {1208, backlightLevels}, {1209, backlightLevels},
    {1215, sensorOrAnalogInput}, {1217, onOff}, {1218, onOff},
    {1223, diKinds}, {1224, diKinds}, {1225, diKinds}, {1226, diKinds},
    {1227, diActions}, {1228, diActions}, {1229, diActions}, {1230, diActions},
    {1239, modes}, {1256, modes}, {1273, modes}, {1290, modes},
    {1322, onOff}, {1327, conductorMetals}, {1329, inductanceMethods}, {1330, oilCompanies}, {1336, startModes}, {1353, onOff}, {1367, timeZones}, {1372, onOff},
    {1393, onOff}, {1396, onOff}, {1447, startModes}, {1474, adaptationTypes}, {1476, modes}, {1477, usbConnectActions},
    {1482, meterConnections},
    // Restart permissions of the protections: shown at all, then one each
    {1483, onOff},
    {1484, onOff}, {1485, onOff}, {1486, onOff}, {1487, onOff}, {1488, onOff}, {1489, onOff},
    {1490, onOff}, {1491, onOff}, {1492, onOff}, {1493, onOff}, {1494, onOff}, {1495, onOff},
    {1496, onOff}, {1497, onOff}, {1498, onOff}, {1499, onOff}, {1500, onOff}, {1501, onOff},
    {1502, onOff}, {1503, onOff}, {1504, onOff}, {1505, onOff}, {1506, onOff}, {1507, onOff},
    {1508, onOff}, {1509, onOff}, {1510, onOff}, {1511, onOff}, {1512, onOff},
    {1560, modes}, {1577, onOff}, {1599, onOff},
    // Analog outputs: signal types, then the measurement each carries
    {1615, analogOutputTypes}, {1616, analogOutputTypes}, {1617, analogOutputTypes},
    {1618, analogOutputTypes}, {1623, onOff},
    {1625, analogOutputSources}, {1626, analogOutputSources}, {1627, analogOutputSources},
    {1628, analogOutputSources}, {1637, Common::listSignAxis}, {1650, motorPowerUnits}, {1651, cableCrossUnits},
    {1652, onOff}, {1663, onOff}, {1666, technologScreenModes}, {1682, onOff}, {1683, maintenanceControls}, {1702, scadaParities},
    {1703, driveBaudRates}, {1704, stopBits}, {1707, driveChannels}, {1711, onOff},
    {1716, onOff}, {1726, onOff}, {1727, onOff},
    // Relay outputs 5-12: actions, then the alarm reasons of outputs 1-12
    {1730, relayOutputActions}, {1731, relayOutputActions}, {1732, relayOutputActions},
    {1733, relayOutputActions}, {1734, relayOutputActions}, {1735, relayOutputActions},
    {1736, relayOutputActions}, {1737, relayOutputActions},
    {1738, relayAlarmReasons}, {1739, relayAlarmReasons}, {1740, relayAlarmReasons},
    {1741, relayAlarmReasons}, {1742, relayAlarmReasons}, {1743, relayAlarmReasons},
    {1744, relayAlarmReasons}, {1745, relayAlarmReasons}, {1746, relayAlarmReasons},
    {1747, relayAlarmReasons}, {1748, relayAlarmReasons}, {1749, relayAlarmReasons},
    // Digital inputs 13-24 of the extension board: states, then a block of
    // 22 parameters each (action, kind, mode, restart permission)
    {1774, diStates}, {1775, diStates}, {1776, diStates}, {1777, diStates}, {1778, diStates},
    {1779, diStates}, {1780, diStates}, {1781, diStates}, {1782, diStates}, {1783, diStates},
    {1784, diStates}, {1785, diStates},
    {1786, diActions}, {1787, diKinds}, {1790, modes}, {1807, onOff},
    {1808, diActions}, {1809, diKinds}, {1812, modes}, {1829, onOff},
    {1830, diActions}, {1831, diKinds}, {1834, modes}, {1851, onOff},
    {1852, diActions}, {1853, diKinds}, {1856, modes}, {1873, onOff},
    {1874, diActions}, {1875, diKinds}, {1878, modes}, {1895, onOff},
    {1896, diActions}, {1897, diKinds}, {1900, modes}, {1917, onOff},
    {1918, diActions}, {1919, diKinds}, {1922, modes}, {1939, onOff},
    {1940, diActions}, {1941, diKinds}, {1944, modes}, {1961, onOff},
    {1962, diActions}, {1963, diKinds}, {1966, modes}, {1983, onOff},
    {1984, diActions}, {1985, diKinds}, {1988, modes}, {2005, onOff},
    {2006, diActions}, {2007, diKinds}, {2010, modes}, {2027, onOff},
    {2028, diActions}, {2029, diKinds}, {2032, modes}, {2049, onOff},
    {2050, sensorOrAnalogInput}, {2051, lockButtons}, {2056, modes}, {2075, onOff}, {2085, onOff}, {2086, currentMeasurements},
    {2087, onOff}, {2088, modes},
    {2107, onOff},
    // Analog inputs: modes of the minimum
    {2113, onOff}, {2114, onOff}, {2115, onOff}, {2116, onOff},
    {2142, dhsInterfaces}, {2161, onOff},
    // Drive
    {10006, motorControls}, {10007, rotations}, {10029, ufCurveTypes}, {10045, onOff},
    {10054, driveAlarmReactions}, {10058, rampCurves}, {10059, rampCurves}, {10089, resonanceMethods},
    {10228, switchingFrequencies}, {10229, onOff}, {10288, brakingModes}, {10300, onOff},
    {10344, resonanceMethods}, {10355, stopTypes}, {10356, onOff}, {10455, onOff},
    {10456, driveAlarmReactions}, {10507, bypassSyncStates}, {10519, onOff},
    {10524, driveControlSources}, {10528, onOff}, {10533, onOff}, {10534, inverterModuleCounts},
    {10540, doorActions},
    {10541, onOff}, {10542, driveModuleTypes}, {10544, driveAlarmReactions}, {10547, driveModuleTypes},
    {10555, onOff},
};
// clang-format on

constexpr bool sortedById()
{
    for (std::size_t i = 1; i < std::size(valueLists); ++i)
        if (valueLists[i - 1].id >= valueLists[i].id)
            return false;
    return true;
}
static_assert(sortedById(), "value lists must be sorted by parameter number");

const ValueListRow *findRow(quint16 id)
{
    const auto *end = std::end(valueLists);
    const auto *row = std::lower_bound(std::begin(valueLists), end, id,
                                       [](const ValueListRow &entry, quint16 key) { return entry.id < key; });
    return row != end && row->id == id ? row : nullptr;
}

} // namespace

PairList Common::valueList(quint16 id)
{
    const ValueListRow *row = findRow(id);
    return row ? row->values() : PairList();
}

bool Common::hasValueList(quint16 id)
{
    return findRow(id) != nullptr;
}

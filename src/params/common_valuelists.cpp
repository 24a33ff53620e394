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

PairList motorPowerUnits()
{
    return PairList::ofCodes(Common::getTextUnitPowerMotor, 3);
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

PairList oilCompanies()
{
    return PairList::ofCodes(Common::getTextOilCompany, 5);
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
    {570, languages}, {571, onOff}, {572, accessLevels}, {578, scadaTypes}, {582, scadaParities},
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
    {849, onOff}, {873, jarringStates}, {918, modes}, {936, modes}, {955, technologModes},
    {961, optimizationStates}, {967, modes},
    {1000, startModes}, {1012, startModes}, {1020, startModes}, {1030, motorProfiles},
    {1033, Common::listSignAxis}, {1052, onOff}, {1057, startModes}, {1101, onOff}, {1102, dhsInterfaces},
    // Analog inputs: signal types
    {1105, Common::listTextTypeAI}, {1106, Common::listTextTypeAI}, {1107, Common::listTextTypeAI},
    {1108, Common::listTextTypeAI},
    {1122, startModes}, {1130, onOff}, {1132, onOff}, {1133, onOff}, {1134, Common::listSignAxis},
    // Analog inputs: modes of the maximum
    {1186, onOff}, {1192, onOff}, {1198, onOff}, {1204, onOff},
    {1215, sensorOrAnalogInput}, {1217, onOff}, {1218, onOff},
    {1223, diKinds}, {1224, diKinds}, {1225, diKinds}, {1226, diKinds},
    {1227, diActions}, {1228, diActions}, {1229, diActions}, {1230, diActions},
    {1239, modes}, {1256, modes}, {1273, modes}, {1290, modes},
    {1322, onOff}, {1327, conductorMetals}, {1329, inductanceMethods}, {1330, oilCompanies}, {1336, startModes}, {1353, onOff}, {1372, onOff},
    {1393, onOff}, {1396, onOff}, {1447, startModes}, {1474, adaptationTypes}, {1476, modes},
    {1482, meterConnections},
    // Restart permissions of the protections: shown at all, then one each
    {1483, onOff},
    {1484, onOff}, {1485, onOff}, {1486, onOff}, {1487, onOff}, {1488, onOff}, {1489, onOff},
    {1490, onOff}, {1491, onOff}, {1492, onOff}, {1493, onOff}, {1494, onOff}, {1495, onOff},
    {1496, onOff}, {1497, onOff}, {1498, onOff}, {1499, onOff}, {1500, onOff}, {1501, onOff},
    {1502, onOff}, {1503, onOff}, {1504, onOff}, {1505, onOff}, {1506, onOff}, {1507, onOff},
    {1508, onOff}, {1509, onOff}, {1510, onOff}, {1511, onOff}, {1512, onOff},
    {1560, modes}, {1577, onOff}, {1599, onOff}, {1623, onOff}, {1650, motorPowerUnits}, {1651, cableCrossUnits},
    {1652, onOff}, {1663, onOff}, {1682, onOff}, {1683, maintenanceControls},
    {1716, onOff}, {1726, onOff}, {1727, onOff},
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
    {2050, sensorOrAnalogInput}, {2056, modes}, {2075, onOff}, {2087, onOff}, {2088, modes},
    {2107, onOff},
    // Analog inputs: modes of the minimum
    {2113, onOff}, {2114, onOff}, {2115, onOff}, {2116, onOff},
    {2142, dhsInterfaces}, {2161, onOff},
    // Drive
    {10006, motorControls}, {10007, rotations}, {10229, onOff}, {10519, onOff}, {10540, doorActions},
    {10541, onOff}, {10555, onOff},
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

#include "protectionfactory.h"

#include <QHash>

namespace {

// Protection modes as the panel names them: off, trip and block until the
// operator resets, trip and restart by itself, on (trip; the protections
// without a restart of their own).
constexpr float off = 0.0f;
constexpr float block = 1.0f;
constexpr float restart = 2.0f;
constexpr float on = 3.0f;
using namespace FactoryUnit;

// Where the insulation resistance comes from: none, chosen automatically,
// the drive, the downhole sensor system, the station's insulation monitor
// or one of another make.
constexpr float insulationMonitor = 4.0f;

// Percentages are of the nominal supply voltage, of the motor's rated
// current or load; pressures in MPa, temperatures in °C, vibration in g,
// resistance in ohm, flow in m3/day.
//
// The choices follow common ESP practice: the protections that save the
// motor and the cable (overload, underload, insulation, motor temperature,
// intake pressure, supply voltage) are on from the first start; those that
// need equipment not every station has (flow meter, discharge pressure
// sensor, input filter, door switch) or a motor of another kind (out of
// sync) stay off until it is fitted. A restart after a supply event waits
// a few minutes for the grid to settle; after a motor trip it waits half an
// hour for the motor to cool or the well to fill, and three restarts a day
// are the usual limit before the station blocks.
QVector<ProtectionFactory::Protection> fixedProtections()
{
    return {
        // Supply: -20 % / +15 % of nominal is what the step-up transformer
        // and the motor ride through; the drive bridges short dips itself.
        { "overvoltage",
          602,
          { { 43, restart },
            { 1484, yes },
            { 50, 115.0f },
            { 45, 0.0f },
            { 46, 5.0f },
            { 47, 5 * minutes },
            { 48, 5.0f },
            { 49, 1 * hours } } },
        { "undervoltage",
          603,
          { { 58, restart },
            { 1485, yes },
            { 65, 80.0f },
            { 60, 0.0f },
            { 61, 5.0f },
            { 62, 5 * minutes },
            { 63, 5.0f },
            { 64, 1 * hours },
            { 10519, yes },
            { 10555, no } } },
        // Unbalance of the supply voltage heats the motor through its
        // negative sequence current; 5 % is well above a healthy grid's 2 %.
        { "supply voltage unbalance",
          604,
          { { 73, restart },
            { 1486, yes },
            { 80, 5.0f },
            { 75, 0.0f },
            { 76, 10.0f },
            { 77, 5 * minutes },
            { 78, 5.0f },
            { 79, 1 * hours } } },
        // The drive's rectifier draws unbalanced currents by nature: off,
        // with a loose set-point for whoever switches it on.
        { "supply current unbalance",
          605,
          { { 88, off },
            { 1487, no },
            { 95, 30.0f },
            { 90, 10.0f },
            { 91, 10.0f },
            { 92, 5 * minutes },
            { 93, 5.0f },
            { 94, 1 * hours },
            { 100, 2.0f } } },
        // A wrong phase order is a wiring fault that no wait cures.
        { "phase rotation", 606, { { 103, block }, { 110, 0.0f } } },

        // Motor overload: 115 % of rated current for 10 s; above 130 % the
        // trip comes sooner. The drive's current limit covers the first
        // seconds of the start ramp.
        { "motor overload",
          609,
          { { 118, restart },
            { 1488, yes },
            { 125, 115.0f },
            { 2077, 130.0f },
            { 120, 5.0f },
            { 121, 10.0f },
            { 122, 30 * minutes },
            { 123, 3.0f },
            { 124, 24 * hours } } },
        // Underload at 60 % of rated load means the well is pumped off or
        // the pump is gas-locked: wait a minute to be sure, restart once the
        // well has filled again.
        { "motor underload",
          610,
          { { 133, restart },
            { 1489, yes },
            { 140, 60.0f },
            { 2078, 50.0f },
            { 135, 2 * minutes },
            { 136, 1 * minutes },
            { 137, 30 * minutes },
            { 670, no },
            { 637, 70.0f },
            { 138, 5.0f },
            { 139, 24 * hours },
            { 1652, yes } } },
        // Unbalanced motor currents point at the cable or a winding:
        // restarting into the fault makes it worse, so the station blocks.
        { "motor current unbalance",
          611,
          { { 163, block },
            { 1490, no },
            { 170, 15.0f },
            { 165, 30.0f },
            { 166, 10.0f },
            { 167, 30 * minutes },
            { 168, 1.0f },
            { 169, 24 * hours } } },
        // A start into a pump spun backwards by the falling fluid column
        // breaks shafts: wait while it turns faster than 2 Hz.
        { "turbine rotation", 612, { { 178, on }, { 185, 2.0f }, { 1214, 10.0f } } },
        { "motor current limit", 966, { { 148, block }, { 1511, no }, { 155, 150.0f } } },
        // Only for permanent-magnet motors; the factory motor is an
        // induction motor.
        { "PM motor out of sync",
          613,
          { { 193, off },
            { 1491, no },
            { 200, 20.0f },
            { 201, 0.5f },
            { 1217, no },
            { 1212, 120.0f },
            { 1322, no },
            { 195, 10.0f },
            { 196, 1.0f },
            { 197, 30 * minutes },
            { 198, 3.0f },
            { 199, 24 * hours } } },

        // Intake pressure below 2 MPa (about 20 atm) risks gas at the pump
        // intake; after the start the level needs a few minutes to settle,
        // and the restart waits for 3 MPa.
        { "pump intake pressure",
          616,
          { { 208, restart },
            { 1493, yes },
            { 215, 2.0f },
            { 2083, 30.0f },
            { 210, 3 * minutes },
            { 211, 1 * minutes },
            { 216, 3.0f },
            { 212, 1 * hours },
            { 213, 5.0f },
            { 214, 24 * hours } } },
        { "pump discharge pressure",
          953,
          { { 936, off },
            { 1494, no },
            { 943, 30.0f },
            { 938, 1 * minutes },
            { 939, 10.0f },
            { 944, 25.0f },
            { 940, 30 * minutes },
            { 941, 3.0f },
            { 942, 24 * hours } } },
        // Motor windings are built for 150 °C and more; a trip at 130 °C
        // keeps the margin, the restart waits for the oil to cool to 100 °C.
        { "motor temperature",
          617,
          { { 223, restart },
            { 1492, yes },
            { 230, 130.0f },
            { 1215, 0.0f },
            { 225, 0.0f },
            { 226, 10.0f },
            { 231, 100.0f },
            { 227, 1 * hours },
            { 228, 3.0f },
            { 229, 24 * hours } } },
        // Vibration depends on the well; the limit is set after the first
        // weeks of running.
        { "motor vibration",
          619,
          { { 253, off },
            { 1496, no },
            { 260, 1.5f },
            { 255, 1 * minutes },
            { 256, 10.0f },
            { 257, 30 * minutes },
            { 258, 3.0f },
            { 259, 24 * hours } } },
        { "minimum flow",
          935,
          { { 918, off },
            { 1497, no },
            { 925, 20.0f },
            { 920, 5 * minutes },
            { 921, 1 * minutes },
            { 922, 30 * minutes },
            { 923, 3.0f },
            { 924, 24 * hours } } },
        { "intake temperature",
          2076,
          { { 2056, off },
            { 2075, no },
            { 2063, 110.0f },
            { 2058, 0.0f },
            { 2059, 10.0f },
            { 2064, 90.0f },
            { 2060, 1 * hours },
            { 2061, 3.0f },
            { 2062, 24 * hours } } },
        // The sensor system talks over the power cable and drops out now and
        // then; a station may also run without one.
        { "downhole sensor link loss",
          2108,
          { { 2088, off },
            { 2107, no },
            { 2090, 1 * minutes },
            { 2091, 10 * minutes },
            { 2092, 30 * minutes },
            { 2093, 3.0f },
            { 2094, 24 * hours } } },

        // Insulation below 100 kOhm means water in the motor or a damaged
        // cable: block, as a restart would burn it through. Measured by the
        // station's own insulation monitor, also while stopped, every ten
        // minutes: without a source the protection would act on a reading
        // nobody takes.
        { "insulation resistance",
          618,
          { { 238, block },
            { 1495, no },
            { 247, insulationMonitor },
            { 245, 100000.0f },
            { 1130, yes },
            { 2155, 10 * minutes },
            { 1033, 1.0f },
            { 1032, 0.0f },
            { 514, 1.0f } } },
        // Every start heats the motor: no more than five in an hour.
        { "number of starts", 917, { { 388, block }, { 395, 5.0f }, { 397, 1 * hours } } },
        // The drive's own trips (overcurrent at 200 %, DC bus below 400 V of
        // its 540 V, 150 % overload for a minute) mostly follow supply
        // events: restart.
        { "drive hardware protections",
          726,
          { { 417, restart },
            { 1498, yes },
            { 421, 0.0f },
            { 422, 0.0f },
            { 423, 5 * minutes },
            { 10232, 400.0f },
            { 10084, 1 * minutes },
            { 10187, 10.0f },
            { 10458, 200.0f },
            { 10545, 5.0f } } },
        { "drive link loss", 780, { { 778, on }, { 779, 10.0f } } },
        { "filter overheat",
          984,
          { { 967, off }, { 1512, no }, { 971, 0.0f }, { 972, 10.0f }, { 973, 100.0f } } },
        // Heat sinks trip at 85 °C and may run again at 60 °C.
        { "radiator overheat",
          1578,
          { { 1560, restart },
            { 1577, yes },
            { 1567, 85.0f },
            { 1562, 0.0f },
            { 1563, 5.0f },
            { 1568, 60.0f },
            { 1564, 10 * minutes },
            { 1565, 5.0f },
            { 1566, 24 * hours } } },
    };
}

// The parameters of one digital input's protection.
struct DigitalInput
{
    const char *name;
    quint16 reset;
    quint16 mode;
    quint16 restartPermission;
    // Activation delay, trip delay, restart delay, restart count limit and
    // its reset period follow each other.
    quint16 firstSetting;
};

// Inputs 13 to 24 sit on the extension board, 22 parameters apart.
constexpr quint16 extensionInputBase = 1786;
constexpr quint16 extensionInputStride = 22;

QVector<DigitalInput> digitalInputs()
{
    QVector<DigitalInput> inputs = {
        { "digital input 1", 626, 328, 1499, 330 },    { "digital input 2", 627, 343, 1500, 345 },
        { "digital input 3", 628, 358, 1501, 360 },    { "digital input 4", 629, 373, 1502, 375 },
        { "digital input 7", 1307, 1239, 1503, 1241 }, { "digital input 8", 1308, 1256, 1504, 1258 },
        { "digital input 9", 1309, 1273, 1505, 1275 }, { "digital input 10", 1310, 1290, 1506, 1292 },
    };
    static const char *const extensionNames[]
        = { "digital input 13", "digital input 14", "digital input 15", "digital input 16",
            "digital input 17", "digital input 18", "digital input 19", "digital input 20",
            "digital input 21", "digital input 22", "digital input 23", "digital input 24" };
    for (int k = 0; k < 12; ++k) {
        const quint16 base = quint16(extensionInputBase + extensionInputStride * k);
        inputs.append({ extensionNames[k], quint16(base + 3), quint16(base + 4), quint16(base + 21),
                        quint16(base + 6) });
    }
    return inputs;
}

// What a digital input trips on is wired on site, so its protection is off;
// a contact must hold for two seconds to count. The input's type, action and
// function belong to the wiring and stay as they are.
ProtectionFactory::Protection digitalInputProtection(const DigitalInput &input)
{
    const quint16 first = input.firstSetting;
    return { input.name,
             input.reset,
             { { input.mode, off },
               { input.restartPermission, no },
               { first, 0.0f },
               { quint16(first + 1), 2.0f },
               { quint16(first + 2), 10 * minutes },
               { quint16(first + 3), 3.0f },
               { quint16(first + 4), 24 * hours } } };
}

QVector<ProtectionFactory::Protection> buildProtections()
{
    QVector<ProtectionFactory::Protection> protections = fixedProtections();
    for (const DigitalInput &input : digitalInputs())
        protections.append(digitalInputProtection(input));
    return protections;
}

} // namespace

const QVector<ProtectionFactory::Protection> &ProtectionFactory::protections()
{
    static const QVector<Protection> protections = buildProtections();
    return protections;
}

const ProtectionFactory::Protection *ProtectionFactory::findByReset(quint16 resetId)
{
    for (const Protection &protection : protections()) {
        if (protection.resetId == resetId)
            return &protection;
    }
    return nullptr;
}

bool ProtectionFactory::factoryValue(quint16 id, float *value)
{
    static const QHash<quint16, float> values = [] {
        QHash<quint16, float> values;
        for (const Protection &protection : protections()) {
            for (const Setting &setting : protection.settings)
                values.insert(setting.id, setting.value);
        }
        return values;
    }();
    return findFactoryValue(values, id, value);
}

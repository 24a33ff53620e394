#include "scada_vurizazud.h"

#include "parameters.h"

namespace {

constexpr quint16 paramState = 13;
constexpr quint16 paramStopReason = 535;

constexpr unsigned short stateRegister = 285;
constexpr unsigned short stopReasonRegister = 286;

// clang-format off
// Register 285: the station state (13) in the protocol's codes; 0 unknown.
const ScadaCodeRange stateCodes[] = {
    { 3, 3, 1 },        // running
    { 0, 0, 2 },        // stopped
    { 5, 5, 3 },        // waiting for an automatic restart
    { 6, 6, 4 },        // blocked
    { 2, 2, 5 },        // starting
    { 1, 1, 6 },        // braking
    { 4, 4, 7 },        // protection trip delay
};

// Register 286: the reason of the last stop (535) as the protocol's reason
// group; 255 for reasons outside the groups.
const ScadaCodeRange stopReasonCodes[] = {
    { 0, 0, 0 },        // none
    { 1, 1, 1 },        // operator
    { 28, 28, 2 },      // remote control
    { 24, 24, 3 },      // by program
    { 5, 6, 4 },        // supply: under- and overvoltage
    { 21, 21, 4 },      // supply voltage unbalance
    { 30, 30, 4 },      // supply power loss
    { 112, 112, 4 },    // supply current unbalance
    { 119, 119, 4 },    // phase rotation
    { 3, 4, 5 },        // motor load: underload, overload
    { 104, 104, 5 },    // motor current limit
    { 2, 2, 6 },        // motor: insulation resistance
    { 14, 14, 6 },      // motor overheat
    { 20, 20, 6 },      // motor current unbalance
    { 105, 105, 6 },    // PM motor out of sync
    { 13, 13, 7 },      // downhole: pump intake pressure
    { 16, 16, 7 },      // vibration
    { 115, 116, 7 },    // minimum flow, discharge pressure
    { 154, 156, 7 },    // intake temperature, critical pressure, sensor link
    { 12, 12, 8 },      // inputs: contact manometer
    { 26, 27, 8 },      // analog inputs
    { 41, 42, 8 },
    { 100, 103, 8 },
    { 59, 62, 8 },      // digital inputs
    { 107, 110, 8 },
    { 120, 127, 8 },
    { 130, 153, 8 },
    { 106, 106, 9 },    // drive: hardware protections
    { 111, 111, 9 },    // drive link lost
    { 113, 113, 9 },    // drive control error
    { 117, 117, 9 },    // filter overheat
    { 129, 129, 9 },    // radiator overheat
    { 1001, 3999, 9 },  // drive alarms
    { 114, 114, 10 },   // other: number of starts
    { 118, 118, 10 },   // auto-adaptation
    { 128, 128, 10 },   // auto-tuning
};

// The bits of the packed status words.
constexpr int anyNonZero = ScadaStatusBit::anyNonZero;

const ScadaStatusBit statusBits[] = {
    // 256: station status
    { 256, 0, 13, 3 },              // running
    { 256, 1, 13, 0 },              // stopped
    { 256, 2, 633, 1 },             // protection trip delay
    { 256, 3, 633, 2 },             // waiting for an automatic restart
    { 256, 4, 633, 3 },             // blocked
    { 256, 5, 635, anyNonZero },    // start prevented
    { 256, 6, 22, anyNonZero },     // station door open
    { 256, 7, 702, anyNonZero },    // drive link present
    { 256, 8, 703, anyNonZero },    // downhole sensor link present
    { 256, 9, 704, anyNonZero },    // energy meter link present
    // 287: start prevented by a protection
    { 287, 0, 44, anyNonZero },     // overvoltage
    { 287, 1, 59, anyNonZero },     // undervoltage
    { 287, 2, 74, anyNonZero },     // supply voltage unbalance
    { 287, 3, 89, anyNonZero },     // supply current unbalance
    { 287, 4, 104, anyNonZero },    // phase rotation
    { 287, 5, 119, anyNonZero },    // motor overload
    { 287, 6, 134, anyNonZero },    // motor underload
    { 287, 7, 149, anyNonZero },    // motor current limit
    { 287, 8, 164, anyNonZero },    // motor current unbalance
    { 287, 9, 179, anyNonZero },    // turbine rotation
    { 287, 10, 194, anyNonZero },   // PM motor out of sync
    { 287, 11, 209, anyNonZero },   // pump intake pressure
    { 287, 12, 224, anyNonZero },   // motor temperature
    { 287, 13, 239, anyNonZero },   // insulation resistance
    { 287, 14, 254, anyNonZero },   // motor vibration
    { 287, 15, 389, anyNonZero },   // number of starts
    // 288: digital inputs closed
    { 288, 0, 24, anyNonZero },     // digital input 1
    { 288, 1, 25, anyNonZero },     // digital input 2
    { 288, 2, 26, anyNonZero },     // digital input 3
    { 288, 3, 27, anyNonZero },     // digital input 4
    { 288, 4, 811, anyNonZero },    // digital input 7
    { 288, 5, 812, anyNonZero },    // digital input 8
    { 288, 6, 813, anyNonZero },    // digital input 9
    { 288, 7, 814, anyNonZero },    // digital input 10
};
// clang-format on

} // namespace

ScadaVurizazud::ScadaVurizazud(Parameters *parameters, SpiDriver *link, QObject *parent)
    : Scada(parameters, link, parent)
{ }

void ScadaVurizazud::calcParams()
{
    setStatusWords(statusBits);
    setValue(stateRegister, translateCode(params()->getInteger(paramState), stateCodes, 0));
    setValue(stopReasonRegister, translateCode(params()->getInteger(paramStopReason), stopReasonCodes, 255));
}

int ScadaVurizazud::setNewValue(ScadaParameter *row)
{
    // Computed and reserved registers have no parameter and are refused.
    return storeParameter(row);
}

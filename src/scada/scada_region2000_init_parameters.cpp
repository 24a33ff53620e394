#include "scada_region2000.h"

void ScadaRegion2000::initParameters()
{
    // clang-format off
    static const ScadaRow table[] = {
        { 513, 593, 7, 2, 0, 0, 1, 0, 1 },                   // coil: start (1) or stop (0) command
        // 256..285: state and readings
        { statusWordRegister, 0, 1, 1, 0, 0, 1, 0, 65535 },  // computed: station status word
        { stateCodeRegister, 0, 4, 1, 0, 0, 1, 0, 7 },       // computed: operating state code
        { 258, 2, 4, 1, 9, 0, 0.1, 0, 65535 },               // Motor phase current A
        { 259, 3, 4, 1, 9, 0, 0.1, 0, 65535 },               // Motor phase current B
        { 260, 4, 4, 1, 9, 0, 0.1, 0, 65535 },               // Motor phase current C
        { 261, 17, 4, 1, 3, 0, 1, 0, 100 },                  // Supply current unbalance
        { 262, 709, 4, 1, 8, 0, 1, 0, 10000 },               // Supply line voltage AB
        { 263, 710, 4, 1, 8, 0, 1, 0, 10000 },               // Supply line voltage BC
        { 264, 711, 4, 1, 8, 0, 1, 0, 10000 },               // Supply line voltage CA
        { 265, 16, 4, 1, 3, 0, 1, 0, 100 },                  // Supply voltage unbalance
        { 266, 6, 4, 1, 9, 0, 0.1, 0, 65535 },               // Motor current
        { 267, 7, 4, 1, 3, 0, 1, 0, 200 },                   // Motor load
        { 268, 9, 4, 1, 0, 0, 0.01, 0, 100 },                // Power factor
        { 269, 11, 4, 1, 16, 1, 1, 0, 9999 },                // Insulation resistance, kOhm
        { 270, 10001, 4, 1, 7, 0, 0.1, 0, 3000 },            // Output frequency
        { 271, 12, 4, 1, 7, 0, 0.01, 0, 10000 },             // Supply frequency
        { 272, 10013, 4, 1, 10, 1, 0.1, 0, 65535 },          // Drive active power, kW
        { 273, 15002, 4, 1, 18, 0, 0.01, 0, 65535 },         // Pump intake pressure, MPa
        { 274, 15003, 2, 1, 19, 0, 0.1, 0, 65535 },          // Motor winding temperature
        { 275, 15004, 2, 1, 19, 0, 0.1, 0, 65535 },          // Pump intake fluid temperature
        { 276, 15007, 4, 1, 20, 0, 0.01, 0, 65535 },         // Motor vibration X
        { 277, 10246, 2, 1, 19, 0, 0.1, 0, 65535 },          // IGBT 1 temperature
        { 278, 531, 4, 1, 2, 0, 1, 0, 65535 },               // Time left to start, s
        { stopReasonRegister, 0, 4, 1, 0, 0, 1, 0, 255 },    // computed: last stop reason code
        { startReasonRegister, 0, 4, 1, 0, 0, 1, 0, 255 },   // computed: last start reason code
        { 281, 843, 4, 1, 0, 0, 1, 0, 65535 },               // Drive alarm code
        { digitalInputsRegister, 0, 1, 1, 0, 0, 1, 0, 255 }, // computed: digital inputs word
        { 283, 520, 4, 1, 0, 0, 1, 0, 65535 },               // Number of starts
        { 284, 518, 4, 1, 2, 6, 1, 0, 65535 },               // Total run time, h
        { protectionsRegister, 0, 1, 1, 0, 0, 1, 0, 65535 }, // computed: protections switched on
        // 544..551: drive and control
        { 544, 10002, 4, 2, 7, 0, 0.1, 0, 3000 },            // Frequency set-point
        { 545, 10025, 4, 2, 7, 0, 0.1, 0, 3000 },            // Minimum frequency
        { 546, 10026, 4, 2, 7, 0, 0.1, 0, 3000 },            // Maximum frequency
        { 547, 10151, 4, 2, 15, 0, 0.01, 1, 9999 },          // Acceleration ramp
        { 548, 10152, 4, 2, 15, 0, 0.01, 1, 9999 },          // Deceleration ramp
        { 549, 15, 4, 2, 0, 0, 1, 0, 2 },                    // Operating mode
        { 550, 14, 4, 2, 0, 0, 1, 0, 12 },                   // Start method
        { 551, 580, 1, 2, 0, 0, 1, 1, 247 },                 // SCADA Modbus address
        // 552..581: protections: mode, trip set-point, trip delay
        { 552, 43, 4, 2, 0, 0, 1, 0, 3 },                    // Overvoltage protection mode
        { 553, 50, 4, 2, 3, 0, 0.1, 1000, 2000 },            // Overvoltage trip set-point
        { 554, 46, 4, 2, 2, 0, 1, 0, 3600 },                 // Overvoltage trip delay
        { 555, 58, 4, 2, 0, 0, 1, 0, 3 },                    // Undervoltage protection mode
        { 556, 65, 4, 2, 3, 0, 0.1, 0, 1000 },               // Undervoltage trip set-point
        { 557, 61, 4, 2, 2, 0, 1, 0, 3600 },                 // Undervoltage trip delay
        { 558, 73, 4, 2, 0, 0, 1, 0, 3 },                    // Supply voltage unbalance protection mode
        { 559, 80, 4, 2, 3, 0, 0.1, 0, 1000 },               // Supply voltage unbalance trip set-point
        { 560, 76, 4, 2, 2, 0, 1, 0, 3600 },                 // Supply voltage unbalance trip delay
        { 561, 118, 4, 2, 0, 0, 1, 0, 3 },                   // Motor overload protection mode
        { 562, 125, 4, 2, 3, 0, 1, 0, 300 },                 // Motor overload trip set-point
        { 563, 121, 4, 2, 2, 0, 1, 0, 3600 },                // Motor overload trip delay
        { 564, 133, 4, 2, 0, 0, 1, 0, 3 },                   // Motor underload protection mode
        { 565, 140, 4, 2, 3, 0, 1, 0, 100 },                 // Motor underload trip set-point
        { 566, 136, 4, 2, 2, 0, 1, 0, 3600 },                // Motor underload trip delay
        { 567, 163, 4, 2, 0, 0, 1, 0, 3 },                   // Motor current unbalance protection mode
        { 568, 170, 4, 2, 3, 0, 0.1, 0, 1000 },              // Motor current unbalance trip set-point
        { 569, 166, 4, 2, 2, 0, 1, 0, 3600 },                // Motor current unbalance trip delay
        { 570, 238, 4, 2, 0, 0, 1, 0, 3 },                   // Insulation resistance protection mode
        { 571, 245, 4, 2, 16, 1, 1, 0, 9999 },               // Insulation resistance trip set-point, kOhm
        { 572, 178, 4, 2, 0, 0, 1, 0, 3 },                   // Turbine rotation protection mode
        { 573, 185, 4, 2, 7, 0, 0.1, 0, 1000 },              // Turbine rotation trip set-point
        { 574, 208, 4, 2, 0, 0, 1, 0, 3 },                   // Pump intake pressure protection mode
        { 575, 215, 4, 2, 18, 0, 0.01, 0, 10000 },           // Pump intake pressure trip set-point, MPa
        { 576, 211, 4, 2, 2, 0, 1, 0, 3600 },                // Pump intake pressure trip delay
        { 577, 223, 4, 2, 0, 0, 1, 0, 3 },                   // Motor temperature protection mode
        { 578, 230, 4, 2, 19, 0, 0.1, 0, 3000 },             // Motor temperature trip set-point
        { 579, 226, 4, 2, 2, 0, 1, 0, 3600 },                // Motor temperature trip delay
        { 580, 253, 4, 2, 0, 0, 1, 0, 3 },                   // Motor vibration protection mode
        { 581, 260, 4, 2, 20, 0, 0.01, 0, 9999 },            // Motor vibration trip set-point
        // 582..585: technological modes
        { 582, 447, 4, 2, 0, 0, 1, 0, 3 },                   // Periodic mode
        { 583, 449, 4, 2, 2, 4, 1, 0, 9999 },                // Periodic mode run time, min
        { 584, 450, 4, 2, 2, 4, 1, 0, 9999 },                // Periodic mode pause time, min
        { 585, 455, 4, 2, 0, 0, 1, 0, 3 },                   // Frequency alternation mode
        // 586..588: commands
        { 586, 774, 4, 2, 0, 0, 1, 1, 1 },                   // Block reset command
        { 587, 593, 4, 2, 0, 0, 1, 1, 1 },                   // Start command
        { 588, 592, 4, 2, 0, 0, 1, 1, 1 },                   // Stop command
    };
    // clang-format on
    loadTable(table);
}

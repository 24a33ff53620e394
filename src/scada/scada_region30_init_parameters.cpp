#include "scada_region30.h"

void ScadaRegion30::initParameters()
{
    // clang-format off
    static const ScadaRow table[] = {
        { 513, 593, 7, 2, 0, 0, 1, 0, 1 },                    // coil: start (1) or stop (0) command
        // 256..262: state
        { statusWordRegister, 0, 1, 1, 0, 0, 1, 0, 65535 },   // computed: station status word
        { stateCodeRegister, 0, 4, 1, 0, 0, 1, 0, 7 },        // computed: operating state code
        { stopReasonRegister, 0, 4, 1, 0, 0, 1, 0, 255 },     // computed: last stop reason code
        { startReasonRegister, 0, 4, 1, 0, 0, 1, 0, 255 },    // computed: last start reason code
        { 260, 843, 4, 1, 0, 0, 1, 0, 65535 },                // Drive alarm code
        { 261, 844, 4, 1, 0, 0, 1, 0, 65535 },                // Drive warning code
        { digitalInputsRegister, 0, 1, 1, 0, 0, 1, 0, 255 },  // computed: digital inputs word
        // 263..306: readings
        { 263, 531, 4, 1, 2, 0, 1, 0, 65535 },                // Time left to start, s
        { 264, 2, 4, 1, 9, 0, 0.1, 0, 65535 },                // Motor phase current A
        { 265, 3, 4, 1, 9, 0, 0.1, 0, 65535 },                // Motor phase current B
        { 266, 4, 4, 1, 9, 0, 0.1, 0, 65535 },                // Motor phase current C
        { 267, 5, 4, 1, 3, 0, 1, 0, 100 },                    // Motor current unbalance
        { 268, 709, 4, 1, 8, 0, 1, 0, 10000 },                // Supply line voltage AB
        { 269, 710, 4, 1, 8, 0, 1, 0, 10000 },                // Supply line voltage BC
        { 270, 711, 4, 1, 8, 0, 1, 0, 10000 },                // Supply line voltage CA
        { 271, 16, 4, 1, 3, 0, 1, 0, 100 },                   // Supply voltage unbalance
        { 272, 6, 4, 1, 9, 0, 0.1, 0, 65535 },                // Motor current
        { 273, 7, 4, 1, 3, 0, 1, 0, 200 },                    // Motor load
        { 274, 9, 4, 1, 0, 0, 0.01, 0, 100 },                 // Power factor
        { 275, 11, 4, 1, 16, 1, 1, 0, 9999 },                 // Insulation resistance, kOhm
        { 276, 10001, 4, 1, 7, 0, 0.1, 0, 3000 },             // Output frequency
        { 277, 12, 4, 1, 7, 0, 0.01, 0, 10000 },              // Supply frequency
        { 278, 10004, 4, 1, 8, 0, 1, 0, 10000 },              // Output voltage
        { 279, 10012, 4, 1, 8, 0, 1, 0, 10000 },              // DC bus voltage
        { 280, 10013, 4, 1, 10, 1, 0.1, 0, 65535 },           // Drive active power, kW
        { 281, 10014, 4, 1, 11, 1, 0.1, 0, 65535 },           // Drive apparent power, kVA
        { 282, 1161, 4, 1, 12, 1, 0.1, 0, 65535 },            // Motor reactive power, kvar
        { 283, 857, 4, 1, 9, 0, 0.1, 0, 65535 },              // Supply phase current A
        { 284, 858, 4, 1, 9, 0, 0.1, 0, 65535 },              // Supply phase current B
        { 285, 859, 4, 1, 9, 0, 0.1, 0, 65535 },              // Supply phase current C
        { 286, 10246, 2, 1, 19, 0, 0.1, 0, 65535 },           // IGBT 1 temperature
        { 287, 10247, 2, 1, 19, 0, 0.1, 0, 65535 },           // Control board temperature
        { 288, 819, 2, 1, 19, 0, 0.1, 0, 65535 },             // Controller board temperature
        { 289, 15001, 4, 1, 16, 1, 1, 0, 9999 },              // Downhole insulation resistance, kOhm
        { 290, 15002, 4, 1, 18, 0, 0.01, 0, 65535 },          // Pump intake pressure, MPa
        { 291, 15003, 2, 1, 19, 0, 0.1, 0, 65535 },           // Motor winding temperature
        { 292, 15004, 2, 1, 19, 0, 0.1, 0, 65535 },           // Pump intake fluid temperature
        { 293, 15007, 4, 1, 20, 0, 0.01, 0, 65535 },          // Motor vibration X
        { 294, 15008, 4, 1, 20, 0, 0.01, 0, 65535 },          // Motor vibration Y
        { 295, 15009, 4, 1, 20, 0, 0.01, 0, 65535 },          // Motor vibration Z
        { 296, 15010, 4, 1, 23, 0, 0.1, 0, 65535 },           // Pump discharge flow
        { 297, 15011, 4, 1, 18, 0, 0.01, 0, 65535 },          // Pump discharge pressure, MPa
        { 298, 15048, 2, 1, 19, 0, 0.1, 0, 65535 },           // Motor oil temperature (second sensor)
        { 299, 15051, 2, 1, 19, 0, 0.1, 0, 65535 },           // Pump discharge temperature
        { 300, 838, 4, 1, 0, 0, 0.1, 0, 65535 },              // Analog input 1 value
        { 301, 839, 4, 1, 0, 0, 0.1, 0, 65535 },              // Analog input 2 value
        { 302, 840, 4, 1, 0, 0, 0.1, 0, 65535 },              // Analog input 3 value
        { 303, 841, 4, 1, 0, 0, 0.1, 0, 65535 },              // Analog input 4 value
        { 304, 1, 4, 1, 14, 0, 1, 0, 65535 },                 // Motor speed
        { 305, 10, 4, 1, 7, 0, 0.1, 0, 3000 },                // Turbine rotation (backspin) frequency
        { sensorsWordRegister, 0, 1, 1, 0, 0, 1, 0, 15 },     // computed: sensor failures word
        // 308..344: counters, two registers each
        { 308, 518, 5, 1, 2, 4, 1, 0, 100000000 },            // Total run time, min
        { 310, 519, 5, 1, 2, 4, 1, 0, 100000000 },            // Total stop time, min
        { 312, 520, 5, 1, 0, 0, 1, 0, 100000000 },            // Number of starts
        { 314, 521, 5, 1, 0, 0, 1, 0, 100000000 },            // Number of stops
        { 316, 522, 5, 1, 0, 0, 1, 0, 100000000 },            // Number of protection trips
        { 318, 523, 5, 1, 0, 0, 1, 0, 100000000 },            // Number of automatic restarts
        { 320, 524, 5, 1, 2, 4, 1, 0, 100000000 },            // Run time since last reset, min
        { 322, 525, 5, 1, 0, 0, 1, 0, 100000000 },            // Number of starts since last reset
        { 324, 526, 5, 1, 2, 0, 1, 0, 100000000 },            // Last run duration, s
        { 326, 527, 5, 1, 2, 0, 1, 0, 100000000 },            // Last stop duration, s
        { 328, 528, 5, 1, 2, 0, 1, 0, 100000000 },            // Run time since last start, s
        { 330, 529, 5, 1, 2, 0, 1, 0, 100000000 },            // Stop time since last stop, s
        { 332, 530, 5, 1, 0, 0, 1, 0, 100000000 },            // Number of starts today
        { 334, 20007, 5, 1, 25, 0, 0.1, 0, 100000000 },       // Active energy counter (input)
        { 336, 20009, 5, 1, 26, 0, 0.1, 0, 100000000 },       // Reactive energy counter (input)
        { 338, 20028, 5, 1, 25, 0, 0.1, 0, 100000000 },       // Active energy consumed today
        { 340, 20030, 5, 1, 25, 0, 0.1, 0, 100000000 },       // Active energy consumed this month
        { 342, 20032, 5, 1, 25, 0, 0.1, 0, 100000000 },       // Active energy consumed total
        { 344, 851, 5, 1, 25, 0, 0.1, 0, 100000000 },         // Active energy consumed since reset
        // 346..353: protections and modes, station clock, software
        { protectionsRegister, 0, 1, 1, 0, 0, 1, 0, 65535 },  // computed: protections switched on
        { modesRegister, 0, 1, 1, 0, 0, 1, 0, 1023 },         // computed: technological modes switched on
        { clockYearMonth, 0, 4, 2, 0, 0, 1, 0, 65535 },       // computed: clock, (year - 2000) * 256 + month
        { clockDayHour, 0, 4, 2, 0, 0, 1, 0, 65535 },         // computed: clock, day * 256 + hour
        { clockMinuteSecond, 0, 4, 2, 0, 0, 1, 0, 65535 },    // computed: clock, minute * 256 + second
        { 351, 541, 4, 1, 0, 0, 0.01, 0, 65535 },             // Software version
        { 352, 1104, 4, 1, 0, 0, 1, 0, 65535 },               // Software build number
        { 353, 757, 4, 1, 0, 0, 1, 0, 65535 },                // Software update request
        // 544..551: drive and control
        { 544, 10002, 4, 2, 7, 0, 0.1, 0, 3000 },             // Frequency set-point
        { 545, 10025, 4, 2, 7, 0, 0.1, 0, 3000 },             // Minimum frequency
        { 546, 10026, 4, 2, 7, 0, 0.1, 0, 3000 },             // Maximum frequency
        { 547, 10151, 4, 2, 15, 0, 0.01, 1, 9999 },           // Acceleration ramp
        { 548, 10152, 4, 2, 15, 0, 0.01, 1, 9999 },           // Deceleration ramp
        { 549, 15, 4, 2, 0, 0, 1, 0, 2 },                     // Operating mode
        { 550, 14, 4, 2, 0, 0, 1, 0, 12 },                    // Start method
        { 551, 580, 1, 2, 0, 0, 1, 1, 247 },                  // SCADA Modbus address
        // 552..589: protections
        { 552, 43, 4, 2, 0, 0, 1, 0, 3 },                     // Overvoltage protection mode
        { 553, 50, 4, 2, 3, 0, 0.1, 1000, 2000 },             // Overvoltage trip set-point
        { 554, 45, 4, 2, 2, 0, 1, 0, 3600 },                  // Overvoltage activation delay
        { 555, 46, 4, 2, 2, 0, 1, 0, 3600 },                  // Overvoltage trip delay
        { 556, 47, 4, 2, 2, 0, 1, 0, 65535 },                 // Overvoltage restart delay
        { 557, 58, 4, 2, 0, 0, 1, 0, 3 },                     // Undervoltage protection mode
        { 558, 65, 4, 2, 3, 0, 0.1, 0, 1000 },                // Undervoltage trip set-point
        { 559, 60, 4, 2, 2, 0, 1, 0, 3600 },                  // Undervoltage activation delay
        { 560, 61, 4, 2, 2, 0, 1, 0, 3600 },                  // Undervoltage trip delay
        { 561, 62, 4, 2, 2, 0, 1, 0, 65535 },                 // Undervoltage restart delay
        { 562, 73, 4, 2, 0, 0, 1, 0, 3 },                     // Supply voltage unbalance protection mode
        { 563, 80, 4, 2, 3, 0, 0.1, 0, 1000 },                // Supply voltage unbalance trip set-point
        { 564, 76, 4, 2, 2, 0, 1, 0, 3600 },                  // Supply voltage unbalance trip delay
        { 565, 118, 4, 2, 0, 0, 1, 0, 3 },                    // Motor overload protection mode
        { 566, 125, 4, 2, 3, 0, 1, 0, 300 },                  // Motor overload trip set-point
        { 567, 121, 4, 2, 2, 0, 1, 0, 3600 },                 // Motor overload trip delay
        { 568, 122, 4, 2, 2, 0, 1, 0, 65535 },                // Motor overload restart delay
        { 569, 133, 4, 2, 0, 0, 1, 0, 3 },                    // Motor underload protection mode
        { 570, 140, 4, 2, 3, 0, 1, 0, 100 },                  // Motor underload trip set-point
        { 571, 136, 4, 2, 2, 0, 1, 0, 3600 },                 // Motor underload trip delay
        { 572, 137, 4, 2, 2, 0, 1, 0, 65535 },                // Motor underload restart delay
        { 573, 163, 4, 2, 0, 0, 1, 0, 3 },                    // Motor current unbalance protection mode
        { 574, 170, 4, 2, 3, 0, 0.1, 0, 1000 },               // Motor current unbalance trip set-point
        { 575, 166, 4, 2, 2, 0, 1, 0, 3600 },                 // Motor current unbalance trip delay
        { 576, 238, 4, 2, 0, 0, 1, 0, 3 },                    // Insulation resistance protection mode
        { 577, 245, 4, 2, 16, 1, 1, 0, 9999 },                // Insulation resistance trip set-point, kOhm
        { turbineRotationSwitch, 0, 4, 2, 0, 0, 1, 0, 1 },    // computed: turbine rotation protection on/off
        { 579, 185, 4, 2, 7, 0, 0.1, 0, 1000 },               // Turbine rotation trip set-point
        { 580, 208, 4, 2, 0, 0, 1, 0, 3 },                    // Pump intake pressure protection mode
        { 581, 215, 4, 2, 18, 0, 0.01, 0, 10000 },            // Pump intake pressure trip set-point, MPa
        { 582, 211, 4, 2, 2, 0, 1, 0, 3600 },                 // Pump intake pressure trip delay
        { 583, 212, 4, 2, 2, 0, 1, 0, 65535 },                // Pump intake pressure restart delay
        { 584, 216, 4, 2, 18, 0, 0.01, 0, 10000 },            // Pump intake pressure restart set-point, MPa
        { 585, 223, 4, 2, 0, 0, 1, 0, 3 },                    // Motor temperature protection mode
        { 586, 230, 4, 2, 19, 0, 0.1, 0, 3000 },              // Motor temperature trip set-point
        { 587, 226, 4, 2, 2, 0, 1, 0, 3600 },                 // Motor temperature trip delay
        { 588, 253, 4, 2, 0, 0, 1, 0, 3 },                    // Motor vibration protection mode
        { 589, 260, 4, 2, 20, 0, 0.01, 0, 9999 },             // Motor vibration trip set-point
        // 590..623: technological modes
        { periodicSwitch, 0, 4, 2, 0, 0, 1, 0, 1 },           // computed: periodic mode on/off
        { alternationSwitch, 0, 4, 2, 0, 0, 1, 0, 1 },        // computed: frequency alternation on/off
        { 592, 449, 4, 2, 2, 4, 1, 0, 9999 },                 // Periodic mode run time, min
        { 593, 450, 4, 2, 2, 4, 1, 0, 9999 },                 // Periodic mode pause time, min
        { 594, 456, 4, 2, 7, 0, 0.1, 0, 3000 },               // Frequency alternation frequency F1
        { 595, 457, 4, 2, 2, 4, 1, 0, 9999 },                 // Frequency alternation time at F1, min
        { 596, 460, 4, 2, 7, 0, 0.1, 0, 3000 },               // Frequency alternation frequency F2
        { 597, 461, 4, 2, 2, 4, 1, 0, 9999 },                 // Frequency alternation time at F2, min
        { maintenanceModeRegister, 0, 4, 2, 0, 0, 1, 1, 11 }, // computed: maintenance running-mode code
        { 599, 478, 4, 2, 0, 0, 0.1, 0, 65535 },              // Maintenance set-point
        { 600, 476, 4, 2, 0, 0, 1, 0, 1 },                    // Maintenance dependence (direct or inverse)
        { maintenanceSwitch, 0, 4, 2, 0, 0, 1, 0, 1 },        // computed: parameter maintenance on/off
        { 602, 481, 4, 2, 7, 0, 0.01, 0, 1000 },              // Maintenance frequency step
        { 603, 482, 4, 2, 2, 0, 1, 1, 3600 },                 // Maintenance control period
        { 604, 690, 4, 2, 7, 0, 0.1, 0, 3000 },               // Maintenance maximum frequency
        { 605, 1683, 4, 2, 0, 0, 1, 0, 1 },                   // Maintenance or following
        { 606, 483, 4, 2, 0, 0, 1, 0, 3 },                    // Jarring mode
        { 607, 484, 4, 2, 7, 0, 0.1, 0, 3000 },               // Jarring frequency F1
        { 608, 485, 4, 2, 7, 0, 0.1, 0, 3000 },               // Jarring frequency F2
        { 609, 486, 4, 2, 0, 0, 1, 0, 100 },                  // Jarring cycle count
        { 610, 494, 4, 2, 0, 0, 1, 0, 3 },                    // Voltage optimisation mode
        { 611, 495, 4, 2, 3, 0, 0.1, 0, 1000 },               // Voltage optimisation step
        { 612, 955, 4, 2, 0, 0, 1, 0, 3 },                    // Delayed start mode
        { 613, 914, 4, 2, 2, 4, 1, 0, 9999 },                 // Delayed start time, min
        { 614, 499, 4, 2, 0, 0, 1, 0, 3 },                    // Gas pumping mode
        { 615, 500, 4, 2, 7, 0, 0.1, 0, 3000 },               // Gas pumping frequency F1
        { 616, 501, 4, 2, 7, 0, 0.1, 0, 3000 },               // Gas pumping frequency F2
        { 617, 1114, 4, 2, 2, 0, 1, 0, 65535 },               // Gas pumping time at F1
        { 618, 502, 4, 2, 2, 0, 1, 0, 65535 },                // Gas pumping time at F2
        { currentLimitSwitch, 0, 4, 2, 0, 0, 1, 0, 1 },       // computed: current limit mode on/off
        { 620, 504, 4, 2, 9, 0, 0.1, 0, 65535 },              // Current limit set-point
        { 621, 506, 4, 2, 15, 0, 0.01, 0, 9999 },             // Current limit frequency reduction rate
        { 622, 669, 4, 2, 0, 0, 1, 0, 3 },                    // Guaranteed start
        { 623, 878, 4, 2, 2, 4, 1, 0, 9999 },                 // Guaranteed start time, min
        // 624..641: further protections
        { 624, 388, 4, 2, 0, 0, 1, 0, 3 },                    // Number of starts protection mode
        { 625, 395, 4, 2, 0, 0, 1, 1, 99 },                   // Maximum number of starts
        { 626, 397, 4, 2, 2, 4, 1, 1, 9999 },                 // Number of starts counting period, min
        { 627, 402, 4, 2, 0, 0, 1, 0, 3 },                    // Station door protection mode
        { 628, 148, 4, 2, 0, 0, 1, 0, 3 },                    // Motor current limit protection mode
        { 629, 155, 4, 2, 3, 0, 1, 0, 300 },                  // Motor current limit trip set-point
        { 630, 103, 4, 2, 0, 0, 1, 0, 3 },                    // Phase rotation protection mode
        { 631, 110, 4, 2, 0, 0, 1, 0, 1 },                    // Phase rotation order
        { 632, 918, 4, 2, 0, 0, 1, 0, 3 },                    // Minimum flow protection mode
        { 633, 925, 4, 2, 23, 0, 0.1, 0, 65535 },             // Minimum flow trip set-point
        { 634, 936, 4, 2, 0, 0, 1, 0, 3 },                    // Pump discharge pressure protection mode
        { 635, 943, 4, 2, 18, 0, 0.01, 0, 10000 },            // Pump discharge pressure trip set-point, MPa
        { 636, 967, 4, 2, 0, 0, 1, 0, 3 },                    // Filter overheat protection mode
        { 637, 973, 4, 2, 19, 0, 0.1, 0, 3000 },              // Filter overheat trip temperature
        { 638, 1560, 4, 2, 0, 0, 1, 0, 3 },                   // Radiator overheat protection mode
        { 639, 1567, 4, 2, 19, 0, 0.1, 0, 3000 },             // Radiator overheat trip temperature
        { 640, 2056, 4, 2, 0, 0, 1, 0, 3 },                   // Intake temperature protection mode
        { 641, 2063, 4, 2, 19, 0, 0.1, 0, 3000 },             // Intake temperature trip set-point
        // 642..644: commands
        { 642, 774, 4, 2, 0, 0, 1, 1, 1 },                    // Block reset command
        { 643, 593, 4, 2, 0, 0, 1, 1, 1 },                    // Start command
        { 644, 592, 4, 2, 0, 0, 1, 1, 1 },                    // Stop command
    };
    // clang-format on
    loadTable(table);
}

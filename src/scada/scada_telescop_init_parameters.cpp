#include "scada_telescop.h"

void ScadaTelescop::initParameters()
{
    // clang-format off
    static const ScadaRow table[] = {
        { 0, 593, 7, 2, 0, 0, 1, 0, 1 },                     // coil: start (1) or stop (0) command
        // Holding registers 0..84. 30000..30070: supply and protection settings,
        // per protection its mode, trip set-point, trip delay and activation delay
        { 30000, 720, 4, 2, 0, 0, 1, 0, 10 },                // Supply voltage (transformer primary)
        { 30001, 43, 4, 2, 0, 0, 1, 0, 3 },                  // Overvoltage protection mode
        { 30002, 50, 4, 2, 3, 0, 1, 100, 200 },              // Overvoltage trip set-point
        { 30003, 46, 4, 2, 2, 0, 1, 0, 3600 },               // Overvoltage trip delay
        { 30004, 45, 4, 2, 2, 0, 1, 0, 3600 },               // Overvoltage activation delay
        { 30005, 58, 4, 2, 0, 0, 1, 0, 3 },                  // Undervoltage protection mode
        { 30006, 65, 4, 2, 3, 0, 1, 0, 100 },                // Undervoltage trip set-point
        { 30007, 61, 4, 2, 2, 0, 1, 0, 3600 },               // Undervoltage trip delay
        { 30008, 60, 4, 2, 2, 0, 1, 0, 3600 },               // Undervoltage activation delay
        { 30009, 73, 4, 2, 0, 0, 1, 0, 3 },                  // Supply voltage unbalance protection mode
        { 30010, 80, 4, 2, 3, 0, 1, 0, 100 },                // Supply voltage unbalance trip set-point
        { 30011, 76, 4, 2, 2, 0, 1, 0, 3600 },               // Supply voltage unbalance trip delay
        { 30012, 75, 4, 2, 2, 0, 1, 0, 3600 },               // Supply voltage unbalance activation delay
        { 30013, 88, 4, 2, 0, 0, 1, 0, 3 },                  // Supply current unbalance protection mode
        { 30014, 95, 4, 2, 3, 0, 1, 0, 100 },                // Supply current unbalance trip set-point
        { 30015, 91, 4, 2, 2, 0, 1, 0, 3600 },               // Supply current unbalance trip delay
        { 30016, 90, 4, 2, 2, 0, 1, 0, 3600 },               // Supply current unbalance activation delay
        { 30017, 118, 4, 2, 0, 0, 1, 0, 3 },                 // Motor overload protection mode
        { 30018, 125, 4, 2, 3, 0, 1, 0, 300 },               // Motor overload trip set-point
        { 30019, 121, 4, 2, 2, 0, 1, 0, 3600 },              // Motor overload trip delay
        { 30020, 120, 4, 2, 2, 0, 1, 0, 3600 },              // Motor overload activation delay
        { 30021, 133, 4, 2, 0, 0, 1, 0, 3 },                 // Motor underload protection mode
        { 30022, 140, 4, 2, 3, 0, 1, 0, 100 },               // Motor underload trip set-point
        { 30023, 136, 4, 2, 2, 0, 1, 0, 3600 },              // Motor underload trip delay
        { 30024, 135, 4, 2, 2, 0, 1, 0, 3600 },              // Motor underload activation delay
        { 30025, 163, 4, 2, 0, 0, 1, 0, 3 },                 // Motor current unbalance protection mode
        { 30026, 170, 4, 2, 3, 0, 1, 0, 100 },               // Motor current unbalance trip set-point
        { 30027, 166, 4, 2, 2, 0, 1, 0, 3600 },              // Motor current unbalance trip delay
        { 30028, 165, 4, 2, 2, 0, 1, 0, 3600 },              // Motor current unbalance activation delay
        { 30029, 208, 4, 2, 0, 0, 1, 0, 3 },                 // Pump intake pressure protection mode
        { 30030, 215, 4, 2, 18, 0, 0.01, 0, 10000 },         // Pump intake pressure trip set-point, MPa
        { 30031, 211, 4, 2, 2, 0, 1, 0, 3600 },              // Pump intake pressure trip delay
        { 30032, 210, 4, 2, 2, 0, 1, 0, 3600 },              // Pump intake pressure activation delay
        { 30033, 223, 4, 2, 0, 0, 1, 0, 3 },                 // Motor temperature protection mode
        { 30034, 230, 4, 2, 19, 0, 1, 0, 300 },              // Motor temperature trip set-point
        { 30035, 226, 4, 2, 2, 0, 1, 0, 3600 },              // Motor temperature trip delay
        { 30036, 225, 4, 2, 2, 0, 1, 0, 3600 },              // Motor temperature activation delay
        { 30037, 253, 4, 2, 0, 0, 1, 0, 3 },                 // Motor vibration protection mode
        { 30038, 260, 4, 2, 20, 0, 0.01, 0, 9999 },          // Motor vibration trip set-point
        { 30039, 256, 4, 2, 2, 0, 1, 0, 3600 },              // Motor vibration trip delay
        { 30040, 255, 4, 2, 2, 0, 1, 0, 3600 },              // Motor vibration activation delay
        { 30041, 918, 4, 2, 0, 0, 1, 0, 3 },                 // Minimum flow protection mode
        { 30042, 925, 4, 2, 23, 0, 1, 0, 10000 },            // Minimum flow trip set-point
        { 30043, 921, 4, 2, 2, 0, 1, 0, 3600 },              // Minimum flow trip delay
        { 30044, 920, 4, 2, 2, 0, 1, 0, 3600 },              // Minimum flow activation delay
        { 30045, 936, 4, 2, 0, 0, 1, 0, 3 },                 // Pump discharge pressure protection mode
        { 30046, 943, 4, 2, 18, 0, 0.01, 0, 10000 },         // Pump discharge pressure trip set-point, MPa
        { 30047, 939, 4, 2, 2, 0, 1, 0, 3600 },              // Pump discharge pressure trip delay
        { 30048, 938, 4, 2, 2, 0, 1, 0, 3600 },              // Pump discharge pressure activation delay
        { 30049, 967, 4, 2, 0, 0, 1, 0, 3 },                 // Filter overheat protection mode
        { 30050, 973, 4, 2, 19, 0, 1, 0, 300 },              // Filter overheat trip temperature
        { 30051, 972, 4, 2, 2, 0, 1, 0, 3600 },              // Filter overheat trip delay
        { 30052, 971, 4, 2, 2, 0, 1, 0, 3600 },              // Filter overheat activation delay
        { 30053, 1560, 4, 2, 0, 0, 1, 0, 3 },                // Radiator overheat protection mode
        { 30054, 1567, 4, 2, 19, 0, 1, 0, 300 },             // Radiator overheat trip temperature
        { 30055, 1563, 4, 2, 2, 0, 1, 0, 3600 },             // Radiator overheat trip delay
        { 30056, 1562, 4, 2, 2, 0, 1, 0, 3600 },             // Radiator overheat activation delay
        { 30057, 2056, 4, 2, 0, 0, 1, 0, 3 },                // Intake temperature protection mode
        { 30058, 2063, 4, 2, 19, 0, 1, 0, 300 },             // Intake temperature trip set-point
        { 30059, 2059, 4, 2, 2, 0, 1, 0, 3600 },             // Intake temperature trip delay
        { 30060, 2058, 4, 2, 2, 0, 1, 0, 3600 },             // Intake temperature activation delay
        { 30061, 238, 4, 2, 0, 0, 1, 0, 3 },                 // Insulation resistance protection mode
        { 30062, 245, 4, 2, 16, 1, 1, 0, 9999 },             // Insulation resistance trip set-point, kOhm
        { 30063, 178, 4, 2, 0, 0, 1, 0, 3 },                 // Turbine rotation protection mode
        { 30064, 185, 4, 2, 7, 0, 0.1, 0, 1000 },            // Turbine rotation trip set-point
        { 30065, 103, 4, 2, 0, 0, 1, 0, 3 },                 // Phase rotation protection mode
        { 30066, 402, 4, 2, 0, 0, 1, 0, 3 },                 // Station door protection mode
        { 30067, 388, 4, 2, 0, 0, 1, 0, 3 },                 // Number of starts protection mode
        { 30068, 395, 4, 2, 0, 0, 1, 1, 99 },                // Maximum number of starts
        { 30069, 148, 4, 2, 0, 0, 1, 0, 3 },                 // Motor current limit protection mode
        { 30070, 155, 4, 2, 3, 0, 1, 0, 300 },               // Motor current limit trip set-point
        // 30071..30084: drive, station clock and commands
        { 30071, 10002, 4, 2, 7, 0, 0.01, 0, 15000 },        // Frequency set-point
        { 30072, 10025, 4, 2, 7, 0, 0.01, 0, 15000 },        // Minimum frequency
        { 30073, 10026, 4, 2, 7, 0, 0.01, 0, 15000 },        // Maximum frequency
        { 30074, 15, 4, 2, 0, 0, 1, 0, 2 },                  // Operating mode
        { clockYearMonth, 0, 4, 2, 0, 0, 1, 0, 65535 },      // computed: clock, (year - 2000) * 256 + month
        { clockDayHour, 0, 4, 2, 0, 0, 1, 0, 65535 },        // computed: clock, day * 256 + hour
        { clockMinuteSecond, 0, 4, 2, 0, 0, 1, 0, 65535 },   // computed: clock, minute * 256 + second
        { 30078, 14, 4, 2, 0, 0, 1, 0, 12 },                 // Start method
        { 30079, 10151, 4, 2, 15, 0, 0.01, 1, 9999 },        // Acceleration ramp
        { 30080, 10152, 4, 2, 15, 0, 0.01, 1, 9999 },        // Deceleration ramp
        { 30081, 580, 4, 2, 0, 0, 1, 1, 247 },               // SCADA Modbus address
        { 30082, 774, 4, 2, 0, 0, 1, 1, 1 },                 // Block reset command
        { 30083, 593, 4, 2, 0, 0, 1, 1, 1 },                 // Start command
        { 30084, 592, 4, 2, 0, 0, 1, 1, 1 },                 // Stop command
        // Input registers 0..42: state and readings
        { stateCodeRegister, 0, 4, 1, 0, 0, 1, 0, 4 },       // computed: operating state code
        { alarmWordRegister, 0, 4, 1, 0, 0, 1, 0, 255 },     // computed: alarm word
        { 40002, 535, 4, 1, 0, 0, 1, 0, 65535 },             // Reason of last stop
        { 40003, 533, 4, 1, 0, 0, 1, 0, 65535 },             // Reason of last start
        { 40004, 13, 4, 1, 0, 0, 1, 0, 6 },                  // Station state
        { 40005, 2, 4, 1, 9, 0, 0.1, 0, 65535 },             // Motor phase current A
        { 40006, 3, 4, 1, 9, 0, 0.1, 0, 65535 },             // Motor phase current B
        { 40007, 4, 4, 1, 9, 0, 0.1, 0, 65535 },             // Motor phase current C
        { 40008, 5, 4, 1, 3, 0, 1, 0, 100 },                 // Motor current unbalance
        { 40009, 6, 4, 1, 9, 0, 0.1, 0, 65535 },             // Motor current
        { 40010, 709, 4, 1, 8, 0, 1, 0, 10000 },             // Supply line voltage AB
        { 40011, 710, 4, 1, 8, 0, 1, 0, 10000 },             // Supply line voltage BC
        { 40012, 711, 4, 1, 8, 0, 1, 0, 10000 },             // Supply line voltage CA
        { 40013, 16, 4, 1, 3, 0, 1, 0, 100 },                // Supply voltage unbalance
        { 40014, 7, 4, 1, 3, 0, 1, 0, 200 },                 // Motor load
        { 40015, 9, 4, 1, 0, 0, 0.01, 0, 100 },              // Power factor
        { 40016, 11, 4, 1, 16, 1, 1, 0, 9999 },              // Insulation resistance, kOhm
        { 40017, 10001, 4, 1, 7, 0, 0.01, 0, 15000 },        // Output frequency
        { 40018, 8, 4, 1, 9, 0, 0.1, 0, 65535 },             // Motor current average
        { 40019, 12, 4, 1, 7, 0, 0.01, 0, 10000 },           // Supply frequency
        { 40020, 10004, 4, 1, 8, 0, 1, 0, 10000 },           // Output voltage
        { 40021, 10012, 4, 1, 8, 0, 1, 0, 10000 },           // DC bus voltage
        { 40022, 10013, 4, 1, 10, 1, 0.1, 0, 65535 },        // Drive active power, kW
        { 40023, 10014, 4, 1, 11, 1, 0.1, 0, 65535 },        // Drive apparent power, kVA
        { 40024, 10246, 2, 1, 19, 0, 0.1, 0, 65535 },        // IGBT 1 temperature
        { 40025, 10247, 2, 1, 19, 0, 0.1, 0, 65535 },        // Control board temperature
        { 40026, 15002, 4, 1, 18, 0, 0.001, 0, 65535 },      // Pump intake pressure, MPa
        { 40027, 15003, 2, 1, 19, 0, 0.1, 0, 65535 },        // Motor winding temperature
        { 40028, 15004, 2, 1, 19, 0, 0.1, 0, 65535 },        // Pump intake fluid temperature
        { 40029, 15007, 4, 1, 20, 0, 0.01, 0, 65535 },       // Motor vibration X
        { 40030, 15008, 4, 1, 20, 0, 0.01, 0, 65535 },       // Motor vibration Y
        { 40031, 15009, 4, 1, 20, 0, 0.01, 0, 65535 },       // Motor vibration Z
        { 40032, 15010, 4, 1, 23, 0, 0.1, 0, 65535 },        // Pump discharge flow
        { 40033, 15011, 4, 1, 18, 0, 0.001, 0, 65535 },      // Pump discharge pressure, MPa
        { 40034, 15001, 4, 1, 16, 1, 1, 0, 9999 },           // Downhole insulation resistance, kOhm
        { 40035, 531, 4, 1, 2, 0, 1, 0, 65535 },             // Time left to start, s
        { 40036, 843, 4, 1, 0, 0, 1, 0, 65535 },             // Drive alarm code
        { 40037, 857, 4, 1, 9, 0, 0.1, 0, 65535 },           // Supply phase current A
        { 40038, 858, 4, 1, 9, 0, 0.1, 0, 65535 },           // Supply phase current B
        { 40039, 859, 4, 1, 9, 0, 0.1, 0, 65535 },           // Supply phase current C
        { 40040, 1, 4, 1, 14, 0, 1, 0, 65535 },              // Motor speed
        { 40041, 10, 4, 1, 7, 0, 0.1, 0, 3000 },             // Turbine rotation (backspin) frequency
        { digitalInputsRegister, 0, 4, 1, 0, 0, 1, 0, 255 }, // computed: digital inputs word
        // Input registers 44..152: counters and fine readings, two registers each
        { 40044, 518, 5, 1, 2, 4, 1, 0, 100000000 },         // Total run time, min
        { 40046, 519, 5, 1, 2, 4, 1, 0, 100000000 },         // Total stop time, min
        { 40048, 520, 5, 1, 0, 0, 1, 0, 100000000 },         // Number of starts
        { 40050, 521, 5, 1, 0, 0, 1, 0, 100000000 },         // Number of stops
        { 40052, 522, 5, 1, 0, 0, 1, 0, 100000000 },         // Number of protection trips
        { 40054, 523, 5, 1, 0, 0, 1, 0, 100000000 },         // Number of automatic restarts
        { 40056, 524, 5, 1, 2, 4, 1, 0, 100000000 },         // Run time since last reset, min
        { 40058, 525, 5, 1, 0, 0, 1, 0, 100000000 },         // Number of starts since last reset
        { 40060, 526, 5, 1, 2, 0, 1, 0, 100000000 },         // Last run duration, s
        { 40062, 527, 5, 1, 2, 0, 1, 0, 100000000 },         // Last stop duration, s
        { 40064, 528, 5, 1, 2, 0, 1, 0, 100000000 },         // Run time since last start, s
        { 40066, 529, 5, 1, 2, 0, 1, 0, 100000000 },         // Stop time since last stop, s
        { 40068, 530, 5, 1, 0, 0, 1, 0, 100000000 },         // Number of starts today
        { 40070, 20007, 5, 1, 25, 0, 0.1, 0, 100000000 },    // Active energy counter (input)
        { 40072, 20009, 5, 1, 26, 0, 0.1, 0, 100000000 },    // Reactive energy counter (input)
        { 40074, 20028, 5, 1, 25, 0, 0.1, 0, 100000000 },    // Active energy consumed today
        { 40076, 20030, 5, 1, 25, 0, 0.1, 0, 100000000 },    // Active energy consumed this month
        { 40078, 20032, 5, 1, 25, 0, 0.1, 0, 100000000 },    // Active energy consumed total
        { 40080, 20051, 5, 1, 25, 0, 0.1, 0, 100000000 },    // Active energy consumed previous month
        { 40082, 20052, 5, 1, 25, 0, 0.1, 0, 100000000 },    // Active energy consumed previous day
        { 40084, 851, 5, 1, 25, 0, 0.1, 0, 100000000 },      // Active energy consumed since reset
        { 40086, 890, 5, 1, 0, 0, 1, 0, 100000000 },         // Drive link requests
        { 40088, 891, 5, 1, 0, 0, 1, 0, 100000000 },         // Drive link answers
        { 40090, 892, 5, 1, 0, 0, 1, 0, 100000000 },         // Drive link errors
        { 40092, 893, 5, 1, 0, 0, 1, 0, 100000000 },         // Drive link timeouts
        { 40094, 894, 5, 1, 0, 0, 1, 0, 100000000 },         // Drive link CRC errors
        { 40096, 895, 5, 1, 0, 0, 1, 0, 100000000 },         // Drive link exceptions
        { 40098, 901, 5, 1, 0, 0, 1, 0, 100000000 },         // Downhole sensor link requests
        { 40100, 902, 5, 1, 0, 0, 1, 0, 100000000 },         // Downhole sensor link answers
        { 40102, 903, 5, 1, 0, 0, 1, 0, 100000000 },         // Downhole sensor link errors
        { 40104, 904, 5, 1, 0, 0, 1, 0, 100000000 },         // Downhole sensor link timeouts
        { 40106, 905, 5, 1, 0, 0, 1, 0, 100000000 },         // Downhole sensor link CRC errors
        { 40108, 906, 5, 1, 0, 0, 1, 0, 100000000 },         // Downhole sensor link exceptions
        { 40110, 1654, 5, 1, 0, 0, 1, 0, 100000000 },        // SCADA link requests
        { 40112, 1655, 5, 1, 0, 0, 1, 0, 100000000 },        // SCADA link errors
        { 40114, 1159, 5, 1, 10, 0, 1, 0, 100000000 },       // Motor active power, W
        { 40116, 1160, 5, 1, 11, 0, 1, 0, 100000000 },       // Motor apparent power, VA
        { 40118, 1161, 5, 1, 12, 0, 1, 0, 100000000 },       // Motor reactive power, var
        { 40120, 20034, 5, 1, 10, 0, 1, 0, 100000000 },      // Supply active power, W
        { 40122, 20036, 5, 1, 11, 0, 1, 0, 100000000 },      // Supply apparent power, VA
        { 40124, 1163, 5, 1, 10, 0, 1, 0, 100000000 },       // Station output active power, W
        { 40126, 1164, 5, 1, 11, 0, 1, 0, 100000000 },       // Station output apparent power, VA
        { 40128, 1167, 5, 1, 10, 0, 1, 0, 100000000 },       // Transformer output active power, W
        { 40130, 1168, 5, 1, 11, 0, 1, 0, 100000000 },       // Transformer output apparent power, VA
        { 40132, 1165, 5, 1, 12, 0, 1, 0, 100000000 },       // Station output reactive power, var
        { 40134, 1169, 5, 1, 12, 0, 1, 0, 100000000 },       // Transformer output reactive power, var
        { 40136, 1144, 5, 1, 9, 0, 0.01, 0, 100000000 },     // Station output current A
        { 40138, 1145, 5, 1, 9, 0, 0.01, 0, 100000000 },     // Station output current B
        { 40140, 1146, 5, 1, 9, 0, 0.01, 0, 100000000 },     // Station output current C
        { 40142, 1152, 5, 1, 9, 0, 0.01, 0, 100000000 },     // Transformer output current A
        { 40144, 1153, 5, 1, 9, 0, 0.01, 0, 100000000 },     // Transformer output current B
        { 40146, 1154, 5, 1, 9, 0, 0.01, 0, 100000000 },     // Transformer output current C
        { 40148, 1147, 5, 1, 8, 0, 0.1, 0, 100000000 },      // Station output voltage AB
        { 40150, 1148, 5, 1, 8, 0, 0.1, 0, 100000000 },      // Station output voltage BC
        { 40152, 1149, 5, 1, 8, 0, 0.1, 0, 100000000 },      // Station output voltage CA
    };
    // clang-format on
    loadTable(table);
}

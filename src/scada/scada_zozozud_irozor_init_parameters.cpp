#include "scada_zozozud_irozor.h"

void ScadaZozozudIrozor::initParameters()
{
    // clang-format off
    // { address, id, typeData, operation, physic, unit, coefficient, min, max }
    static const ScadaRow table[] = {
        { 64, 593, 7, 2, 0, 0, 1, 0, 1 }, // Start (1) / stop (0) command
        { 65, 592, 7, 2, 0, 0, 1, 1, 1 }, // Stop command (1)
        // 0..44: measurements
        { 0, 13, 4, 1, 0, 0, 1, 0, 65535 }, // Station state
        { 1, 535, 4, 1, 0, 0, 1, 0, 65535 }, // Reason of last stop
        { 2, 10001, 4, 1, 7, 0, 0.01f, 0, 65535 }, // Output frequency
        { 3, 1, 4, 1, 14, 0, 1, 0, 65535 }, // Motor speed
        { 4, 10004, 4, 1, 8, 0, 1, 0, 65535 }, // Output voltage
        { 5, 709, 4, 1, 8, 0, 1, 0, 65535 }, // Voltage AB
        { 6, 710, 4, 1, 8, 0, 1, 0, 65535 }, // Voltage BC
        { 7, 711, 4, 1, 8, 0, 1, 0, 65535 }, // Voltage CA
        { 8, 16, 4, 1, 3, 0, 1, 0, 65535 }, // Unbal. volt.
        { 9, 2, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Phase current A
        { 10, 3, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Phase current B
        { 11, 4, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Phase current C
        { 12, 5, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Unbal. current
        { 13, 6, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Motor current
        { 14, 7, 4, 1, 3, 0, 1, 0, 65535 }, // Motor load
        { 15, 9, 4, 1, 0, 0, 0.01f, 0, 65535 }, // Power factor
        { 16, 11, 4, 1, 16, 1, 1, 0, 65535 }, // Insulation resistance, kOhm
        { 17, 12, 4, 1, 7, 0, 0.01f, 0, 65535 }, // Supply frequency
        { 18, 857, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Supply phase current A
        { 19, 858, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Supply phase current B
        { 20, 859, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Supply phase current C
        { 21, 17, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Supply current unbalance
        { 22, 10013, 4, 1, 10, 1, 0.1f, 0, 65535 }, // Drive active power, kW
        { 23, 10014, 4, 1, 11, 1, 0.1f, 0, 65535 }, // Drive apparent power, kVA
        { 24, 1161, 4, 1, 12, 1, 0.1f, 0, 65535 }, // Motor reactive power, kvar
        { 25, 10012, 4, 1, 8, 0, 1, 0, 65535 }, // DC bus voltage
        { 26, 10, 4, 1, 7, 0, 0.1f, 0, 65535 }, // Turbine rotation (backspin) frequency
        { 27, 860, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Motor overload thermal state
        { 28, 10246, 2, 1, 19, 0, 0.1f, 0, 65535 }, // IGBT 1 temperature
        { 29, 10247, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Control board temperature
        { 30, 819, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Controller board temperature
        { 31, 706, 4, 1, 8, 0, 1, 0, 65535 }, // Supply phase voltage A
        { 32, 707, 4, 1, 8, 0, 1, 0, 65535 }, // Supply phase voltage B
        { 33, 708, 4, 1, 8, 0, 1, 0, 65535 }, // Supply phase voltage C
        { 34, 716, 4, 1, 8, 0, 1, 0, 65535 }, // Motor line voltage AB
        { 35, 717, 4, 1, 8, 0, 1, 0, 65535 }, // Motor line voltage BC
        { 36, 718, 4, 1, 8, 0, 1, 0, 65535 }, // Motor line voltage CA
        { 37, 1162, 4, 1, 8, 0, 1, 0, 65535 }, // Motor voltage average
        { 38, 632, 4, 1, 3, 0, 1, 0, 65535 }, // Transformer load
        { 39, 8, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Motor current average
        { 40, 838, 4, 1, 0, 0, 0.1f, 0, 65535 }, // Analog input 1 value
        { 41, 839, 4, 1, 0, 0, 0.1f, 0, 65535 }, // Analog input 2 value
        { 42, 840, 4, 1, 0, 0, 0.1f, 0, 65535 }, // Analog input 3 value
        { 43, 841, 4, 1, 0, 0, 0.1f, 0, 65535 }, // Analog input 4 value
        { 44, 10055, 4, 1, 0, 0, 1, 0, 65535 }, // Drive state word
        // 64..99: states, inputs and status words
        { 64, 24, 4, 1, 0, 0, 1, 0, 65535 }, // Digital input 1 state
        { 65, 25, 4, 1, 0, 0, 1, 0, 65535 }, // Digital input 2 state
        { 66, 26, 4, 1, 0, 0, 1, 0, 65535 }, // Digital input 3 state
        { 67, 27, 4, 1, 0, 0, 1, 0, 65535 }, // Digital input 4 state
        { 68, 22, 4, 1, 0, 0, 1, 0, 65535 }, // Station door state
        { 69, 702, 4, 1, 0, 0, 1, 0, 65535 }, // Drive link present
        { 70, 703, 4, 1, 0, 0, 1, 0, 65535 }, // Downhole sensor link present
        { 71, 704, 4, 1, 0, 0, 1, 0, 65535 }, // Energy meter link present
        { 72, 843, 4, 1, 0, 0, 1, 0, 65535 }, // Drive alarm code
        { 73, 844, 4, 1, 0, 0, 1, 0, 65535 }, // Drive warning code
        { 74, 10056, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 1
        { 75, 10109, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 2
        { 76, 10149, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 3
        { 77, 10311, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 4
        { 78, 10043, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 5
        { 79, 10131, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 6
        { 80, 14, 4, 1, 0, 0, 1, 0, 65535 }, // Start method (running mode)
        { 81, 15, 4, 1, 0, 0, 1, 0, 65535 }, // Operating mode
        { 82, 533, 4, 1, 0, 0, 1, 0, 65535 }, // Reason of last start
        { 83, 635, 4, 1, 0, 0, 1, 0, 65535 }, // Start prevented flag
        { 84, 1360, 4, 1, 0, 0, 1, 0, 65535 }, // Start prevention reason (parameter number)
        { 85, 1513, 4, 1, 0, 0, 1, 0, 65535 }, // Deviation from working parameters (reason code)
        { 86, 633, 4, 1, 0, 0, 1, 0, 65535 }, // Condition flag (1 trip delay, 2 restart pending, 3 blocked)
        { 87, 666, 4, 1, 0, 0, 1, 0, 65535 }, // Station condition
        { 88, 448, 4, 1, 0, 0, 1, 0, 65535 }, // Periodic mode running
        { 89, 687, 4, 1, 0, 0, 1, 0, 65535 }, // Frequency alternation current stage (F1 or F2)
        { 90, 873, 4, 1, 0, 0, 1, 0, 65535 }, // Jarring state
        { 91, 961, 4, 1, 0, 0, 1, 0, 65535 }, // Voltage optimisation state
        { 92, 1116, 4, 1, 0, 0, 1, 0, 65535 }, // Gas pumping stage (F1 or F2)
        { 93, 1055, 4, 1, 0, 0, 1, 0, 65535 }, // Bypass contactor KM1 state
        { 94, 1056, 4, 1, 0, 0, 1, 0, 65535 }, // Bypass contactor KM2 state
        { 95, 530, 4, 1, 0, 0, 1, 0, 65535 }, // Number of starts today
        // 96..99: alarm words 1 to 4, bit-coded, not supplied by this station
        { 96, -1, 12, 1, 0, 0, 1, 0, 0 }, // reserved
        { 97, -1, 12, 1, 0, 0, 1, 0, 0 }, // reserved
        { 98, -1, 12, 1, 0, 0, 1, 0, 0 }, // reserved
        { 99, -1, 12, 1, 0, 0, 1, 0, 0 }, // reserved
        // 128..185: counters, two registers each
        { 128, 518, 5, 1, 2, 6, 1, 0, 9999999 }, // Total run time, h
        { 130, 519, 5, 1, 2, 6, 1, 0, 9999999 }, // Total stop time, h
        { 132, 520, 5, 1, 0, 0, 1, 0, 9999999 }, // Number of starts
        { 134, 521, 5, 1, 0, 0, 1, 0, 9999999 }, // Number of stops
        { 136, 522, 5, 1, 0, 0, 1, 0, 9999999 }, // Number of protection trips
        { 138, 523, 5, 1, 0, 0, 1, 0, 9999999 }, // Number of automatic restarts
        { 140, 524, 5, 1, 2, 6, 1, 0, 9999999 }, // Run time since last reset, h
        { 142, 525, 5, 1, 0, 0, 1, 0, 9999999 }, // Number of starts since last reset
        { 144, 20007, 5, 1, 25, 0, 1, 0, 9999999 }, // Active energy counter (input), kWh
        { 146, 20009, 5, 1, 26, 0, 1, 0, 9999999 }, // Reactive energy counter (input), kvarh
        { 148, 20032, 5, 1, 25, 0, 1, 0, 9999999 }, // Active energy consumed total, kWh
        { 150, 20030, 5, 1, 25, 0, 1, 0, 9999999 }, // Active energy consumed this month, kWh
        { 152, 20028, 5, 1, 25, 0, 1, 0, 9999999 }, // Active energy consumed today, kWh
        { 154, 20051, 5, 1, 25, 0, 1, 0, 9999999 }, // Active energy consumed previous month, kWh
        { 156, 20052, 5, 1, 25, 0, 1, 0, 9999999 }, // Active energy consumed previous day, kWh
        { 158, 851, 5, 1, 25, 0, 1, 0, 9999999 }, // Active energy consumed since reset, kWh
        { 160, 1655, 5, 1, 0, 0, 1, 0, 9999999 }, // SCADA link errors
        { 162, 890, 5, 1, 0, 0, 1, 0, 9999999 }, // Drive link requests
        { 164, 891, 5, 1, 0, 0, 1, 0, 9999999 }, // Drive link answers
        { 166, 892, 5, 1, 0, 0, 1, 0, 9999999 }, // Drive link errors
        { 168, 893, 5, 1, 0, 0, 1, 0, 9999999 }, // Drive link timeouts
        { 170, 894, 5, 1, 0, 0, 1, 0, 9999999 }, // Drive link CRC errors
        { 172, 895, 5, 1, 0, 0, 1, 0, 9999999 }, // Drive link exceptions
        { 174, 901, 5, 1, 0, 0, 1, 0, 9999999 }, // Downhole sensor link requests
        { 176, 902, 5, 1, 0, 0, 1, 0, 9999999 }, // Downhole sensor link answers
        { 178, 903, 5, 1, 0, 0, 1, 0, 9999999 }, // Downhole sensor link errors
        { 180, 904, 5, 1, 0, 0, 1, 0, 9999999 }, // Downhole sensor link timeouts
        { 182, 905, 5, 1, 0, 0, 1, 0, 9999999 }, // Downhole sensor link CRC errors
        { 184, 906, 5, 1, 0, 0, 1, 0, 9999999 }, // Downhole sensor link exceptions
        // 186..197: link quality, run and stop times
        { 186, 896, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Drive link quality
        { 187, 907, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Downhole sensor link quality
        { 188, 526, 4, 1, 2, 4, 1, 0, 65535 }, // Last run duration, min
        { 189, 527, 4, 1, 2, 4, 1, 0, 65535 }, // Last stop duration, min
        { 190, 528, 4, 1, 2, 4, 1, 0, 65535 }, // Run time since last start, min
        { 191, 529, 4, 1, 2, 4, 1, 0, 65535 }, // Stop time since last stop, min
        { 192, 531, 4, 1, 2, 0, 1, 0, 65535 }, // Time left to start, s
        { 193, 452, 4, 1, 2, 4, 1, 0, 65535 }, // Periodic mode time left to stop, min
        { 194, 454, 4, 1, 2, 4, 1, 0, 65535 }, // Periodic mode time left to start, min
        { 195, 861, 4, 1, 2, 0, 1, 0, 65535 }, // Motor overload time to trip, s
        { 196, 536, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Last stop motor current
        { 197, 537, 4, 1, 7, 0, 0.01f, 0, 65535 }, // Last stop frequency
        // 224..253: motor and equipment data
        { 224, 10015, 4, 1, 32, 1, 0.1f, 0, 65535 }, // Motor rated power, kW
        { 225, 10016, 4, 1, 8, 0, 1, 0, 65535 }, // Motor rated voltage
        { 226, 10017, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Motor rated current
        { 227, 10018, 4, 1, 14, 0, 1, 0, 65535 }, // Motor rated speed
        { 228, 10019, 4, 1, 7, 0, 0.1f, 0, 65535 }, // Motor rated frequency
        { 229, 10020, 4, 1, 0, 0, 0.01f, 0, 65535 }, // Motor rated power factor
        { 230, 10024, 4, 1, 0, 0, 1, 0, 65535 }, // Motor pole pairs
        { 231, 782, 4, 1, 0, 0, 1, 0, 65535 }, // Motor type
        { 232, 1030, 4, 1, 0, 0, 1, 0, 65535 }, // Motor profile
        { 233, 32, 4, 1, 11, 1, 0.1f, 0, 65535 }, // Transformer rated power, kVA
        { 234, 33, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Transformer rated current
        { 235, 38, 4, 1, 8, 0, 1, 0, 65535 }, // Transformer tap voltage
        { 236, 34, 4, 1, 0, 0, 1, 0, 65535 }, // Transformer tap selection
        { 237, 699, 4, 1, 0, 0, 1, 0, 65535 }, // Transformer type
        { 238, 35, 4, 1, 4, 0, 1, 0, 65535 }, // Cable length
        { 239, 36, 4, 1, 0, 0, 1, 0, 65535 }, // Cable cross-section
        { 240, 1327, 4, 1, 0, 0, 1, 0, 65535 }, // Cable conductor material
        { 241, 40, 4, 1, 23, 0, 1, 0, 65535 }, // Pump rated flow
        { 242, 41, 4, 1, 4, 0, 1, 0, 65535 }, // Pump head
        { 243, 42, 4, 1, 4, 0, 1, 0, 65535 }, // Pump setting depth
        { 244, 39, 4, 1, 0, 0, 1, 0, 65535 }, // Downhole sensor system type
        { 245, 685, 4, 1, 0, 0, 1, 0, 65535 }, // Drive type
        { 246, 1221, 4, 1, 8, 0, 1, 0, 65535 }, // Station rated voltage
        { 247, 884, 4, 1, 0, 0, 1, 0, 65535 }, // Station rated current
        { 248, 515, 4, 1, 0, 0, 1, 0, 65535 }, // Oil field number
        { 249, 516, 4, 1, 0, 0, 1, 0, 65535 }, // Well pad number
        { 250, 1330, 4, 1, 0, 0, 1, 0, 65535 }, // Oil company
        { 251, 720, 4, 1, 0, 0, 1, 0, 65535 }, // Supply voltage (transformer primary)
        { 252, 721, 4, 1, 8, 0, 1, 0, 65535 }, // Maximum working voltage
        { 253, 10087, 4, 1, 7, 0, 0.01f, 0, 65535 }, // Motor start frequency (f run)
        // 256..415: protections, eight registers each: mode (0 off, 1 block, 2 restart, 3 on), set-point,
        // activation delay, trip delay, restart delay, restart count limit, restart count reset period and
        // restart permission
        { 256, 43, 4, 2, 0, 0, 1, 0, 3 }, // Overvoltage protection mode
        { 257, 50, 4, 2, 3, 0, 0.1f, 0, 9999 }, // Overvoltage protection trip set-point
        { 258, 45, 4, 2, 2, 0, 1, 0, 65535 }, // Overvoltage protection activation delay, s
        { 259, 46, 4, 2, 2, 0, 1, 0, 65535 }, // Overvoltage protection trip delay, s
        { 260, 47, 4, 2, 2, 0, 1, 0, 65535 }, // Overvoltage protection restart delay, s
        { 261, 48, 4, 2, 0, 0, 1, 0, 99 }, // Overvoltage protection restart count limit
        { 262, 49, 4, 2, 2, 4, 1, 0, 5999 }, // Overvoltage restart count reset period, min
        { 263, 1484, 4, 2, 0, 0, 1, 0, 1 }, // Overvoltage protection restart permission
        { 264, 58, 4, 2, 0, 0, 1, 0, 3 }, // Undervoltage protection mode
        { 265, 65, 4, 2, 3, 0, 0.1f, 0, 9999 }, // Undervoltage protection trip set-point
        { 266, 60, 4, 2, 2, 0, 1, 0, 65535 }, // Undervoltage protection activation delay, s
        { 267, 61, 4, 2, 2, 0, 1, 0, 65535 }, // Undervoltage protection trip delay, s
        { 268, 62, 4, 2, 2, 0, 1, 0, 65535 }, // Undervoltage protection restart delay, s
        { 269, 63, 4, 2, 0, 0, 1, 0, 99 }, // Undervoltage protection restart count limit
        { 270, 64, 4, 2, 2, 4, 1, 0, 5999 }, // Undervoltage restart count reset period, min
        { 271, 1485, 4, 2, 0, 0, 1, 0, 1 }, // Undervoltage protection restart permission
        { 272, 73, 4, 2, 0, 0, 1, 0, 3 }, // Supply voltage unbalance protection mode
        { 273, 80, 4, 2, 3, 0, 0.1f, 0, 9999 }, // Supply voltage unbalance protection trip set-point
        { 274, 75, 4, 2, 2, 0, 1, 0, 65535 }, // Supply voltage unbalance protection activation delay, s
        { 275, 76, 4, 2, 2, 0, 1, 0, 65535 }, // Supply voltage unbalance protection trip delay, s
        { 276, 77, 4, 2, 2, 0, 1, 0, 65535 }, // Supply voltage unbalance protection restart delay, s
        { 277, 78, 4, 2, 0, 0, 1, 0, 99 }, // Supply voltage unbalance protection restart count limit
        { 278, 79, 4, 2, 2, 4, 1, 0, 5999 }, // Supply voltage unbalance restart count reset period, min
        { 279, 1486, 4, 2, 0, 0, 1, 0, 1 }, // Supply voltage unbalance protection restart permission
        { 280, 88, 4, 2, 0, 0, 1, 0, 3 }, // Supply current unbalance protection mode
        { 281, 95, 4, 2, 3, 0, 0.1f, 0, 9999 }, // Supply current unbalance protection trip set-point
        { 282, 90, 4, 2, 2, 0, 1, 0, 65535 }, // Supply current unbalance protection activation delay, s
        { 283, 91, 4, 2, 2, 0, 1, 0, 65535 }, // Supply current unbalance protection trip delay, s
        { 284, 92, 4, 2, 2, 0, 1, 0, 65535 }, // Supply current unbalance protection restart delay, s
        { 285, 93, 4, 2, 0, 0, 1, 0, 99 }, // Supply current unbalance protection restart count limit
        { 286, 94, 4, 2, 2, 4, 1, 0, 5999 }, // Supply current unbalance restart count reset period, min
        { 287, 1487, 4, 2, 0, 0, 1, 0, 1 }, // Supply current unbalance protection restart permission
        { 288, 118, 4, 2, 0, 0, 1, 0, 3 }, // Motor overload protection mode
        { 289, 125, 4, 2, 3, 0, 1, 0, 999 }, // Motor overload protection trip set-point
        { 290, 120, 4, 2, 2, 0, 1, 0, 65535 }, // Motor overload protection activation delay, s
        { 291, 121, 4, 2, 2, 0, 1, 0, 65535 }, // Motor overload protection trip delay, s
        { 292, 122, 4, 2, 2, 0, 1, 0, 65535 }, // Motor overload protection restart delay, s
        { 293, 123, 4, 2, 0, 0, 1, 0, 99 }, // Motor overload protection restart count limit
        { 294, 124, 4, 2, 2, 4, 1, 0, 5999 }, // Motor overload restart count reset period, min
        { 295, 1488, 4, 2, 0, 0, 1, 0, 1 }, // Motor overload protection restart permission
        { 296, 133, 4, 2, 0, 0, 1, 0, 3 }, // Motor underload protection mode
        { 297, 140, 4, 2, 3, 0, 1, 0, 999 }, // Motor underload protection trip set-point
        { 298, 135, 4, 2, 2, 0, 1, 0, 65535 }, // Motor underload protection activation delay, s
        { 299, 136, 4, 2, 2, 0, 1, 0, 65535 }, // Motor underload protection trip delay, s
        { 300, 137, 4, 2, 2, 0, 1, 0, 65535 }, // Motor underload protection restart delay, s
        { 301, 138, 4, 2, 0, 0, 1, 0, 99 }, // Motor underload protection restart count limit
        { 302, 139, 4, 2, 2, 4, 1, 0, 5999 }, // Motor underload restart count reset period, min
        { 303, 1489, 4, 2, 0, 0, 1, 0, 1 }, // Motor underload protection restart permission
        { 304, 163, 4, 2, 0, 0, 1, 0, 3 }, // Motor current unbalance protection mode
        { 305, 170, 4, 2, 3, 0, 0.1f, 0, 9999 }, // Motor current unbalance protection trip set-point
        { 306, 165, 4, 2, 2, 0, 1, 0, 65535 }, // Motor current unbalance protection activation delay, s
        { 307, 166, 4, 2, 2, 0, 1, 0, 65535 }, // Motor current unbalance protection trip delay, s
        { 308, 167, 4, 2, 2, 0, 1, 0, 65535 }, // Motor current unbalance protection restart delay, s
        { 309, 168, 4, 2, 0, 0, 1, 0, 99 }, // Motor current unbalance protection restart count limit
        { 310, 169, 4, 2, 2, 4, 1, 0, 5999 }, // Motor current unbalance restart count reset period, min
        { 311, 1490, 4, 2, 0, 0, 1, 0, 1 }, // Motor current unbalance protection restart permission
        { 312, 193, 4, 2, 0, 0, 1, 0, 3 }, // PM motor out of sync protection mode
        { 313, 200, 4, 2, 3, 0, 1, 0, 999 }, // PM motor out of sync protection trip set-point
        { 314, 195, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection activation delay, s
        { 315, 196, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection trip delay, s
        { 316, 197, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection restart delay, s
        { 317, 198, 4, 2, 0, 0, 1, 0, 99 }, // PM motor out of sync protection restart count limit
        { 318, 199, 4, 2, 2, 4, 1, 0, 5999 }, // PM motor out of sync restart count reset period, min
        { 319, 1491, 4, 2, 0, 0, 1, 0, 1 }, // PM motor out of sync protection restart permission
        { 320, 208, 4, 2, 0, 0, 1, 0, 3 }, // Pump intake pressure protection mode
        { 321, 215, 4, 2, 18, 1, 0.01f, 0, 65535 }, // Pump intake pressure protection trip set-point, atm
        { 322, 210, 4, 2, 2, 0, 1, 0, 65535 }, // Pump intake pressure protection activation delay, s
        { 323, 211, 4, 2, 2, 0, 1, 0, 65535 }, // Pump intake pressure protection trip delay, s
        { 324, 212, 4, 2, 2, 0, 1, 0, 65535 }, // Pump intake pressure protection restart delay, s
        { 325, 213, 4, 2, 0, 0, 1, 0, 99 }, // Pump intake pressure protection restart count limit
        { 326, 214, 4, 2, 2, 4, 1, 0, 5999 }, // Pump intake pressure restart count reset period, min
        { 327, 1493, 4, 2, 0, 0, 1, 0, 1 }, // Pump intake pressure protection restart permission
        { 328, 223, 4, 2, 0, 0, 1, 0, 3 }, // Motor temperature protection mode
        { 329, 230, 2, 2, 19, 0, 0.1f, 0, 9999 }, // Motor temperature protection trip set-point
        { 330, 225, 4, 2, 2, 0, 1, 0, 65535 }, // Motor temperature protection activation delay, s
        { 331, 226, 4, 2, 2, 0, 1, 0, 65535 }, // Motor temperature protection trip delay, s
        { 332, 227, 4, 2, 2, 0, 1, 0, 65535 }, // Motor temperature protection restart delay, s
        { 333, 228, 4, 2, 0, 0, 1, 0, 99 }, // Motor temperature protection restart count limit
        { 334, 229, 4, 2, 2, 4, 1, 0, 5999 }, // Motor temperature restart count reset period, min
        { 335, 1492, 4, 2, 0, 0, 1, 0, 1 }, // Motor temperature protection restart permission
        { 336, 253, 4, 2, 0, 0, 1, 0, 3 }, // Motor vibration protection mode
        { 337, 260, 4, 2, 20, 0, 0.01f, 0, 9999 }, // Motor vibration protection trip set-point
        { 338, 255, 4, 2, 2, 0, 1, 0, 65535 }, // Motor vibration protection activation delay, s
        { 339, 256, 4, 2, 2, 0, 1, 0, 65535 }, // Motor vibration protection trip delay, s
        { 340, 257, 4, 2, 2, 0, 1, 0, 65535 }, // Motor vibration protection restart delay, s
        { 341, 258, 4, 2, 0, 0, 1, 0, 99 }, // Motor vibration protection restart count limit
        { 342, 259, 4, 2, 2, 4, 1, 0, 5999 }, // Motor vibration restart count reset period, min
        { 343, 1496, 4, 2, 0, 0, 1, 0, 1 }, // Motor vibration protection restart permission
        { 344, 268, 4, 2, 0, 0, 1, 0, 3 }, // Analog input 1 protection mode
        { 345, 275, 4, 2, 0, 0, 0.1f, 0, 65535 }, // Analog input 1 protection minimum set-point
        { 346, 270, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 1 protection activation delay, s
        { 347, 271, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 1 protection trip delay, s
        { 348, 272, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 1 protection restart delay, s
        { 349, 273, 4, 2, 0, 0, 1, 0, 99 }, // Analog input 1 protection restart count limit
        { 350, 274, 4, 2, 2, 4, 1, 0, 5999 }, // Analog input 1 restart count reset period, min
        { 351, 1507, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 1 protection restart permission
        { 352, 283, 4, 2, 0, 0, 1, 0, 3 }, // Analog input 2 protection mode
        { 353, 290, 4, 2, 0, 0, 0.1f, 0, 65535 }, // Analog input 2 protection minimum set-point
        { 354, 285, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 2 protection activation delay, s
        { 355, 286, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 2 protection trip delay, s
        { 356, 287, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 2 protection restart delay, s
        { 357, 288, 4, 2, 0, 0, 1, 0, 99 }, // Analog input 2 protection restart count limit
        { 358, 289, 4, 2, 2, 4, 1, 0, 5999 }, // Analog input 2 restart count reset period, min
        { 359, 1508, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 2 protection restart permission
        { 360, 298, 4, 2, 0, 0, 1, 0, 3 }, // Analog input 3 protection mode
        { 361, 305, 4, 2, 0, 0, 0.1f, 0, 65535 }, // Analog input 3 protection minimum set-point
        { 362, 300, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 3 protection activation delay, s
        { 363, 301, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 3 protection trip delay, s
        { 364, 302, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 3 protection restart delay, s
        { 365, 303, 4, 2, 0, 0, 1, 0, 99 }, // Analog input 3 protection restart count limit
        { 366, 304, 4, 2, 2, 4, 1, 0, 5999 }, // Analog input 3 restart count reset period, min
        { 367, 1509, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 3 protection restart permission
        { 368, 313, 4, 2, 0, 0, 1, 0, 3 }, // Analog input 4 protection mode
        { 369, 320, 4, 2, 0, 0, 0.1f, 0, 65535 }, // Analog input 4 protection minimum set-point
        { 370, 315, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 4 protection activation delay, s
        { 371, 316, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 4 protection trip delay, s
        { 372, 317, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 4 protection restart delay, s
        { 373, 318, 4, 2, 0, 0, 1, 0, 99 }, // Analog input 4 protection restart count limit
        { 374, 319, 4, 2, 2, 4, 1, 0, 5999 }, // Analog input 4 restart count reset period, min
        { 375, 1510, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 4 protection restart permission
        { 376, 918, 4, 2, 0, 0, 1, 0, 3 }, // Minimum flow protection mode
        { 377, 925, 4, 2, 23, 0, 0.1f, 0, 65535 }, // Minimum flow protection trip set-point
        { 378, 920, 4, 2, 2, 0, 1, 0, 65535 }, // Minimum flow protection activation delay, s
        { 379, 921, 4, 2, 2, 0, 1, 0, 65535 }, // Minimum flow protection trip delay, s
        { 380, 922, 4, 2, 2, 0, 1, 0, 65535 }, // Minimum flow protection restart delay, s
        { 381, 923, 4, 2, 0, 0, 1, 0, 99 }, // Minimum flow protection restart count limit
        { 382, 924, 4, 2, 2, 4, 1, 0, 5999 }, // Minimum flow restart count reset period, min
        { 383, 1497, 4, 2, 0, 0, 1, 0, 1 }, // Minimum flow protection restart permission
        { 384, 936, 4, 2, 0, 0, 1, 0, 3 }, // Pump discharge pressure protection mode
        { 385, 943, 4, 2, 18, 1, 0.01f, 0, 65535 }, // Pump discharge pressure protection trip set-point, atm
        { 386, 938, 4, 2, 2, 0, 1, 0, 65535 }, // Pump discharge pressure protection activation delay, s
        { 387, 939, 4, 2, 2, 0, 1, 0, 65535 }, // Pump discharge pressure protection trip delay, s
        { 388, 940, 4, 2, 2, 0, 1, 0, 65535 }, // Pump discharge pressure protection restart delay, s
        { 389, 941, 4, 2, 0, 0, 1, 0, 99 }, // Pump discharge pressure protection restart count limit
        { 390, 942, 4, 2, 2, 4, 1, 0, 5999 }, // Pump discharge pressure restart count reset period, min
        { 391, 1494, 4, 2, 0, 0, 1, 0, 1 }, // Pump discharge pressure protection restart permission
        { 392, 2056, 4, 2, 0, 0, 1, 0, 3 }, // Intake temperature protection mode
        { 393, 2063, 2, 2, 19, 0, 0.1f, 0, 9999 }, // Intake temperature trip set-point
        { 394, 2058, 4, 2, 2, 0, 1, 0, 65535 }, // Intake temperature activation delay, s
        { 395, 2059, 4, 2, 2, 0, 1, 0, 65535 }, // Intake temperature trip delay, s
        { 396, 2060, 4, 2, 2, 0, 1, 0, 65535 }, // Intake temperature restart delay, s
        { 397, 2061, 4, 2, 0, 0, 1, 0, 99 }, // Intake temperature restart count limit
        { 398, 2062, 4, 2, 2, 4, 1, 0, 5999 }, // Intake temperature restart count reset period, min
        { 399, 2075, 4, 2, 0, 0, 1, 0, 1 }, // Intake temperature protection restart permission
        { 400, 2088, 4, 2, 0, 0, 1, 0, 3 }, // Downhole sensor link loss protection mode
        { 401, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 402, 2090, 4, 2, 2, 0, 1, 0, 65535 }, // Downhole sensor link loss activation delay, s
        { 403, 2091, 4, 2, 2, 0, 1, 0, 65535 }, // Downhole sensor link loss trip delay, s
        { 404, 2092, 4, 2, 2, 0, 1, 0, 65535 }, // Downhole sensor link loss restart delay, s
        { 405, 2093, 4, 2, 0, 0, 1, 0, 99 }, // Downhole sensor link loss restart count limit
        { 406, 2094, 4, 2, 2, 4, 1, 0, 5999 }, // Downhole sensor link loss restart count reset period, min
        { 407, 2107, 4, 2, 0, 0, 1, 0, 1 }, // Downhole sensor link loss protection restart permission
        { 408, 1560, 4, 2, 0, 0, 1, 0, 3 }, // Radiator overheat protection mode
        { 409, 1567, 2, 2, 19, 0, 0.1f, 0, 9999 }, // Radiator overheat trip temperature
        { 410, 1562, 4, 2, 2, 0, 1, 0, 65535 }, // Radiator overheat activation delay, s
        { 411, 1563, 4, 2, 2, 0, 1, 0, 65535 }, // Radiator overheat trip delay, s
        { 412, 1564, 4, 2, 2, 0, 1, 0, 65535 }, // Radiator overheat restart delay, s
        { 413, 1565, 4, 2, 0, 0, 1, 0, 99 }, // Radiator overheat restart count limit
        { 414, 1566, 4, 2, 2, 4, 1, 0, 5999 }, // Radiator overheat restart count reset period, min
        { 415, 1577, 4, 2, 0, 0, 1, 0, 1 }, // Radiator overheat protection restart permission
        // 416..447: other protections
        { 416, 103, 4, 2, 0, 0, 1, 0, 3 }, // Phase rotation protection mode
        { 417, 110, 4, 2, 0, 0, 1, 0, 1 }, // Phase rotation order
        { 418, 148, 4, 2, 0, 0, 1, 0, 3 }, // Motor current limit protection mode
        { 419, 155, 4, 2, 3, 0, 0.1f, 0, 9990 }, // Motor current limit protection trip set-point
        { 420, 1511, 4, 2, 0, 0, 1, 0, 1 }, // Motor current limit protection restart permission
        { 421, 178, 4, 2, 0, 0, 1, 0, 3 }, // Turbine rotation protection mode
        { 422, 185, 4, 2, 7, 0, 0.1f, 0, 9999 }, // Turbine rotation protection trip set-point
        { 423, 1214, 4, 2, 2, 0, 1, 0, 65535 }, // Turbine rotation check time before start, s
        { 424, 238, 4, 2, 0, 0, 1, 0, 3 }, // Insulation resistance protection mode
        { 425, 245, 4, 2, 16, 1, 1, 0, 65535 }, // Insulation resistance protection trip set-point, kOhm
        { 426, 247, 4, 2, 0, 0, 1, 0, 5 }, // Insulation resistance measurement source
        { 427, 1130, 4, 2, 0, 0, 1, 0, 1 }, // Insulation resistance measurement while stopped
        { 428, 2155, 4, 2, 2, 4, 1, 0, 9999 }, // Insulation resistance measurement period, min
        { 429, 1495, 4, 2, 0, 0, 1, 0, 1 }, // Insulation resistance protection restart permission
        { 430, 388, 4, 2, 0, 0, 1, 0, 3 }, // Number of starts protection mode
        { 431, 395, 4, 2, 0, 0, 1, 0, 99 }, // Maximum number of starts
        { 432, 397, 4, 2, 2, 4, 1, 0, 5999 }, // Number of starts counting period, min
        { 433, 402, 4, 2, 0, 0, 1, 0, 3 }, // Station door protection mode
        { 434, 10540, 4, 2, 0, 0, 1, 0, 2 }, // Station door protection action
        { 435, 417, 4, 2, 0, 0, 1, 0, 3 }, // Drive hardware protections mode
        { 436, 421, 4, 2, 2, 0, 1, 0, 65535 }, // Drive hardware protections activation delay, s
        { 437, 422, 4, 2, 2, 0, 1, 0, 65535 }, // Drive hardware protections trip delay, s
        { 438, 423, 4, 2, 2, 0, 1, 0, 65535 }, // Drive hardware protections restart delay, s
        { 439, 1498, 4, 2, 0, 0, 1, 0, 1 }, // Drive hardware protections restart permission
        { 440, 778, 4, 2, 0, 0, 1, 0, 3 }, // Drive link loss protection mode
        { 441, 779, 4, 2, 2, 0, 1, 0, 65535 }, // Drive link loss protection delay, s
        { 442, 967, 4, 2, 0, 0, 1, 0, 3 }, // Filter overheat protection mode
        { 443, 971, 4, 2, 2, 0, 1, 0, 65535 }, // Filter overheat activation delay, s
        { 444, 972, 4, 2, 2, 0, 1, 0, 65535 }, // Filter overheat trip delay, s
        { 445, 973, 2, 2, 19, 0, 0.1f, 0, 9999 }, // Filter overheat trip temperature
        { 446, 1512, 4, 2, 0, 0, 1, 0, 1 }, // Filter overheat protection restart permission
        { 447, 1476, 4, 2, 0, 0, 1, 0, 3 }, // Supply power-off protection mode
        // 448..514: drive and running-mode settings (modes: 0 off, 1 once, 2 permanent, 3 on)
        { 448, 10002, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Frequency set-point
        { 449, 10025, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Minimum frequency (motor low speed limit)
        { 450, 10026, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Maximum frequency
        { 451, 773, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Maximum working frequency
        { 452, 10151, 4, 2, 15, 0, 0.01f, 0, 9999 }, // Acceleration ramp
        { 453, 10152, 4, 2, 15, 0, 0.01f, 0, 9999 }, // Deceleration ramp
        { 454, 10007, 4, 2, 0, 0, 1, 0, 1 }, // Rotation direction
        { 455, 10006, 4, 2, 0, 0, 1, 0, 1 }, // Motor control method
        { 456, 10029, 4, 2, 0, 0, 1, 0, 3 }, // U/f curve type
        { 457, 10355, 4, 2, 0, 0, 1, 0, 1 }, // Drive stop type
        { 458, 10228, 4, 2, 0, 0, 1, 1000, 16000 }, // PWM switching frequency
        { 459, 447, 4, 2, 0, 0, 1, 0, 3 }, // Periodic mode
        { 460, 449, 4, 2, 2, 4, 1, 0, 5999 }, // Periodic mode run time, min
        { 461, 450, 4, 2, 2, 4, 1, 0, 5999 }, // Periodic mode pause time, min
        { 462, 455, 4, 2, 0, 0, 1, 0, 3 }, // Frequency alternation mode
        { 463, 456, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Frequency alternation frequency F1
        { 464, 457, 4, 2, 2, 4, 1, 0, 5999 }, // Frequency alternation time at F1, min
        { 465, 460, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Frequency alternation frequency F2
        { 466, 461, 4, 2, 2, 4, 1, 0, 5999 }, // Frequency alternation time at F2, min
        { 467, 483, 4, 2, 0, 0, 1, 0, 3 }, // Jarring mode
        { 468, 484, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Jarring frequency F1
        { 469, 485, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Jarring frequency F2
        { 470, 486, 4, 2, 0, 0, 1, 0, 65535 }, // Jarring cycle count
        { 471, 487, 4, 2, 2, 0, 1, 0, 65535 }, // Jarring time at F1, s
        { 472, 488, 4, 2, 2, 0, 1, 0, 65535 }, // Jarring time at F2, s
        { 473, 474, 4, 2, 0, 0, 1, 0, 3 }, // Parameter maintenance mode
        { 474, 475, 4, 2, 0, 0, 1, 0, 9 }, // Maintained quantity
        { 475, 476, 4, 2, 0, 0, 1, 0, 1 }, // Maintenance dependence (direct or inverse)
        { 476, 478, 4, 2, 0, 0, 0.1f, 0, 65535 }, // Maintenance set-point
        { 477, 479, 4, 2, 0, 0, 0.001f, 0, 65535 }, // Maintenance proportional gain
        { 478, 480, 4, 2, 2, 0, 1, 0, 65535 }, // Maintenance integral time, s
        { 479, 481, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Maintenance frequency step
        { 480, 482, 4, 2, 2, 0, 1, 0, 65535 }, // Maintenance control period, s
        { 481, 499, 4, 2, 0, 0, 1, 0, 3 }, // Gas pumping mode
        { 482, 500, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Gas pumping frequency F1
        { 483, 501, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Gas pumping frequency F2
        { 484, 502, 4, 2, 2, 0, 1, 0, 65535 }, // Gas pumping time at F2, s
        { 485, 1113, 4, 2, 2, 0, 1, 0, 65535 }, // Gas pumping pause time, s
        { 486, 1114, 4, 2, 2, 0, 1, 0, 65535 }, // Gas pumping time at F1, s
        { 487, 955, 4, 2, 0, 0, 1, 0, 3 }, // Delayed start mode
        { 488, 914, 4, 2, 2, 4, 1, 0, 5999 }, // Delayed start time, min
        { 489, 669, 4, 2, 0, 0, 1, 0, 3 }, // Guaranteed start
        { 490, 878, 4, 2, 2, 4, 1, 0, 5999 }, // Guaranteed start time, min
        { 491, 1012, 4, 2, 0, 0, 1, 0, 3 }, // Resonance frequency skipping mode
        { 492, 1014, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Resonance band lower frequency
        { 493, 1015, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Resonance band upper frequency
        { 494, 503, 4, 2, 0, 0, 1, 0, 3 }, // Current limit mode
        { 495, 504, 4, 2, 9, 0, 0.1f, 0, 65535 }, // Current limit set-point
        { 496, 494, 4, 2, 0, 0, 1, 0, 3 }, // Voltage optimisation mode
        { 497, 495, 4, 2, 3, 0, 0.1f, 0, 9999 }, // Voltage optimisation step
        { 498, 496, 4, 2, 2, 4, 1, 0, 5999 }, // Voltage optimisation period, min
        { 499, 497, 4, 2, 3, 0, 0.1f, 0, 9999 }, // Voltage optimisation lower limit
        { 500, 498, 4, 2, 3, 0, 0.1f, 0, 9999 }, // Voltage optimisation upper limit
        { 501, 673, 4, 2, 0, 0, 1, 0, 3 }, // Jogging start mode
        { 502, 675, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Jogging frequency
        { 503, 676, 4, 2, 2, 2, 1, 0, 65535 }, // Jogging pulse time, ms
        { 504, 677, 4, 2, 2, 2, 1, 0, 65535 }, // Jogging pause time, ms
        { 505, 678, 4, 2, 0, 0, 1, 0, 65535 }, // Jogging pulse count
        { 506, 680, 4, 2, 0, 0, 1, 0, 3 }, // Swing start mode
        { 507, 682, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Swing start frequency
        { 508, 683, 4, 2, 0, 0, 1, 0, 65535 }, // Swing start swing count
        { 509, 684, 4, 2, 3, 0, 0.1f, 0, 9999 }, // Swing start amplitude
        { 510, 1020, 4, 2, 0, 0, 1, 0, 3 }, // Start with synchronisation mode
        { 511, 1022, 4, 2, 7, 0, 0.01f, 0, 20000 }, // Synchronisation frequency
        { 512, 1023, 4, 2, 2, 2, 1, 0, 65535 }, // Synchronisation time, ms
        { 513, 1122, 4, 2, 0, 0, 1, 0, 3 }, // Soft start mode
        { 514, 691, 4, 2, 0, 0, 1, 0, 3 }, // Flying start mode
        // 528..571: inputs and outputs
        { 528, 800, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 1 type
        { 529, 801, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 2 type
        { 530, 802, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 3 type
        { 531, 803, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 4 type
        { 532, 804, 4, 2, 0, 0, 1, 0, 7 }, // Digital input 1 action
        { 533, 805, 4, 2, 0, 0, 1, 0, 7 }, // Digital input 2 action
        { 534, 806, 4, 2, 0, 0, 1, 0, 7 }, // Digital input 3 action
        { 535, 807, 4, 2, 0, 0, 1, 0, 7 }, // Digital input 4 action
        { 536, 822, 4, 2, 0, 0, 1, 0, 11 }, // Analog input 1 measured quantity
        { 537, 826, 4, 2, 0, 0, 1, 0, 11 }, // Analog input 2 measured quantity
        { 538, 830, 4, 2, 0, 0, 1, 0, 11 }, // Analog input 3 measured quantity
        { 539, 834, 4, 2, 0, 0, 1, 0, 11 }, // Analog input 4 measured quantity
        { 540, 1105, 4, 2, 0, 0, 1, 0, 3 }, // Analog input 1 signal type
        { 541, 1106, 4, 2, 0, 0, 1, 0, 3 }, // Analog input 2 signal type
        { 542, 1107, 4, 2, 0, 0, 1, 0, 3 }, // Analog input 3 signal type
        { 543, 1108, 4, 2, 0, 0, 1, 0, 3 }, // Analog input 4 signal type
        { 544, 845, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 1 alarm type (min or max)
        { 545, 846, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 2 alarm type (min or max)
        { 546, 847, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 3 alarm type (min or max)
        { 547, 848, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 4 alarm type (min or max)
        { 548, 962, 4, 2, 0, 0, 1, 0, 10 }, // Relay output 1 action
        { 549, 963, 4, 2, 0, 0, 1, 0, 10 }, // Relay output 2 action
        { 550, 964, 4, 2, 0, 0, 1, 0, 10 }, // Relay output 3 action
        { 551, 965, 4, 2, 0, 0, 1, 0, 10 }, // Relay output 4 action
        { 552, 1615, 4, 2, 0, 0, 1, 0, 2 }, // Analog output 1 type
        { 553, 1616, 4, 2, 0, 0, 1, 0, 2 }, // Analog output 2 type
        { 554, 1617, 4, 2, 0, 0, 1, 0, 2 }, // Analog output 3 type
        { 555, 1618, 4, 2, 0, 0, 1, 0, 2 }, // Analog output 4 type
        { 556, 1625, 4, 2, 0, 0, 1, 0, 65535 }, // Analog output 1 source parameter
        { 557, 1626, 4, 2, 0, 0, 1, 0, 65535 }, // Analog output 2 source parameter
        { 558, 1627, 4, 2, 0, 0, 1, 0, 65535 }, // Analog output 3 source parameter
        { 559, 1628, 4, 2, 0, 0, 1, 0, 65535 }, // Analog output 4 source parameter
        { 560, 1629, 4, 2, 0, 0, 0.1f, 0, 65535 }, // Analog output 1 scale minimum
        { 561, 1630, 4, 2, 0, 0, 0.1f, 0, 65535 }, // Analog output 2 scale minimum
        { 562, 1631, 4, 2, 0, 0, 0.1f, 0, 65535 }, // Analog output 3 scale minimum
        { 563, 1632, 4, 2, 0, 0, 0.1f, 0, 65535 }, // Analog output 4 scale minimum
        { 564, 1633, 4, 2, 0, 0, 0.1f, 0, 65535 }, // Analog output 1 scale maximum
        { 565, 1634, 4, 2, 0, 0, 0.1f, 0, 65535 }, // Analog output 2 scale maximum
        { 566, 1635, 4, 2, 0, 0, 0.1f, 0, 65535 }, // Analog output 3 scale maximum
        { 567, 1636, 4, 2, 0, 0, 0.1f, 0, 65535 }, // Analog output 4 scale maximum
        { 568, 1619, 4, 1, 9, 1, 0.01f, 0, 65535 }, // Analog output 1 value, mA
        { 569, 1620, 4, 1, 9, 1, 0.01f, 0, 65535 }, // Analog output 2 value, mA
        { 570, 1621, 4, 1, 9, 1, 0.01f, 0, 65535 }, // Analog output 3 value, mA
        { 571, 1622, 4, 1, 9, 1, 0.01f, 0, 65535 }, // Analog output 4 value, mA
        // 600..612: network settings
        { 600, 864, 4, 1, 0, 0, 1, 0, 65535 }, // Panel IP address byte 1
        { 601, 865, 4, 1, 0, 0, 1, 0, 65535 }, // Panel IP address byte 2
        { 602, 866, 4, 1, 0, 0, 1, 0, 65535 }, // Panel IP address byte 3
        { 603, 867, 4, 1, 0, 0, 1, 0, 65535 }, // Panel IP address byte 4
        { 604, 868, 4, 1, 0, 0, 1, 0, 65535 }, // Panel subnet mask byte 1
        { 605, 869, 4, 1, 0, 0, 1, 0, 65535 }, // Panel subnet mask byte 2
        { 606, 870, 4, 1, 0, 0, 1, 0, 65535 }, // Panel subnet mask byte 3
        { 607, 871, 4, 1, 0, 0, 1, 0, 65535 }, // Panel subnet mask byte 4
        { 608, 2052, 4, 1, 0, 0, 1, 0, 65535 }, // Default gateway byte 1
        { 609, 2053, 4, 1, 0, 0, 1, 0, 65535 }, // Default gateway byte 2
        { 610, 2054, 4, 1, 0, 0, 1, 0, 65535 }, // Default gateway byte 3
        { 611, 2055, 4, 1, 0, 0, 1, 0, 65535 }, // Default gateway byte 4
        { 612, 1353, 4, 1, 0, 0, 1, 0, 65535 }, // NTP time synchronisation
        // 637..639: SCADA serial port
        { 637, 581, 4, 2, 0, 0, 1, 0, 9 }, // SCADA baud rate
        { 638, 582, 4, 2, 0, 0, 1, 0, 2 }, // SCADA parity
        { 639, 583, 4, 2, 0, 0, 1, 1, 2 }, // SCADA stop bits
        // 3456..3567: drive parameters
        { 3456, 10008, 4, 1, 9, 0, 0.01f, 0, 65535 }, // Drive output phase current U
        { 3457, 10009, 4, 1, 9, 0, 0.01f, 0, 65535 }, // Drive output phase current V
        { 3458, 10010, 4, 1, 9, 0, 0.01f, 0, 65535 }, // Drive output phase current W
        { 3459, 10011, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Drive output current
        { 3460, 10021, 4, 1, 2, 1, 1, 0, 65535 }, // Drive service: dead time compensation
        { 3461, 10030, 4, 1, 3, 0, 0.1f, 0, 65535 }, // U/f point 1 voltage
        { 3462, 10031, 4, 1, 7, 0, 0.01f, 0, 65535 }, // U/f point 1 frequency
        { 3463, 10032, 4, 1, 3, 0, 0.1f, 0, 65535 }, // U/f point 2 voltage
        { 3464, 10033, 4, 1, 7, 0, 0.01f, 0, 65535 }, // U/f point 2 frequency
        { 3465, 10034, 4, 1, 3, 0, 0.1f, 0, 65535 }, // U/f point 3 voltage
        { 3466, 10035, 4, 1, 7, 0, 0.01f, 0, 65535 }, // U/f point 3 frequency
        { 3467, 10036, 4, 1, 3, 0, 0.1f, 0, 65535 }, // U/f point 4 voltage
        { 3468, 10037, 4, 1, 7, 0, 0.01f, 0, 65535 }, // U/f point 4 frequency
        { 3469, 10038, 4, 1, 3, 0, 0.1f, 0, 65535 }, // U/f point 5 voltage
        { 3470, 10039, 4, 1, 7, 0, 0.01f, 0, 65535 }, // U/f point 5 frequency
        { 3471, 10040, 4, 1, 3, 0, 0.1f, 0, 65535 }, // U/f point 6 voltage
        { 3472, 10041, 4, 1, 7, 0, 0.01f, 0, 65535 }, // U/f point 6 frequency
        { 3473, 10044, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Drive hardware: IGBT temperature limit
        { 3474, 10045, 4, 1, 0, 0, 1, 0, 65535 }, // Drive hardware: fan control
        { 3475, 10054, 4, 1, 0, 0, 1, 0, 65535 }, // Drive hardware: input phase loss reaction
        { 3476, 10058, 4, 1, 0, 0, 1, 0, 65535 }, // Drive additional: acceleration curve
        { 3477, 10059, 4, 1, 0, 0, 1, 0, 65535 }, // Drive additional: deceleration curve
        { 3478, 10061, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Flying start: current set-point
        { 3479, 10062, 4, 1, 2, 2, 1, 0, 65535 }, // Flying start: search time, ms
        { 3480, 10064, 4, 1, 0, 0, 0.01f, 0, 65535 }, // Vector control: speed loop gain
        { 3481, 10066, 4, 1, 0, 0, 0.01f, 0, 65535 }, // Vector control: current loop gain
        { 3482, 10067, 4, 1, 2, 2, 1, 0, 65535 }, // Vector control: current loop integral time, ms
        { 3483, 10072, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Jogging: measured torque
        { 3484, 10074, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Jogging: measured current
        { 3485, 10077, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Vector control: flux set-point
        { 3486, 10084, 4, 1, 2, 0, 1, 0, 65535 }, // Drive overload trip time, s
        { 3487, 10088, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Vector control: start current
        { 3488, 10089, 4, 1, 0, 0, 1, 0, 65535 }, // Resonance suppression method
        { 3489, 10090, 4, 1, 0, 0, 0.01f, 0, 65535 }, // Resonance suppression gain
        { 3490, 10096, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Flying start: voltage
        { 3491, 10098, 4, 1, 7, 0, 0.01f, 0, 65535 }, // Flying start: start frequency
        { 3492, 10105, 4, 1, 7, 0, 0.01f, 0, 65535 }, // Auto-tuning: test frequency
        { 3493, 10106, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Auto-tuning: test current
        { 3494, 10118, 4, 1, 15, 0, 0.01f, 0, 65535 }, // Drive ramp-up rate
        { 3495, 10137, 4, 1, 15, 0, 0.01f, 0, 65535 }, // Flying start: ramp
        { 3496, 10161, 4, 1, 16, 3, 0.1f, 0, 65535 }, // Auto-adaptation measured resistance
        { 3497, 10162, 4, 1, 3, 0, 0.1f, 0, 65535 }, // U/f point 7 voltage
        { 3498, 10163, 4, 1, 7, 0, 0.01f, 0, 65535 }, // U/f point 7 frequency
        { 3499, 10164, 4, 1, 0, 0, 0.001f, 0, 65535 }, // Drive service: current sensor gain A
        { 3500, 10165, 4, 1, 0, 0, 0.001f, 0, 65535 }, // Drive service: current sensor gain B
        { 3501, 10166, 4, 1, 0, 0, 0.001f, 0, 65535 }, // Drive service: current sensor gain C
        { 3502, 10167, 4, 1, 0, 0, 0.001f, 0, 65535 }, // Drive service: DC voltage sensor gain
        { 3503, 10170, 4, 1, 2, 1, 1, 0, 65535 }, // Drive service: PWM dead time
        { 3504, 10175, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Drive service: overcurrent level
        { 3505, 10185, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Drive service: current limit
        { 3506, 10187, 4, 1, 2, 0, 1, 0, 65535 }, // Drive overload start time, s
        { 3507, 10198, 4, 1, 8, 0, 1, 0, 65535 }, // Drive service: DC bus ripple limit
        { 3508, 10229, 4, 1, 0, 0, 1, 0, 65535 }, // Drive service: dead time compensation on/off
        { 3509, 10232, 4, 1, 8, 0, 0.1f, 0, 65535 }, // Drive DC bus minimum voltage
        { 3510, 10239, 4, 1, 0, 0, 1, 0, 65535 }, // Drive service: fan speed
        { 3511, 10264, 4, 1, 15, 0, 0.01f, 0, 65535 }, // Flying start: search speed (drive type 3)
        { 3512, 10283, 4, 1, 16, 0, 0.001f, 0, 65535 }, // Motor phase ohmic resistance
        { 3513, 10288, 4, 1, 0, 0, 1, 0, 65535 }, // Drive service: braking mode
        { 3514, 10290, 4, 1, 7, 0, 0.01f, 0, 65535 }, // Jogging: measured frequency
        { 3515, 10292, 4, 1, 8, 0, 1, 0, 65535 }, // Jogging: measured voltage
        { 3516, 10300, 4, 1, 0, 0, 1, 0, 65535 }, // Drive start direction check
        { 3517, 10327, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Input filter current
        { 3518, 10328, 4, 1, 8, 0, 1, 0, 65535 }, // Input filter voltage
        { 3519, 10341, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Vector control: slip compensation
        { 3520, 10344, 4, 1, 0, 0, 1, 0, 65535 }, // Resonance suppression channel 2
        { 3521, 10348, 4, 1, 3, 0, 0.1f, 0, 65535 }, // U/f point 1 current limit
        { 3522, 10349, 4, 1, 3, 0, 0.1f, 0, 65535 }, // U/f point 2 current limit
        { 3523, 10350, 4, 1, 3, 0, 0.1f, 0, 65535 }, // U/f point 3 current limit
        { 3524, 10351, 4, 1, 3, 0, 0.1f, 0, 65535 }, // U/f point 4 current limit
        { 3525, 10352, 4, 1, 3, 0, 0.1f, 0, 65535 }, // U/f point 5 current limit
        { 3526, 10353, 4, 1, 3, 0, 0.1f, 0, 65535 }, // U/f point 6 current limit
        { 3527, 10354, 4, 1, 3, 0, 0.1f, 0, 65535 }, // U/f point 7 current limit
        { 3528, 10356, 4, 1, 0, 0, 1, 0, 65535 }, // Resonance suppression
        { 3529, 10455, 4, 1, 0, 0, 1, 0, 65535 }, // Drive temperature control
        { 3530, 10456, 4, 1, 0, 0, 1, 0, 65535 }, // Drive hardware: output phase loss reaction
        { 3531, 10457, 4, 1, 2, 0, 1, 0, 65535 }, // Drive restart delay after trip, s
        { 3532, 10458, 4, 1, 3, 0, 1, 0, 65535 }, // Drive hardware protections current set-point
        { 3533, 10468, 4, 1, 0, 0, 0.001f, 0, 65535 }, // U/f normalisation coefficient
        { 3534, 10495, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Flying start: detection threshold
        { 3535, 10497, 4, 1, 8, 0, 1, 0, 65535 }, // Motor back EMF (measured)
        { 3536, 10507, 4, 1, 0, 0, 1, 0, 65535 }, // Bypass synchronisation state
        { 3537, 10513, 4, 1, 8, 0, 1, 0, 65535 }, // Drive maximum output voltage
        { 3538, 10514, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Drive output current average
        { 3539, 10519, 4, 1, 0, 0, 1, 0, 65535 }, // Drive undervoltage ride-through
        { 3540, 10524, 4, 1, 0, 0, 1, 0, 65535 }, // Drive control source
        { 3541, 10528, 4, 1, 0, 0, 1, 0, 65535 }, // Drive service: current measurement filter
        { 3542, 10533, 4, 1, 0, 0, 1, 0, 65535 }, // Drive hardware: braking chopper
        { 3543, 10534, 4, 1, 0, 0, 1, 0, 65535 }, // Drive hardware: inverter module count
        { 3544, 10541, 4, 1, 0, 0, 1, 0, 65535 }, // Auto-tuning: rotating test
        { 3545, 10542, 4, 1, 0, 0, 1, 0, 65535 }, // Drive hardware: input module type
        { 3546, 10543, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Drive hardware: earth fault current limit
        { 3547, 10544, 4, 1, 0, 0, 1, 0, 65535 }, // Drive hardware: earth fault reaction
        { 3548, 10545, 4, 1, 2, 0, 1, 0, 65535 }, // Drive hardware protections start delay, s
        { 3549, 10547, 4, 1, 0, 0, 1, 0, 65535 }, // Drive hardware: output module type
        { 3550, 10552, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Output filter temperature
        { 3551, 10553, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Drive temperature 1 (rectifier)
        { 3552, 10555, 4, 1, 0, 0, 1, 0, 65535 }, // Undervoltage protection by drive
        { 3553, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3554, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3555, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3556, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3557, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3558, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3559, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3560, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3561, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3562, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3563, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3564, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3565, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3566, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3567, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        // 3648..3679: downhole sensor system
        { 3648, 15002, 4, 1, 18, 1, 0.01f, 0, 65535 }, // Pump intake pressure, atm
        { 3649, 15011, 4, 1, 18, 1, 0.01f, 0, 65535 }, // Pump discharge pressure, atm
        { 3650, 15003, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Motor winding temperature
        { 3651, 15004, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Pump intake fluid temperature
        { 3652, 15048, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Motor oil temperature (second sensor)
        { 3653, 15051, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Pump discharge temperature
        { 3654, 15007, 4, 1, 20, 0, 0.01f, 0, 65535 }, // Motor vibration X
        { 3655, 15008, 4, 1, 20, 0, 0.01f, 0, 65535 }, // Motor vibration Y
        { 3656, 15009, 4, 1, 20, 0, 0.01f, 0, 65535 }, // Motor vibration Z
        { 3657, 15059, 4, 1, 21, 1, 0.1f, 0, 65535 }, // Motor vibration speed, mm/s
        { 3658, 15010, 4, 1, 23, 0, 0.1f, 0, 65535 }, // Pump discharge flow
        { 3659, 15001, 4, 1, 16, 1, 1, 0, 65535 }, // Downhole insulation resistance, kOhm
        { 3660, 15092, 4, 1, 16, 1, 1, 0, 65535 }, // Downhole sensor insulation resistance (surface unit), kOhm
        { 3661, 1039, 4, 1, 0, 0, 1, 0, 65535 }, // Intake pressure sensor status
        { 3662, 1041, 4, 1, 0, 0, 1, 0, 65535 }, // Motor temperature (sensor 1) sensor status
        { 3663, 1042, 4, 1, 0, 0, 1, 0, 65535 }, // Motor temperature (sensor 2) sensor status
        { 3664, 15029, 4, 1, 0, 0, 1, 0, 65535 }, // Downhole sensor protocol version
        { 3665, 1102, 4, 1, 0, 0, 1, 0, 65535 }, // Downhole sensor interface
        { 3666, 30, 4, 1, 2, 4, 1, 0, 65535 }, // Downhole sensor log recording period, min
        { 3667, 1128, 4, 1, 2, 0, 1, 0, 65535 }, // Downhole sensor log period in the first hour after stop, s
        { 3668, 15137, 4, 1, 2, 2, 1, 0, 65535 }, // Downhole sensor link timeout, ms
        { 3669, 849, 4, 1, 0, 0, 1, 0, 65535 }, // Save sensor failures in logs
        { 3670, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3671, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3672, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3673, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3674, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3675, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3676, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3677, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3678, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3679, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        // 3714..3744: energy meter
        { 3714, 20034, 4, 1, 10, 1, 0.1f, 0, 65535 }, // Supply active power, kW
        { 3715, 20036, 4, 1, 11, 1, 0.1f, 0, 65535 }, // Supply apparent power, kVA
        { 3716, 20015, 4, 1, 10, 1, 0.1f, 0, 65535 }, // Meter: active power (20015), kW
        { 3717, 20019, 4, 1, 12, 1, 0.1f, 0, 65535 }, // Meter: reactive power (20019), kvar
        { 3718, 20027, 4, 1, 11, 1, 0.1f, 0, 65535 }, // Meter: apparent power (20027), kVA
        { 3719, 20010, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Meter: current (20010)
        { 3720, 20038, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Meter: current (20038)
        { 3721, 20025, 4, 1, 9, 0, 0.01f, 0, 65535 }, // Meter: current (20025)
        { 3722, 20053, 4, 1, 7, 0, 0.01f, 0, 65535 }, // Meter: frequency (20053)
        { 3723, 20056, 4, 1, 7, 0, 0.01f, 0, 65535 }, // Meter: frequency (20056)
        { 3724, 705, 4, 1, 0, 0, 1, 0, 65535 }, // Energy meter type
        { 3725, 1482, 4, 1, 0, 0, 1, 0, 65535 }, // Energy meter connection
        { 3726, 2142, 4, 1, 0, 0, 1, 0, 65535 }, // Energy meter interface
        { 3727, 20049, 4, 1, 0, 0, 1, 0, 65535 }, // Energy meter current transformer ratio
        { 3728, 20050, 4, 1, 0, 0, 1, 0, 65535 }, // Energy meter address
        { 3729, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3730, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3731, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3732, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3733, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3734, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3735, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3736, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3737, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3738, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3739, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3740, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3741, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3742, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3743, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 3744, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        // 3856: SCADA requests served, low 16 bits (wraps)
        { 3856, 1654, 4, 1, 0, 0, 1, 0, 65535 }, // SCADA link requests
        // 24576..24579: identification
        { 24576, 541, 4, 1, 0, 0, 0.01f, 0, 65535 }, // Software version
        { 24577, 1104, 4, 1, 0, 0, 1, 0, 65535 }, // Software build number
        { 24578, 543, 4, 1, 0, 0, 0.01f, 0, 65535 }, // Controller software version
        { 24579, 580, 4, 1, 0, 0, 1, 0, 65535 }, // SCADA Modbus address
    };
    // clang-format on
    loadTable(table);
}

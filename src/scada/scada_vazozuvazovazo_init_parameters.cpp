#include "scada_vazozuvazovazo.h"

// The protocol's register table.
void ScadaVazozuvazovazo::initParameters()
{
    // clang-format off
    static const ScadaRow table[] = {
        // 0..109: measurements, states and counters
        { 0, 10013, 4, 1, 10, 1, 1, 0, 10000 }, // drive active power
        { 1, 2, 4, 1, 9, 0, 0.1, 0, 65535 }, // motor phase current A
        { 2, 3, 4, 1, 9, 0, 0.1, 0, 65535 }, // motor phase current B
        { 3, 4, 4, 1, 9, 0, 0.1, 0, 65535 }, // motor phase current C
        { 4, 11, 4, 1, 16, 1, 1, 0, 9999 }, // insulation resistance
        { 5, 9, 4, 1, 0, 0, 0.001, 0, 1000 }, // power factor
        { 6, 709, 4, 1, 8, 0, 1, 0, 9999 }, // supply line voltage AB
        { 7, 710, 4, 1, 8, 0, 1, 0, 9999 }, // supply line voltage BC
        { 8, 711, 4, 1, 8, 0, 1, 0, 9999 }, // supply line voltage CA
        { 9, 6, 4, 1, 9, 0, 0.1, 0, 65535 }, // motor current
        { 10, 7, 4, 1, 3, 0, 1, 0, 999 }, // motor load
        { 11, 5, 4, 1, 3, 0, 0.1, 0, 9999 }, // motor current unbalance
        { 12, 16, 4, 1, 3, 0, 0.1, 0, 9999 }, // supply voltage unbalance
        { 13, 10001, 4, 1, 7, 0, 0.01, 0, 65535 }, // output frequency
        { 14, 10004, 4, 1, 8, 0, 1, 0, 9999 }, // output voltage
        { 15, 10012, 4, 1, 8, 0, 1, 0, 9999 }, // DC bus voltage
        { 16, 13, 4, 1, 0, 0, 1, 0, 6 }, // station state
        { 17, 535, 4, 1, 0, 0, 1, 0, 65535 }, // reason of last stop
        { 18, 533, 4, 1, 0, 0, 1, 0, 65535 }, // reason of last start
        { 19, 843, 4, 1, 0, 0, 1, 0, 65535 }, // drive alarm code
        { 20, 0, 12, 1, 0, 0, 1, 0, 65535 }, // alarm word (not supported by the station, always 0)
        { 21, 10014, 4, 1, 11, 1, 1, 0, 10000 }, // drive apparent power
        { 22, 1161, 4, 1, 12, 1, 1, 0, 10000 }, // motor reactive power
        { 23, 12, 4, 1, 7, 0, 0.01, 0, 65535 }, // supply frequency
        { 24, 1, 4, 1, 14, 0, 1, 0, 65535 }, // motor speed
        { 25, 10, 4, 1, 7, 0, 0.1, 0, 9999 }, // turbine rotation (backspin) frequency
        { 26, 857, 4, 1, 9, 0, 0.1, 0, 65535 }, // supply phase current A
        { 27, 858, 4, 1, 9, 0, 0.1, 0, 65535 }, // supply phase current B
        { 28, 859, 4, 1, 9, 0, 0.1, 0, 65535 }, // supply phase current C
        { 29, 706, 4, 1, 8, 0, 1, 0, 9999 }, // supply phase voltage A
        { 30, 707, 4, 1, 8, 0, 1, 0, 9999 }, // supply phase voltage B
        { 31, 708, 4, 1, 8, 0, 1, 0, 9999 }, // supply phase voltage C
        { 32, 15002, 4, 1, 18, 0, 0.01, 0, 65535 }, // pump intake pressure
        { 33, 15003, 2, 1, 19, 0, 0.1, 0, 9999 }, // motor winding temperature
        { 34, 15004, 2, 1, 19, 0, 0.1, 0, 9999 }, // pump intake fluid temperature
        { 35, 15011, 4, 1, 18, 0, 0.01, 0, 65535 }, // pump discharge pressure
        { 36, 15010, 4, 1, 23, 0, 0.1, 0, 65535 }, // pump discharge flow
        { 37, 15007, 4, 1, 20, 0, 0.01, 0, 9999 }, // motor vibration X
        { 38, 15008, 4, 1, 20, 0, 0.01, 0, 9999 }, // motor vibration Y
        { 39, 15009, 4, 1, 20, 0, 0.01, 0, 9999 }, // motor vibration Z
        { 40, 15001, 4, 1, 16, 1, 1, 0, 65535 }, // downhole insulation resistance
        { 41, 15048, 2, 1, 19, 0, 0.1, 0, 9999 }, // motor oil temperature (second sensor)
        { 42, 15051, 2, 1, 19, 0, 0.1, 0, 9999 }, // pump discharge temperature
        { 43, 10246, 2, 1, 19, 0, 0.1, 0, 9999 }, // IGBT 1 temperature
        { 44, 10247, 2, 1, 19, 0, 0.1, 0, 9999 }, // control board temperature
        { 45, 819, 2, 1, 19, 0, 0.1, 0, 9999 }, // controller board temperature
        { 46, 786, 2, 1, 19, 0, 0.1, 0, 9999 }, // input filter temperature
        { 47, 10552, 2, 1, 19, 0, 0.1, 0, 9999 }, // output filter temperature
        { 48, 860, 4, 1, 3, 0, 0.1, 0, 9999 }, // motor overload thermal state
        { 49, 861, 4, 1, 2, 0, 1, 0, 65535 }, // motor overload time to trip
        { 50, 531, 4, 1, 2, 0, 1, 0, 65535 }, // time left to start
        { 51, 528, 4, 1, 2, 4, 1, 0, 65535 }, // run time since last start
        { 52, 529, 4, 1, 2, 4, 1, 0, 65535 }, // stop time since last stop
        { 53, 632, 4, 1, 3, 0, 1, 0, 999 }, // transformer load
        { 54, 844, 4, 1, 0, 0, 1, 0, 65535 }, // drive warning code
        { 55, 10055, 4, 1, 0, 0, 1, 0, 65535 }, // drive state word
        { 56, 10056, 4, 1, 0, 0, 1, 0, 65535 }, // drive status word 1
        { 57, 702, 4, 1, 0, 0, 1, 0, 1 }, // drive link present
        { 58, 703, 4, 1, 0, 0, 1, 0, 1 }, // downhole sensor link present
        { 59, 704, 4, 1, 0, 0, 1, 0, 1 }, // energy meter link present
        { 60, 22, 4, 1, 0, 0, 1, 0, 1 }, // station door state
        { 61, 24, 4, 1, 0, 0, 1, 0, 1 }, // digital input 1 state
        { 62, 25, 4, 1, 0, 0, 1, 0, 1 }, // digital input 2 state
        { 63, 26, 4, 1, 0, 0, 1, 0, 1 }, // digital input 3 state
        { 64, 27, 4, 1, 0, 0, 1, 0, 1 }, // digital input 4 state
        { 65, 811, 4, 1, 0, 0, 1, 0, 1 }, // digital input 7 state
        { 66, 812, 4, 1, 0, 0, 1, 0, 1 }, // digital input 8 state
        { 67, 813, 4, 1, 0, 0, 1, 0, 1 }, // digital input 9 state
        { 68, 814, 4, 1, 0, 0, 1, 0, 1 }, // digital input 10 state
        { 69, 838, 4, 1, 0, 0, 0.1, 0, 65535 }, // analog input 1 value
        { 70, 839, 4, 1, 0, 0, 0.1, 0, 65535 }, // analog input 2 value
        { 71, 840, 4, 1, 0, 0, 0.1, 0, 65535 }, // analog input 3 value
        { 72, 841, 4, 1, 0, 0, 0.1, 0, 65535 }, // analog input 4 value
        { 73, 20034, 4, 1, 10, 1, 0.1, 0, 65535 }, // supply active power
        { 74, 20036, 4, 1, 11, 1, 0.1, 0, 65535 }, // supply apparent power
        { 75, 1166, 4, 1, 0, 0, 0.001, 0, 9990 }, // station output power factor
        { 76, 8, 4, 1, 9, 0, 0.1, 0, 65535 }, // motor current average
        { 77, 10011, 4, 1, 9, 0, 0.1, 0, 65535 }, // drive output current
        { 78, 10008, 4, 1, 9, 0, 0.1, 0, 10000 }, // drive output phase current U
        { 79, 10009, 4, 1, 9, 0, 0.1, 0, 10000 }, // drive output phase current V
        { 80, 10010, 4, 1, 9, 0, 0.1, 0, 10000 }, // drive output phase current W
        { 81, 1171, 4, 1, 3, 0, 1, 0, 999 }, // motor load (calculated)
        { 82, 716, 4, 1, 8, 0, 1, 0, 9999 }, // motor line voltage AB
        { 83, 717, 4, 1, 8, 0, 1, 0, 9999 }, // motor line voltage BC
        { 84, 718, 4, 1, 8, 0, 1, 0, 9999 }, // motor line voltage CA
        { 85, 719, 4, 1, 3, 0, 0.1, 0, 9999 }, // motor voltage unbalance
        { 86, 10497, 4, 1, 8, 0, 1, 0, 9999 }, // motor back EMF (measured)
        { 87, 1177, 4, 1, 13, 0, 0.1, 0, 9999 }, // PM motor load angle
        { 88, 20028, 4, 1, 25, 0, 1, 0, 65535 }, // active energy consumed today
        { 89, 20052, 4, 1, 25, 0, 1, 0, 65535 }, // active energy consumed previous day
        { 90, 518, 4, 1, 2, 6, 1, 0, 65535 }, // total run time
        { 91, 519, 4, 1, 2, 6, 1, 0, 65535 }, // total stop time
        { 92, 520, 4, 1, 0, 0, 1, 0, 65535 }, // number of starts
        { 93, 521, 4, 1, 0, 0, 1, 0, 65535 }, // number of stops
        { 94, 522, 4, 1, 0, 0, 1, 0, 65535 }, // number of protection trips
        { 95, 523, 4, 1, 0, 0, 1, 0, 65535 }, // number of automatic restarts
        { 96, 524, 4, 1, 2, 6, 1, 0, 65535 }, // run time since last reset
        { 97, 525, 4, 1, 0, 0, 1, 0, 65535 }, // number of starts since last reset
        { 98, 530, 4, 1, 0, 0, 1, 0, 65535 }, // number of starts today
        { 99, 526, 4, 1, 2, 4, 1, 0, 65535 }, // last run duration
        { 100, 527, 4, 1, 2, 4, 1, 0, 65535 }, // last stop duration
        { 101, 536, 4, 1, 9, 0, 0.1, 0, 65535 }, // last stop motor current
        { 102, 537, 4, 1, 7, 0, 0.01, 0, 65535 }, // last stop frequency
        { 103, 14, 4, 1, 0, 0, 1, 0, 12 }, // start method (running mode)
        { 104, 15, 4, 1, 0, 0, 1, 0, 2 }, // operating mode
        { 105, 39, 4, 1, 0, 0, 1, 0, 25 }, // downhole sensor system type
        { 106, 685, 4, 1, 0, 0, 1, 0, 3 }, // drive type
        { 107, 541, 4, 1, 0, 0, 0.01, 0, 9999 }, // software version
        { 108, 1104, 4, 1, 0, 0, 1, 0, 9999 }, // software build number
        { 109, 543, 4, 1, 0, 0, 0.01, 0, 9999 }, // controller software version
        // 110..120: control and frequency settings
        { 110, 593, 4, 2, 0, 0, 1, 1, 1 }, // start command
        { 111, 592, 4, 2, 0, 0, 1, 1, 1 }, // stop command
        { 112, 774, 4, 2, 0, 0, 1, 1, 1 }, // block reset command
        { 113, 10002, 4, 2, 7, 0, 0.01, 0, 30000 }, // frequency set-point
        { 114, 10025, 4, 2, 7, 0, 0.01, 0, 30000 }, // minimum frequency (motor low speed limit)
        { 115, 10026, 4, 2, 7, 0, 0.01, 0, 30000 }, // maximum frequency
        { 116, 773, 4, 2, 7, 0, 0.01, 0, 30000 }, // maximum working frequency
        { 117, 10151, 4, 2, 15, 0, 0.01, 0, 9999 }, // acceleration ramp
        { 118, 10152, 4, 2, 15, 0, 0.01, 0, 9999 }, // deceleration ramp
        { 119, 580, 4, 2, 0, 0, 1, 1, 247 }, // SCADA Modbus address
        { 120, 2087, 4, 2, 0, 0, 1, 0, 1 }, // SCADA link loss stop
        // 121..219: protections
        { 121, 43, 4, 2, 0, 0, 1, 0, 3 }, // overvoltage protection mode
        { 122, 45, 4, 2, 2, 0, 1, 0, 65535 }, // overvoltage protection activation delay
        { 123, 46, 4, 2, 2, 0, 1, 0, 65535 }, // overvoltage protection trip delay
        { 124, 47, 4, 2, 2, 0, 1, 0, 65535 }, // overvoltage protection restart delay
        { 125, 48, 4, 2, 0, 0, 1, 0, 99 }, // overvoltage protection restart count limit
        { 126, 49, 4, 2, 2, 4, 1, 0, 65535 }, // overvoltage protection restart count reset period
        { 127, 50, 4, 2, 3, 0, 0.1, 0, 9999 }, // overvoltage protection trip set-point
        { 128, 58, 4, 2, 0, 0, 1, 0, 3 }, // undervoltage protection mode
        { 129, 60, 4, 2, 2, 0, 1, 0, 65535 }, // undervoltage protection activation delay
        { 130, 61, 4, 2, 2, 0, 1, 0, 65535 }, // undervoltage protection trip delay
        { 131, 62, 4, 2, 2, 0, 1, 0, 65535 }, // undervoltage protection restart delay
        { 132, 63, 4, 2, 0, 0, 1, 0, 99 }, // undervoltage protection restart count limit
        { 133, 64, 4, 2, 2, 4, 1, 0, 65535 }, // undervoltage protection restart count reset period
        { 134, 65, 4, 2, 3, 0, 0.1, 0, 9999 }, // undervoltage protection trip set-point
        { 135, 73, 4, 2, 0, 0, 1, 0, 3 }, // supply voltage unbalance protection mode
        { 136, 75, 4, 2, 2, 0, 1, 0, 65535 }, // supply voltage unbalance protection activation delay
        { 137, 76, 4, 2, 2, 0, 1, 0, 65535 }, // supply voltage unbalance protection trip delay
        { 138, 77, 4, 2, 2, 0, 1, 0, 65535 }, // supply voltage unbalance protection restart delay
        { 139, 78, 4, 2, 0, 0, 1, 0, 99 }, // supply voltage unbalance protection restart count limit
        { 140, 79, 4, 2, 2, 4, 1, 0, 65535 }, // supply voltage unbalance protection restart count reset period
        { 141, 80, 4, 2, 3, 0, 0.1, 0, 9999 }, // supply voltage unbalance protection trip set-point
        { 142, 118, 4, 2, 0, 0, 1, 0, 3 }, // motor overload protection mode
        { 143, 120, 4, 2, 2, 0, 1, 0, 65535 }, // motor overload protection activation delay
        { 144, 121, 4, 2, 2, 0, 1, 0, 65535 }, // motor overload protection trip delay
        { 145, 122, 4, 2, 2, 0, 1, 0, 65535 }, // motor overload protection restart delay
        { 146, 123, 4, 2, 0, 0, 1, 0, 99 }, // motor overload protection restart count limit
        { 147, 124, 4, 2, 2, 4, 1, 0, 65535 }, // motor overload protection restart count reset period
        { 148, 125, 4, 2, 3, 0, 1, 0, 999 }, // motor overload protection trip set-point
        { 149, 133, 4, 2, 0, 0, 1, 0, 3 }, // motor underload protection mode
        { 150, 135, 4, 2, 2, 0, 1, 0, 65535 }, // motor underload protection activation delay
        { 151, 136, 4, 2, 2, 0, 1, 0, 65535 }, // motor underload protection trip delay
        { 152, 137, 4, 2, 2, 0, 1, 0, 65535 }, // motor underload protection restart delay
        { 153, 138, 4, 2, 0, 0, 1, 0, 99 }, // motor underload protection restart count limit
        { 154, 139, 4, 2, 2, 4, 1, 0, 65535 }, // motor underload protection restart count reset period
        { 155, 140, 4, 2, 3, 0, 1, 0, 999 }, // motor underload protection trip set-point
        { 156, 163, 4, 2, 0, 0, 1, 0, 3 }, // motor current unbalance protection mode
        { 157, 165, 4, 2, 2, 0, 1, 0, 65535 }, // motor current unbalance protection activation delay
        { 158, 166, 4, 2, 2, 0, 1, 0, 65535 }, // motor current unbalance protection trip delay
        { 159, 167, 4, 2, 2, 0, 1, 0, 65535 }, // motor current unbalance protection restart delay
        { 160, 168, 4, 2, 0, 0, 1, 0, 99 }, // motor current unbalance protection restart count limit
        { 161, 169, 4, 2, 2, 4, 1, 0, 65535 }, // motor current unbalance protection restart count reset period
        { 162, 170, 4, 2, 3, 0, 0.1, 0, 9999 }, // motor current unbalance protection trip set-point
        { 163, 208, 4, 2, 0, 0, 1, 0, 3 }, // pump intake pressure protection mode
        { 164, 210, 4, 2, 2, 0, 1, 0, 65535 }, // pump intake pressure protection activation delay
        { 165, 211, 4, 2, 2, 0, 1, 0, 65535 }, // pump intake pressure protection trip delay
        { 166, 212, 4, 2, 2, 0, 1, 0, 65535 }, // pump intake pressure protection restart delay
        { 167, 213, 4, 2, 0, 0, 1, 0, 99 }, // pump intake pressure protection restart count limit
        { 168, 214, 4, 2, 2, 4, 1, 0, 65535 }, // pump intake pressure protection restart count reset period
        { 169, 215, 4, 2, 18, 0, 0.01, 0, 65535 }, // pump intake pressure protection trip set-point
        { 170, 223, 4, 2, 0, 0, 1, 0, 3 }, // motor temperature protection mode
        { 171, 225, 4, 2, 2, 0, 1, 0, 65535 }, // motor temperature protection activation delay
        { 172, 226, 4, 2, 2, 0, 1, 0, 65535 }, // motor temperature protection trip delay
        { 173, 227, 4, 2, 2, 0, 1, 0, 65535 }, // motor temperature protection restart delay
        { 174, 228, 4, 2, 0, 0, 1, 0, 99 }, // motor temperature protection restart count limit
        { 175, 229, 4, 2, 2, 4, 1, 0, 65535 }, // motor temperature protection restart count reset period
        { 176, 230, 2, 2, 19, 0, 0.1, 0, 9999 }, // motor temperature protection trip set-point
        { 177, 253, 4, 2, 0, 0, 1, 0, 3 }, // motor vibration protection mode
        { 178, 255, 4, 2, 2, 0, 1, 0, 65535 }, // motor vibration protection activation delay
        { 179, 256, 4, 2, 2, 0, 1, 0, 65535 }, // motor vibration protection trip delay
        { 180, 257, 4, 2, 2, 0, 1, 0, 65535 }, // motor vibration protection restart delay
        { 181, 258, 4, 2, 0, 0, 1, 0, 99 }, // motor vibration protection restart count limit
        { 182, 259, 4, 2, 2, 4, 1, 0, 65535 }, // motor vibration protection restart count reset period
        { 183, 260, 4, 2, 20, 0, 0.01, 0, 9999 }, // motor vibration protection trip set-point
        { 184, 193, 4, 2, 0, 0, 1, 0, 3 }, // PM motor out of sync protection mode
        { 185, 195, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection activation delay
        { 186, 196, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection trip delay
        { 187, 197, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection restart delay
        { 188, 198, 4, 2, 0, 0, 1, 0, 99 }, // PM motor out of sync protection restart count limit
        { 189, 199, 4, 2, 2, 4, 1, 0, 65535 }, // PM motor out of sync protection restart count reset period
        { 190, 200, 4, 2, 3, 0, 1, 0, 999 }, // PM motor out of sync protection trip set-point
        { 191, 148, 4, 2, 0, 0, 1, 0, 3 }, // motor current limit protection mode
        { 192, 155, 4, 2, 3, 0, 1, 0, 999 }, // motor current limit protection trip set-point
        { 193, 178, 4, 2, 0, 0, 1, 0, 3 }, // turbine rotation protection mode
        { 194, 185, 4, 2, 7, 0, 0.1, 0, 9999 }, // turbine rotation protection trip set-point
        { 195, 238, 4, 2, 0, 0, 1, 0, 3 }, // insulation resistance protection mode
        { 196, 245, 4, 2, 16, 1, 1, 0, 65535 }, // insulation resistance protection trip set-point
        { 197, 388, 4, 2, 0, 0, 1, 0, 3 }, // number of starts protection mode
        { 198, 395, 4, 2, 0, 0, 1, 0, 99 }, // maximum number of starts
        { 199, 397, 4, 2, 2, 4, 1, 0, 65535 }, // number of starts counting period
        { 200, 402, 4, 2, 0, 0, 1, 0, 3 }, // station door protection mode
        { 201, 103, 4, 2, 0, 0, 1, 0, 3 }, // phase rotation protection mode
        { 202, 1476, 4, 2, 0, 0, 1, 0, 3 }, // supply power-off protection mode
        { 203, 216, 4, 2, 18, 0, 0.01, 0, 65535 }, // pump intake pressure restart set-point
        { 204, 231, 2, 2, 19, 0, 0.1, 0, 9999 }, // motor temperature restart set-point
        { 205, 637, 4, 2, 3, 0, 1, 0, 999 }, // motor underload restart set-point
        { 206, 936, 4, 2, 0, 0, 1, 0, 3 }, // pump discharge pressure protection mode
        { 207, 938, 4, 2, 2, 0, 1, 0, 65535 }, // pump discharge pressure protection activation delay
        { 208, 939, 4, 2, 2, 0, 1, 0, 65535 }, // pump discharge pressure protection trip delay
        { 209, 940, 4, 2, 2, 0, 1, 0, 65535 }, // pump discharge pressure protection restart delay
        { 210, 941, 4, 2, 0, 0, 1, 0, 99 }, // pump discharge pressure protection restart count limit
        { 211, 942, 4, 2, 2, 4, 1, 0, 65535 }, // pump discharge pressure protection restart count reset period
        { 212, 943, 4, 2, 18, 0, 0.01, 0, 65535 }, // pump discharge pressure protection trip set-point
        { 213, 918, 4, 2, 0, 0, 1, 0, 3 }, // minimum flow protection mode
        { 214, 920, 4, 2, 2, 0, 1, 0, 65535 }, // minimum flow protection activation delay
        { 215, 921, 4, 2, 2, 0, 1, 0, 65535 }, // minimum flow protection trip delay
        { 216, 922, 4, 2, 2, 0, 1, 0, 65535 }, // minimum flow protection restart delay
        { 217, 923, 4, 2, 0, 0, 1, 0, 99 }, // minimum flow protection restart count limit
        { 218, 924, 4, 2, 2, 4, 1, 0, 65535 }, // minimum flow protection restart count reset period
        { 219, 925, 4, 2, 23, 0, 0.1, 0, 65535 }, // minimum flow protection trip set-point
        // 220..249: running modes and well data
        { 220, 447, 4, 2, 0, 0, 1, 0, 3 }, // periodic mode
        { 221, 449, 4, 2, 2, 4, 1, 0, 65535 }, // periodic mode run time
        { 222, 450, 4, 2, 2, 4, 1, 0, 65535 }, // periodic mode pause time
        { 223, 474, 4, 2, 0, 0, 1, 0, 3 }, // parameter maintenance mode
        { 224, 475, 4, 2, 0, 0, 1, 0, 9 }, // maintained quantity
        { 225, 478, 4, 2, 0, 0, 0.1, 0, 65535 }, // maintenance set-point
        { 226, 455, 4, 2, 0, 0, 1, 0, 3 }, // frequency alternation mode
        { 227, 456, 4, 2, 7, 0, 0.01, 0, 65535 }, // frequency alternation frequency F1
        { 228, 460, 4, 2, 7, 0, 0.01, 0, 65535 }, // frequency alternation frequency F2
        { 229, 457, 4, 2, 2, 4, 1, 0, 65535 }, // frequency alternation time at F1
        { 230, 461, 4, 2, 2, 4, 1, 0, 65535 }, // frequency alternation time at F2
        { 231, 483, 4, 2, 0, 0, 1, 0, 3 }, // jarring mode
        { 232, 499, 4, 2, 0, 0, 1, 0, 3 }, // gas pumping mode
        { 233, 503, 4, 2, 0, 0, 1, 0, 3 }, // current limit mode
        { 234, 504, 4, 2, 9, 0, 0.1, 0, 65535 }, // current limit set-point
        { 235, 673, 4, 2, 0, 0, 1, 0, 3 }, // jogging start mode
        { 236, 680, 4, 2, 0, 0, 1, 0, 3 }, // swing start mode
        { 237, 691, 4, 2, 0, 0, 1, 0, 3 }, // flying start mode
        { 238, 1020, 4, 2, 0, 0, 1, 0, 3 }, // start with synchronisation mode
        { 239, 1012, 4, 2, 0, 0, 1, 0, 3 }, // resonance frequency skipping mode
        { 240, 464, 4, 2, 0, 0, 1, 0, 3 }, // soft frequency change mode (start-up)
        { 241, 669, 4, 2, 0, 0, 1, 0, 1 }, // guaranteed start
        { 242, 914, 4, 2, 2, 4, 1, 0, 65535 }, // delayed start time
        { 243, 2051, 4, 2, 0, 0, 1, 0, 2 }, // start/stop key lock
        { 244, 40, 4, 2, 23, 0, 0.1, 0, 65535 }, // pump rated flow
        { 245, 41, 4, 2, 4, 0, 1, 0, 65535 }, // pump head
        { 246, 42, 4, 2, 4, 0, 1, 0, 65535 }, // pump setting depth
        { 247, 515, 4, 2, 0, 0, 1, 0, 65535 }, // oil field number
        { 248, 516, 4, 2, 0, 0, 1, 0, 65535 }, // well pad number
        { 249, 517, 4, 2, 0, 0, 1, 0, 65535 }, // well number
        // 250..255: reserved
        { 250, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 251, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 252, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 253, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 254, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 255, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
    };
    // clang-format on
    loadTable(table);
}

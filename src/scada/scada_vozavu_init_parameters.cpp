#include "scada_vozavu.h"

// The protocol's register table. Date-times are published as computed
// triplets (calcDateTime); the mode registers (812, 866, ...) are computed
// from and written to mode parameters (modeRegisters, scada_vozavu.cpp).
void ScadaVozavu::initParameters()
{
    // clang-format off
    static const ScadaRow table[] = {
        { 513, 593, 7, 1, 0, 0, 1, 0, 1 }, // start command (1 start, 0 stop)
        { 515, 774, 7, 1, 0, 0, 1, 0, 1 }, // block reset command
        // 249..256: state codes and packed status words
        { 249, 13, 4, 1, 0, 0, 1, 0, 6 }, // station state
        { 250, 0, 4, 1, 0, 0, 1, 0, 65535 }, // last stop reason, protocol code
        { 251, 0, 4, 1, 0, 0, 1, 0, 65535 }, // last start reason, protocol code
        { 252, 14, 4, 1, 0, 0, 1, 0, 12 }, // start method (running mode)
        { 253, 0, 12, 1, 0, 0, 1, 0, 65535 }, // start-prevention word
        { 254, 0, 12, 1, 0, 0, 1, 0, 65535 }, // digital inputs word
        { 255, 0, 12, 1, 0, 0, 1, 0, 65535 }, // station status word
        { 256, 0, 12, 1, 0, 0, 1, 0, 65535 }, // protections enabled word
        // 257..304: measurements
        { 257, 11, 4, 1, 16, 1, 1, 0, 9999 }, // insulation resistance
        { 258, 709, 4, 1, 8, 0, 1, 0, 10000 }, // supply line voltage AB
        { 259, 710, 4, 1, 8, 0, 1, 0, 10000 }, // supply line voltage BC
        { 260, 711, 4, 1, 8, 0, 1, 0, 10000 }, // supply line voltage CA
        { 261, 2, 4, 1, 9, 0, 0.1, 0, 65535 }, // motor phase current A
        { 262, 3, 4, 1, 9, 0, 0.1, 0, 65535 }, // motor phase current B
        { 263, 4, 4, 1, 9, 0, 0.1, 0, 65535 }, // motor phase current C
        { 264, 9, 4, 1, 0, 0, 0.001, 0, 1000 }, // power factor
        { 265, 6, 4, 1, 9, 0, 0.1, 0, 65535 }, // motor current
        { 266, 8, 4, 1, 9, 0, 0.1, 0, 65535 }, // motor current average
        { 267, 5, 4, 1, 3, 0, 0.1, 0, 9999 }, // motor current unbalance
        { 268, 16, 4, 1, 3, 0, 0.1, 0, 9999 }, // supply voltage unbalance
        { 269, 17, 4, 1, 3, 0, 0.1, 0, 9999 }, // supply current unbalance
        { 270, 7, 4, 1, 3, 0, 1, 0, 999 }, // motor load
        { 271, 10001, 4, 1, 7, 0, 0.01, 0, 65535 }, // output frequency
        { 272, 10002, 4, 2, 7, 0, 0.01, 0, 30000 }, // frequency set-point
        { 273, 10004, 4, 1, 8, 0, 1, 0, 9999 }, // output voltage
        { 274, 10012, 4, 1, 8, 0, 1, 0, 9999 }, // DC bus voltage
        { 275, 10011, 4, 1, 9, 0, 0.1, 0, 65535 }, // drive output current
        { 276, 10008, 4, 1, 9, 0, 0.1, 0, 10000 }, // drive output phase current U
        { 277, 10009, 4, 1, 9, 0, 0.1, 0, 10000 }, // drive output phase current V
        { 278, 10010, 4, 1, 9, 0, 0.1, 0, 10000 }, // drive output phase current W
        { 279, 10013, 4, 1, 10, 1, 0.1, 0, 65535 }, // drive active power
        { 280, 10014, 4, 1, 11, 1, 0.1, 0, 65535 }, // drive apparent power
        { 281, 1161, 4, 1, 12, 1, 0.1, 0, 65535 }, // motor reactive power
        { 282, 1, 4, 1, 14, 0, 1, 0, 65535 }, // motor speed
        { 283, 10, 4, 1, 7, 0, 0.1, 0, 9999 }, // turbine rotation (backspin) frequency
        { 284, 12, 4, 1, 7, 0, 0.01, 0, 65535 }, // supply frequency
        { 285, 857, 4, 1, 9, 0, 0.1, 0, 65535 }, // supply phase current A
        { 286, 858, 4, 1, 9, 0, 0.1, 0, 65535 }, // supply phase current B
        { 287, 859, 4, 1, 9, 0, 0.1, 0, 65535 }, // supply phase current C
        { 288, 706, 4, 1, 8, 0, 1, 0, 9999 }, // supply phase voltage A
        { 289, 707, 4, 1, 8, 0, 1, 0, 9999 }, // supply phase voltage B
        { 290, 708, 4, 1, 8, 0, 1, 0, 9999 }, // supply phase voltage C
        { 291, 10246, 4, 1, 19, 0, 0.1, 0, 9999 }, // IGBT 1 temperature
        { 292, 10247, 4, 1, 19, 0, 0.1, 0, 9999 }, // control board temperature
        { 293, 819, 4, 1, 19, 0, 0.1, 0, 9999 }, // controller board temperature
        { 294, 860, 4, 1, 3, 0, 0.1, 0, 9999 }, // motor overload thermal state
        { 295, 861, 4, 1, 2, 0, 1, 0, 65535 }, // motor overload time to trip
        { 296, 531, 4, 1, 2, 0, 1, 0, 65535 }, // time left to start
        { 297, 528, 4, 1, 2, 4, 1, 0, 65535 }, // run time since last start
        { 298, 529, 4, 1, 2, 4, 1, 0, 65535 }, // stop time since last stop
        { 299, 632, 4, 1, 3, 0, 1, 0, 999 }, // transformer load
        { 300, 843, 4, 1, 0, 0, 1, 0, 65535 }, // drive alarm code
        { 301, 844, 4, 1, 0, 0, 1, 0, 65535 }, // drive warning code
        { 302, 1166, 4, 1, 0, 0, 0.001, 0, 9990 }, // station output power factor
        { 303, 20034, 4, 1, 10, 1, 0.1, 0, 65535 }, // supply active power
        { 304, 20036, 4, 1, 11, 1, 0.1, 0, 65535 }, // supply apparent power
        // 352..358: control
        { 352, 593, 4, 2, 0, 0, 1, 1, 1 }, // start command
        { 353, 592, 4, 2, 0, 0, 1, 1, 1 }, // stop command
        { 354, 774, 4, 2, 0, 0, 1, 1, 1 }, // block reset command
        { 355, 580, 4, 2, 0, 0, 1, 1, 247 }, // SCADA Modbus address
        { 356, 2087, 4, 2, 0, 0, 1, 0, 1 }, // SCADA link loss stop
        { 357, 2051, 4, 2, 0, 0, 1, 0, 2 }, // start/stop key lock
        { 358, 15, 4, 1, 0, 0, 1, 0, 2 }, // operating mode
        // 757..763: motor nameplate
        { 757, 10017, 4, 1, 9, 0, 0.1, 0, 65535 }, // motor rated current
        { 758, 10016, 4, 1, 8, 0, 1, 0, 9999 }, // motor rated voltage
        { 759, 10015, 4, 1, 32, 1, 0.1, 0, 65535 }, // motor rated power
        { 760, 10019, 4, 1, 7, 0, 0.1, 0, 9999 }, // motor rated frequency
        { 761, 10018, 4, 1, 14, 0, 1, 0, 65535 }, // motor rated speed
        { 762, 10020, 4, 1, 0, 0, 0.001, 0, 9990 }, // motor rated power factor
        { 763, 782, 4, 1, 0, 0, 1, 0, 1 }, // motor type
        // 764..766: station clock (date-time triplet, writable)
        { 764, 0, 12, 2, 0, 0, 1, 257, 3103 }, // clock: month, day
        { 765, 0, 12, 2, 0, 0, 1, 0, 6143 }, // clock: hour, year - 2000
        { 766, 0, 12, 2, 0, 0, 1, 0, 15163 }, // clock: second, minute
        // 767..787: drive, installation and pump
        { 767, 10025, 4, 2, 7, 0, 0.01, 0, 30000 }, // minimum frequency (motor low speed limit)
        { 768, 10026, 4, 2, 7, 0, 0.01, 0, 30000 }, // maximum frequency
        { 769, 773, 4, 2, 7, 0, 0.01, 0, 30000 }, // maximum working frequency
        { 770, 10151, 4, 2, 15, 0, 0.01, 0, 9999 }, // acceleration ramp
        { 771, 10152, 4, 2, 15, 0, 0.01, 0, 9999 }, // deceleration ramp
        { 772, 10228, 4, 1, 0, 0, 1, 0, 16000 }, // PWM switching frequency
        { 773, 10007, 4, 2, 0, 0, 1, 0, 1 }, // rotation direction
        { 774, 10006, 4, 1, 0, 0, 1, 0, 1 }, // motor control method
        { 775, 10355, 4, 2, 0, 0, 1, 0, 1 }, // drive stop type
        { 776, 685, 4, 1, 0, 0, 1, 0, 3 }, // drive type
        { 777, 32, 4, 1, 11, 1, 0.1, 0, 65535 }, // transformer rated power
        { 778, 33, 4, 1, 9, 0, 0.1, 0, 65535 }, // transformer rated current
        { 779, 38, 4, 1, 8, 0, 1, 0, 9999 }, // transformer tap voltage
        { 780, 35, 4, 1, 4, 0, 1, 0, 65535 }, // cable length
        { 781, 720, 4, 1, 0, 0, 1, 0, 65535 }, // supply voltage (transformer primary)
        { 782, 721, 4, 1, 8, 0, 1, 0, 9999 }, // maximum working voltage
        { 783, 1221, 4, 1, 8, 0, 1, 0, 9999 }, // station rated voltage
        { 784, 884, 4, 1, 0, 0, 1, 0, 65535 }, // station rated current
        { 785, 40, 4, 2, 23, 0, 0.1, 0, 65535 }, // pump rated flow
        { 786, 41, 4, 2, 4, 0, 1, 0, 65535 }, // pump head
        { 787, 42, 4, 2, 4, 0, 1, 0, 65535 }, // pump setting depth
        // 788..811: supply protections
        { 788, 43, 4, 2, 0, 0, 1, 0, 3 }, // overvoltage protection mode
        { 789, 45, 4, 2, 2, 0, 1, 0, 65535 }, // overvoltage protection activation delay
        { 790, 46, 4, 2, 2, 0, 1, 0, 65535 }, // overvoltage protection trip delay
        { 791, 47, 4, 2, 2, 0, 1, 0, 65535 }, // overvoltage protection restart delay
        { 792, 48, 4, 2, 0, 0, 1, 0, 99 }, // overvoltage protection restart count limit
        { 793, 49, 4, 2, 2, 4, 1, 0, 65535 }, // overvoltage protection restart count reset period
        { 794, 50, 4, 2, 3, 0, 0.1, 0, 9999 }, // overvoltage protection trip set-point
        { 795, 58, 4, 2, 0, 0, 1, 0, 3 }, // undervoltage protection mode
        { 796, 60, 4, 2, 2, 0, 1, 0, 65535 }, // undervoltage protection activation delay
        { 797, 61, 4, 2, 2, 0, 1, 0, 65535 }, // undervoltage protection trip delay
        { 798, 62, 4, 2, 2, 0, 1, 0, 65535 }, // undervoltage protection restart delay
        { 799, 63, 4, 2, 0, 0, 1, 0, 99 }, // undervoltage protection restart count limit
        { 800, 64, 4, 2, 2, 4, 1, 0, 65535 }, // undervoltage protection restart count reset period
        { 801, 65, 4, 2, 3, 0, 0.1, 0, 9999 }, // undervoltage protection trip set-point
        { 802, 73, 4, 2, 0, 0, 1, 0, 3 }, // supply voltage unbalance protection mode
        { 803, 75, 4, 2, 2, 0, 1, 0, 65535 }, // supply voltage unbalance protection activation delay
        { 804, 76, 4, 2, 2, 0, 1, 0, 65535 }, // supply voltage unbalance protection trip delay
        { 805, 77, 4, 2, 2, 0, 1, 0, 65535 }, // supply voltage unbalance protection restart delay
        { 806, 78, 4, 2, 0, 0, 1, 0, 99 }, // supply voltage unbalance protection restart count limit
        { 807, 79, 4, 2, 2, 4, 1, 0, 65535 }, // supply voltage unbalance protection restart count reset period
        { 808, 80, 4, 2, 3, 0, 0.1, 0, 9999 }, // supply voltage unbalance protection trip set-point
        { 809, 103, 4, 2, 0, 0, 1, 0, 3 }, // phase rotation protection mode
        { 810, 110, 4, 2, 0, 0, 1, 0, 1 }, // phase rotation order
        { 811, 1476, 4, 2, 0, 0, 1, 0, 3 }, // supply power-off protection mode
        // 812..824: analog input 1
        { 812, 0, 4, 2, 0, 0, 1, 0, 11 }, // analog input 1 measured quantity, protocol code
        { 813, 1105, 4, 2, 0, 0, 1, 0, 3 }, // analog input 1 signal type
        { 814, 268, 4, 2, 0, 0, 1, 0, 3 }, // analog input 1 protection mode
        { 815, 2113, 4, 2, 0, 0, 1, 0, 3 }, // analog input 1 minimum protection mode
        { 816, 1186, 4, 2, 0, 0, 1, 0, 3 }, // analog input 1 maximum protection mode
        { 817, 270, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 1 protection activation delay
        { 818, 271, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 1 protection trip delay
        { 819, 272, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 1 protection restart delay
        { 820, 273, 4, 2, 0, 0, 1, 0, 99 }, // analog input 1 protection restart count limit
        { 821, 274, 4, 2, 2, 4, 1, 0, 65535 }, // analog input 1 protection restart count reset period
        { 822, 275, 4, 2, 0, 0, 0.1, 0, 65535 }, // analog input 1 protection minimum set-point
        { 823, 1507, 4, 2, 0, 0, 1, 0, 1 }, // analog input 1 protection restart permission
        { 824, 845, 4, 2, 0, 0, 1, 0, 1 }, // analog input 1 alarm type (min or max)
        // 825..865: motor and station protections
        { 825, 118, 4, 2, 0, 0, 1, 0, 3 }, // motor overload protection mode
        { 826, 120, 4, 2, 2, 0, 1, 0, 65535 }, // motor overload protection activation delay
        { 827, 121, 4, 2, 2, 0, 1, 0, 65535 }, // motor overload protection trip delay
        { 828, 122, 4, 2, 2, 0, 1, 0, 65535 }, // motor overload protection restart delay
        { 829, 123, 4, 2, 0, 0, 1, 0, 99 }, // motor overload protection restart count limit
        { 830, 124, 4, 2, 2, 4, 1, 0, 65535 }, // motor overload protection restart count reset period
        { 831, 125, 4, 2, 3, 0, 1, 0, 999 }, // motor overload protection trip set-point
        { 832, 133, 4, 2, 0, 0, 1, 0, 3 }, // motor underload protection mode
        { 833, 135, 4, 2, 2, 0, 1, 0, 65535 }, // motor underload protection activation delay
        { 834, 136, 4, 2, 2, 0, 1, 0, 65535 }, // motor underload protection trip delay
        { 835, 137, 4, 2, 2, 0, 1, 0, 65535 }, // motor underload protection restart delay
        { 836, 138, 4, 2, 0, 0, 1, 0, 99 }, // motor underload protection restart count limit
        { 837, 139, 4, 2, 2, 4, 1, 0, 65535 }, // motor underload protection restart count reset period
        { 838, 140, 4, 2, 3, 0, 1, 0, 999 }, // motor underload protection trip set-point
        { 839, 637, 4, 2, 3, 0, 1, 0, 999 }, // motor underload restart set-point
        { 840, 670, 4, 2, 0, 0, 1, 0, 1 }, // motor underload restart by load
        { 841, 1652, 4, 2, 0, 0, 1, 0, 1 }, // motor underload restart by time
        { 842, 163, 4, 2, 0, 0, 1, 0, 3 }, // motor current unbalance protection mode
        { 843, 165, 4, 2, 2, 0, 1, 0, 65535 }, // motor current unbalance protection activation delay
        { 844, 166, 4, 2, 2, 0, 1, 0, 65535 }, // motor current unbalance protection trip delay
        { 845, 167, 4, 2, 2, 0, 1, 0, 65535 }, // motor current unbalance protection restart delay
        { 846, 168, 4, 2, 0, 0, 1, 0, 99 }, // motor current unbalance protection restart count limit
        { 847, 169, 4, 2, 2, 4, 1, 0, 65535 }, // motor current unbalance protection restart count reset period
        { 848, 170, 4, 2, 3, 0, 0.1, 0, 9999 }, // motor current unbalance protection trip set-point
        { 849, 148, 4, 2, 0, 0, 1, 0, 3 }, // motor current limit protection mode
        { 850, 155, 4, 2, 3, 0, 1, 0, 999 }, // motor current limit protection trip set-point
        { 851, 178, 4, 2, 0, 0, 1, 0, 3 }, // turbine rotation protection mode
        { 852, 185, 4, 2, 7, 0, 0.1, 0, 9999 }, // turbine rotation protection trip set-point
        { 853, 1214, 4, 2, 2, 0, 1, 0, 65535 }, // turbine rotation check time before start
        { 854, 238, 4, 2, 0, 0, 1, 0, 3 }, // insulation resistance protection mode
        { 855, 245, 4, 2, 16, 1, 1, 0, 65535 }, // insulation resistance protection trip set-point
        { 856, 247, 4, 2, 0, 0, 1, 0, 5 }, // insulation resistance measurement source
        { 857, 1130, 4, 2, 0, 0, 1, 0, 1 }, // insulation resistance measurement while stopped
        { 858, 2155, 4, 2, 2, 4, 1, 0, 65535 }, // insulation resistance measurement period
        { 859, 514, 4, 2, 0, 0, 0.001, 0, 9999 }, // insulation resistance correction factor
        { 860, 1032, 4, 2, 16, 1, 1, 0, 65535 }, // insulation resistance calibration shift
        { 861, 388, 4, 2, 0, 0, 1, 0, 3 }, // number of starts protection mode
        { 862, 395, 4, 2, 0, 0, 1, 0, 99 }, // maximum number of starts
        { 863, 397, 4, 2, 2, 4, 1, 0, 65535 }, // number of starts counting period
        { 864, 402, 4, 2, 0, 0, 1, 0, 3 }, // station door protection mode
        { 865, 10540, 4, 2, 0, 0, 1, 0, 2 }, // station door protection action
        // 866..870: jogging start
        { 866, 0, 4, 2, 0, 0, 1, 0, 1 }, // jogging start (0 off, 1 on)
        { 867, 675, 4, 2, 7, 0, 0.01, 0, 65535 }, // jogging frequency
        { 868, 676, 4, 2, 2, 2, 1, 0, 65535 }, // jogging pulse time
        { 869, 677, 4, 2, 2, 2, 1, 0, 65535 }, // jogging pause time
        { 870, 678, 4, 2, 0, 0, 1, 0, 65535 }, // jogging pulse count
        // 871..878: swing start
        { 871, 0, 4, 2, 0, 0, 1, 0, 1 }, // swing start (0 off, 1 on)
        { 872, 682, 4, 2, 7, 0, 0.01, 0, 65535 }, // swing start frequency
        { 873, 683, 4, 2, 0, 0, 1, 0, 65535 }, // swing start swing count
        { 874, 684, 4, 2, 3, 0, 0.1, 0, 9999 }, // swing start amplitude
        { 875, 1419, 4, 2, 7, 0, 0.01, 0, 65535 }, // swing start frequency step
        { 876, 1423, 4, 2, 15, 0, 0.01, 0, 9999 }, // swing start ramp up
        { 877, 1424, 4, 2, 15, 0, 0.01, 0, 9999 }, // swing start ramp down
        { 878, 1425, 4, 2, 2, 2, 1, 0, 65535 }, // swing start period
        // 879..889: analog input 2
        { 879, 0, 4, 2, 0, 0, 1, 0, 11 }, // analog input 2 measured quantity, protocol code
        { 880, 1106, 4, 2, 0, 0, 1, 0, 3 }, // analog input 2 signal type
        { 881, 283, 4, 2, 0, 0, 1, 0, 3 }, // analog input 2 protection mode
        { 882, 2114, 4, 2, 0, 0, 1, 0, 3 }, // analog input 2 minimum protection mode
        { 883, 1192, 4, 2, 0, 0, 1, 0, 3 }, // analog input 2 maximum protection mode
        { 884, 285, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 2 protection activation delay
        { 885, 286, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 2 protection trip delay
        { 886, 287, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 2 protection restart delay
        { 887, 288, 4, 2, 0, 0, 1, 0, 99 }, // analog input 2 protection restart count limit
        { 888, 289, 4, 2, 2, 4, 1, 0, 65535 }, // analog input 2 protection restart count reset period
        { 889, 290, 4, 2, 0, 0, 0.1, 0, 65535 }, // analog input 2 protection minimum set-point
        // 890..899: parameter maintenance
        { 890, 0, 4, 2, 0, 0, 1, 0, 1 }, // parameter maintenance (0 off, 1 on)
        { 891, 475, 4, 2, 0, 0, 1, 0, 9 }, // maintained quantity
        { 892, 476, 4, 2, 0, 0, 1, 0, 1 }, // maintenance dependence (direct or inverse)
        { 893, 478, 4, 2, 0, 0, 0.1, 0, 65535 }, // maintenance set-point
        { 894, 479, 4, 2, 0, 0, 0.001, 0, 65535 }, // maintenance proportional gain
        { 895, 480, 4, 2, 2, 0, 1, 0, 65535 }, // maintenance integral time
        { 896, 481, 4, 2, 7, 0, 0.01, 0, 65535 }, // maintenance frequency step
        { 897, 482, 4, 2, 2, 0, 1, 0, 65535 }, // maintenance control period
        { 898, 690, 4, 2, 7, 0, 0.01, 0, 65535 }, // maintenance maximum frequency
        { 899, 1683, 4, 2, 0, 0, 1, 0, 1 }, // maintenance or following
        // 900..950: downhole protections
        { 900, 208, 4, 2, 0, 0, 1, 0, 3 }, // pump intake pressure protection mode
        { 901, 210, 4, 2, 2, 0, 1, 0, 65535 }, // pump intake pressure protection activation delay
        { 902, 211, 4, 2, 2, 0, 1, 0, 65535 }, // pump intake pressure protection trip delay
        { 903, 212, 4, 2, 2, 0, 1, 0, 65535 }, // pump intake pressure protection restart delay
        { 904, 213, 4, 2, 0, 0, 1, 0, 99 }, // pump intake pressure protection restart count limit
        { 905, 214, 4, 2, 2, 4, 1, 0, 65535 }, // pump intake pressure protection restart count reset period
        { 906, 215, 4, 2, 18, 0, 0.01, 0, 65535 }, // pump intake pressure protection trip set-point
        { 907, 216, 4, 2, 18, 0, 0.01, 0, 65535 }, // pump intake pressure restart set-point
        { 908, 2083, 4, 2, 18, 0, 0.01, 0, 65535 }, // pump intake pressure critical maximum
        { 909, 2084, 4, 2, 0, 0, 1, 0, 1 }, // pump intake pressure limit type (Pmin or critical Pmax)
        { 910, 223, 4, 2, 0, 0, 1, 0, 3 }, // motor temperature protection mode
        { 911, 225, 4, 2, 2, 0, 1, 0, 65535 }, // motor temperature protection activation delay
        { 912, 226, 4, 2, 2, 0, 1, 0, 65535 }, // motor temperature protection trip delay
        { 913, 227, 4, 2, 2, 0, 1, 0, 65535 }, // motor temperature protection restart delay
        { 914, 228, 4, 2, 0, 0, 1, 0, 99 }, // motor temperature protection restart count limit
        { 915, 229, 4, 2, 2, 4, 1, 0, 65535 }, // motor temperature protection restart count reset period
        { 916, 230, 4, 2, 19, 0, 0.1, 0, 9999 }, // motor temperature protection trip set-point
        { 917, 231, 4, 2, 19, 0, 0.1, 0, 9999 }, // motor temperature restart set-point
        { 918, 1215, 4, 1, 0, 0, 1, 0, 2 }, // motor temperature sensor selection
        { 919, 253, 4, 2, 0, 0, 1, 0, 3 }, // motor vibration protection mode
        { 920, 255, 4, 2, 2, 0, 1, 0, 65535 }, // motor vibration protection activation delay
        { 921, 256, 4, 2, 2, 0, 1, 0, 65535 }, // motor vibration protection trip delay
        { 922, 257, 4, 2, 2, 0, 1, 0, 65535 }, // motor vibration protection restart delay
        { 923, 258, 4, 2, 0, 0, 1, 0, 99 }, // motor vibration protection restart count limit
        { 924, 259, 4, 2, 2, 4, 1, 0, 65535 }, // motor vibration protection restart count reset period
        { 925, 260, 4, 2, 20, 0, 0.01, 0, 9999 }, // motor vibration protection trip set-point
        { 926, 918, 4, 2, 0, 0, 1, 0, 3 }, // minimum flow protection mode
        { 927, 920, 4, 2, 2, 0, 1, 0, 65535 }, // minimum flow protection activation delay
        { 928, 921, 4, 2, 2, 0, 1, 0, 65535 }, // minimum flow protection trip delay
        { 929, 922, 4, 2, 2, 0, 1, 0, 65535 }, // minimum flow protection restart delay
        { 930, 923, 4, 2, 0, 0, 1, 0, 99 }, // minimum flow protection restart count limit
        { 931, 924, 4, 2, 2, 4, 1, 0, 65535 }, // minimum flow protection restart count reset period
        { 932, 925, 4, 2, 23, 0, 0.1, 0, 65535 }, // minimum flow protection trip set-point
        { 933, 936, 4, 2, 0, 0, 1, 0, 3 }, // pump discharge pressure protection mode
        { 934, 938, 4, 2, 2, 0, 1, 0, 65535 }, // pump discharge pressure protection activation delay
        { 935, 939, 4, 2, 2, 0, 1, 0, 65535 }, // pump discharge pressure protection trip delay
        { 936, 940, 4, 2, 2, 0, 1, 0, 65535 }, // pump discharge pressure protection restart delay
        { 937, 941, 4, 2, 0, 0, 1, 0, 99 }, // pump discharge pressure protection restart count limit
        { 938, 942, 4, 2, 2, 4, 1, 0, 65535 }, // pump discharge pressure protection restart count reset period
        { 939, 943, 4, 2, 18, 0, 0.01, 0, 65535 }, // pump discharge pressure protection trip set-point
        { 940, 944, 4, 2, 18, 0, 0.01, 0, 65535 }, // pump discharge pressure restart set-point
        { 941, 193, 4, 2, 0, 0, 1, 0, 3 }, // PM motor out of sync protection mode
        { 942, 195, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection activation delay
        { 943, 196, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection trip delay
        { 944, 197, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection restart delay
        { 945, 198, 4, 2, 0, 0, 1, 0, 99 }, // PM motor out of sync protection restart count limit
        { 946, 199, 4, 2, 2, 4, 1, 0, 65535 }, // PM motor out of sync protection restart count reset period
        { 947, 200, 4, 2, 3, 0, 1, 0, 999 }, // PM motor out of sync protection trip set-point
        { 948, 201, 4, 2, 2, 2, 1, 0, 65535 }, // PM motor out of sync detection time
        { 949, 1212, 4, 2, 13, 0, 0.1, 0, 9999 }, // PM motor out of sync angle set-point
        { 950, 1217, 4, 2, 0, 0, 1, 0, 1 }, // PM motor out of sync detection by angle
        // 951..958: gas pumping
        { 951, 0, 4, 2, 0, 0, 1, 0, 1 }, // gas pumping (0 off, 1 on)
        { 952, 500, 4, 2, 7, 0, 0.01, 0, 65535 }, // gas pumping frequency F1
        { 953, 501, 4, 2, 7, 0, 0.01, 0, 65535 }, // gas pumping frequency F2
        { 954, 502, 4, 2, 2, 0, 1, 0, 65535 }, // gas pumping time at F2
        { 955, 1113, 4, 2, 2, 0, 1, 0, 65535 }, // gas pumping pause time
        { 956, 1114, 4, 2, 2, 0, 1, 0, 65535 }, // gas pumping time at F1
        { 957, 1115, 4, 2, 15, 0, 0.01, 0, 9999 }, // gas pumping ramp
        { 958, 1121, 4, 2, 9, 0, 0.1, 0, 65535 }, // gas pumping current set-point
        // 959..968: start modes
        { 959, 0, 4, 2, 0, 0, 1, 0, 1 }, // start with synchronisation (0 off, 1 on)
        { 960, 0, 4, 2, 0, 0, 1, 0, 1 }, // flying start (0 off, 1 on)
        { 961, 0, 4, 2, 0, 0, 1, 0, 1 }, // resonance frequency skipping (0 off, 1 on)
        { 962, 1022, 4, 2, 7, 0, 0.01, 0, 65535 }, // synchronisation frequency
        { 963, 1023, 4, 2, 2, 2, 1, 0, 65535 }, // synchronisation time
        { 964, 1034, 4, 2, 7, 0, 0.01, 0, 65535 }, // flying start search frequency
        { 965, 1035, 4, 2, 9, 0, 0.1, 0, 65535 }, // flying start search current
        { 966, 1014, 4, 2, 7, 0, 0.01, 0, 65535 }, // resonance band lower frequency
        { 967, 1015, 4, 2, 7, 0, 0.01, 0, 65535 }, // resonance band upper frequency
        { 968, 1016, 4, 2, 15, 0, 0.01, 0, 9999 }, // resonance band ramp
        // 969..986: periodic mode, delayed and soft start, current limit
        { 969, 0, 4, 2, 0, 0, 1, 0, 1 }, // periodic mode (0 off, 1 on)
        { 970, 449, 4, 2, 2, 4, 1, 0, 65535 }, // periodic mode run time
        { 971, 450, 4, 2, 2, 4, 1, 0, 65535 }, // periodic mode pause time
        { 972, 452, 4, 1, 2, 0, 1, 0, 65535 }, // periodic mode time left to stop
        { 973, 454, 4, 1, 2, 0, 1, 0, 65535 }, // periodic mode time left to start
        { 974, 448, 4, 1, 0, 0, 1, 0, 1 }, // periodic mode running
        { 975, 914, 4, 2, 2, 4, 1, 0, 65535 }, // delayed start time
        { 976, 669, 4, 2, 0, 0, 1, 0, 1 }, // guaranteed start
        { 977, 878, 4, 2, 2, 4, 1, 0, 65535 }, // guaranteed start time
        { 978, 464, 4, 2, 0, 0, 1, 0, 3 }, // soft frequency change mode (start-up)
        { 979, 465, 4, 2, 7, 0, 0.01, 0, 65535 }, // soft frequency change target frequency
        { 980, 466, 4, 2, 15, 0, 0.001, 0, 65535 }, // soft frequency change ramp
        { 981, 2080, 4, 2, 7, 0, 0.01, 0, 65535 }, // soft frequency change start frequency
        { 982, 2082, 4, 2, 2, 0, 1, 0, 65535 }, // soft frequency change step time
        { 983, 672, 4, 2, 2, 4, 1, 0, 65535 }, // soft frequency change hold time
        { 984, 503, 4, 2, 0, 0, 1, 0, 3 }, // current limit mode
        { 985, 504, 4, 2, 9, 0, 0.1, 0, 65535 }, // current limit set-point
        { 986, 506, 4, 2, 15, 0, 0.01, 0, 9999 }, // current limit frequency reduction rate
        // 987..996: frequency alternation
        { 987, 0, 4, 2, 0, 0, 1, 0, 1 }, // frequency alternation (0 off, 1 on)
        { 988, 456, 4, 2, 7, 0, 0.01, 0, 65535 }, // frequency alternation frequency F1
        { 989, 457, 4, 2, 2, 4, 1, 0, 65535 }, // frequency alternation time at F1
        { 990, 458, 4, 2, 15, 0, 0.01, 0, 9999 }, // frequency alternation ramp to F1
        { 991, 459, 4, 2, 15, 0, 0.01, 0, 9999 }, // frequency alternation ramp to F2
        { 992, 460, 4, 2, 7, 0, 0.01, 0, 65535 }, // frequency alternation frequency F2
        { 993, 461, 4, 2, 2, 4, 1, 0, 65535 }, // frequency alternation time at F2
        { 994, 462, 4, 2, 2, 0, 1, 0, 65535 }, // frequency alternation transition delay
        { 995, 463, 4, 2, 0, 0, 1, 0, 65535 }, // frequency alternation cycle count
        { 996, 687, 4, 1, 0, 0, 1, 0, 1 }, // frequency alternation current stage (F1 or F2)
        // 997..1025: digital inputs 1..4
        { 997, 800, 4, 2, 0, 0, 1, 0, 1 }, // digital input 1 type
        { 998, 801, 4, 2, 0, 0, 1, 0, 1 }, // digital input 2 type
        { 999, 802, 4, 2, 0, 0, 1, 0, 1 }, // digital input 3 type
        { 1000, 803, 4, 2, 0, 0, 1, 0, 1 }, // digital input 4 type
        { 1001, 804, 4, 2, 0, 0, 1, 0, 7 }, // digital input 1 action
        { 1002, 805, 4, 2, 0, 0, 1, 0, 7 }, // digital input 2 action
        { 1003, 806, 4, 2, 0, 0, 1, 0, 7 }, // digital input 3 action
        { 1004, 807, 4, 2, 0, 0, 1, 0, 7 }, // digital input 4 action
        { 1005, 328, 4, 2, 0, 0, 1, 0, 3 }, // digital input 1 protection mode
        { 1006, 330, 4, 2, 2, 0, 1, 0, 65535 }, // digital input 1 protection activation delay
        { 1007, 331, 4, 2, 2, 0, 1, 0, 65535 }, // digital input 1 protection trip delay
        { 1008, 332, 4, 2, 2, 0, 1, 0, 65535 }, // digital input 1 protection restart delay
        { 1009, 333, 4, 2, 0, 0, 1, 0, 99 }, // digital input 1 protection restart count limit
        { 1010, 343, 4, 2, 0, 0, 1, 0, 3 }, // digital input 2 protection mode
        { 1011, 345, 4, 2, 2, 0, 1, 0, 65535 }, // digital input 2 protection activation delay
        { 1012, 346, 4, 2, 2, 0, 1, 0, 65535 }, // digital input 2 protection trip delay
        { 1013, 347, 4, 2, 2, 0, 1, 0, 65535 }, // digital input 2 protection restart delay
        { 1014, 348, 4, 2, 0, 0, 1, 0, 99 }, // digital input 2 protection restart count limit
        { 1015, 358, 4, 2, 0, 0, 1, 0, 3 }, // digital input 3 protection mode
        { 1016, 360, 4, 2, 2, 0, 1, 0, 65535 }, // digital input 3 protection activation delay
        { 1017, 361, 4, 2, 2, 0, 1, 0, 65535 }, // digital input 3 protection trip delay
        { 1018, 362, 4, 2, 2, 0, 1, 0, 65535 }, // digital input 3 protection restart delay
        { 1019, 363, 4, 2, 0, 0, 1, 0, 99 }, // digital input 3 protection restart count limit
        { 1020, 373, 4, 2, 0, 0, 1, 0, 3 }, // digital input 4 protection mode
        { 1021, 375, 4, 2, 2, 0, 1, 0, 65535 }, // digital input 4 protection activation delay
        { 1022, 376, 4, 2, 2, 0, 1, 0, 65535 }, // digital input 4 protection trip delay
        { 1023, 377, 4, 2, 2, 0, 1, 0, 65535 }, // digital input 4 protection restart delay
        { 1024, 378, 4, 2, 0, 0, 1, 0, 99 }, // digital input 4 protection restart count limit
        { 1025, 10457, 4, 2, 2, 0, 1, 0, 65535 }, // drive restart delay after trip
        // 1026..1033: jarring
        { 1026, 0, 4, 2, 0, 0, 1, 0, 1 }, // jarring (0 off, 1 on)
        { 1027, 484, 4, 2, 7, 0, 0.01, 0, 65535 }, // jarring frequency F1
        { 1028, 485, 4, 2, 7, 0, 0.01, 0, 65535 }, // jarring frequency F2
        { 1029, 486, 4, 2, 0, 0, 1, 0, 65535 }, // jarring cycle count
        { 1030, 487, 4, 2, 2, 0, 1, 0, 65535 }, // jarring time at F1
        { 1031, 488, 4, 2, 2, 0, 1, 0, 65535 }, // jarring time at F2
        { 1032, 727, 4, 2, 15, 0, 0.01, 0, 9999 }, // jarring ramp
        { 1033, 873, 4, 1, 0, 0, 1, 0, 3 }, // jarring state
        // 1034..1073: voltage optimisation, outputs, logs and identification
        { 1034, 494, 4, 2, 0, 0, 1, 0, 3 }, // voltage optimisation mode
        { 1035, 495, 4, 2, 3, 0, 0.1, 0, 9999 }, // voltage optimisation step
        { 1036, 496, 4, 2, 2, 0, 1, 0, 65535 }, // voltage optimisation period
        { 1037, 497, 4, 2, 3, 0, 0.1, 0, 9999 }, // voltage optimisation lower limit
        { 1038, 498, 4, 2, 3, 0, 0.1, 0, 9999 }, // voltage optimisation upper limit
        { 1039, 961, 4, 1, 0, 0, 1, 0, 3 }, // voltage optimisation state
        { 1040, 962, 4, 2, 0, 0, 1, 0, 10 }, // relay output 1 action
        { 1041, 963, 4, 2, 0, 0, 1, 0, 10 }, // relay output 2 action
        { 1042, 964, 4, 2, 0, 0, 1, 0, 10 }, // relay output 3 action
        { 1043, 965, 4, 2, 0, 0, 1, 0, 10 }, // relay output 4 action
        { 1044, 1750, 4, 2, 2, 0, 1, 0, 65535 }, // relay output 1 delay
        { 1045, 1751, 4, 2, 2, 0, 1, 0, 65535 }, // relay output 2 delay
        { 1046, 1752, 4, 2, 2, 0, 1, 0, 65535 }, // relay output 3 delay
        { 1047, 1753, 4, 2, 2, 0, 1, 0, 65535 }, // relay output 4 delay
        { 1048, 1615, 4, 2, 0, 0, 1, 0, 2 }, // analog output 1 type
        { 1049, 1616, 4, 2, 0, 0, 1, 0, 2 }, // analog output 2 type
        { 1050, 1617, 4, 2, 0, 0, 1, 0, 2 }, // analog output 3 type
        { 1051, 1618, 4, 2, 0, 0, 1, 0, 2 }, // analog output 4 type
        { 1052, 1625, 4, 1, 0, 0, 1, 0, 65535 }, // analog output 1 source parameter
        { 1053, 1626, 4, 1, 0, 0, 1, 0, 65535 }, // analog output 2 source parameter
        { 1054, 1627, 4, 1, 0, 0, 1, 0, 65535 }, // analog output 3 source parameter
        { 1055, 1628, 4, 1, 0, 0, 1, 0, 65535 }, // analog output 4 source parameter
        { 1056, 28, 4, 2, 2, 0, 1, 0, 65535 }, // log recording period while running
        { 1057, 1480, 4, 2, 2, 0, 1, 0, 65535 }, // log recording period while stopped
        { 1058, 30, 4, 2, 2, 0, 1, 0, 65535 }, // downhole sensor log recording period
        { 1059, 29, 4, 2, 2, 2, 1, 0, 65535 }, // emergency log recording period
        { 1060, 515, 4, 2, 0, 0, 1, 0, 65535 }, // oil field number
        { 1061, 516, 4, 2, 0, 0, 1, 0, 65535 }, // well pad number
        { 1062, 517, 4, 2, 0, 0, 1, 0, 65535 }, // well number
        { 1063, 1330, 4, 1, 0, 0, 1, 0, 4 }, // oil company
        { 1064, 864, 4, 1, 0, 0, 1, 0, 255 }, // panel IP address byte 1
        { 1065, 865, 4, 1, 0, 0, 1, 0, 255 }, // panel IP address byte 2
        { 1066, 866, 4, 1, 0, 0, 1, 0, 255 }, // panel IP address byte 3
        { 1067, 867, 4, 1, 0, 0, 1, 0, 255 }, // panel IP address byte 4
        { 1068, 868, 4, 1, 0, 0, 1, 0, 255 }, // panel subnet mask byte 1
        { 1069, 869, 4, 1, 0, 0, 1, 0, 255 }, // panel subnet mask byte 2
        { 1070, 870, 4, 1, 0, 0, 1, 0, 255 }, // panel subnet mask byte 3
        { 1071, 871, 4, 1, 0, 0, 1, 0, 255 }, // panel subnet mask byte 4
        { 1072, 1353, 4, 2, 0, 0, 1, 0, 1 }, // NTP time synchronisation
        { 1073, 541, 4, 1, 0, 0, 0.01, 0, 9999 }, // software version
        // 1793..1802: counters
        { 1793, 518, 4, 1, 2, 6, 1, 0, 65535 }, // total run time
        { 1794, 519, 4, 1, 2, 6, 1, 0, 65535 }, // total stop time
        { 1795, 520, 4, 1, 0, 0, 1, 0, 65535 }, // number of starts
        { 1796, 521, 4, 1, 0, 0, 1, 0, 65535 }, // number of stops
        { 1797, 522, 4, 1, 0, 0, 1, 0, 65535 }, // number of protection trips
        { 1798, 523, 4, 1, 0, 0, 1, 0, 65535 }, // number of automatic restarts
        { 1799, 524, 4, 1, 2, 6, 1, 0, 65535 }, // run time since last reset
        { 1800, 525, 4, 1, 0, 0, 1, 0, 65535 }, // number of starts since last reset
        { 1801, 530, 4, 1, 0, 0, 1, 0, 65535 }, // number of starts today
        { 1802, 20028, 4, 1, 25, 0, 1, 0, 65535 }, // active energy consumed today
        // 1824..1847: dates (date-time triplets) and the last start and stop
        { 1824, 0, 12, 1, 0, 0, 1, 0, 65535 }, // last start: month, day
        { 1825, 0, 12, 1, 0, 0, 1, 0, 65535 }, // last start: hour, year - 2000
        { 1826, 0, 12, 1, 0, 0, 1, 0, 65535 }, // last start: second, minute
        { 1827, 0, 12, 1, 0, 0, 1, 0, 65535 }, // last stop: month, day
        { 1828, 0, 12, 1, 0, 0, 1, 0, 65535 }, // last stop: hour, year - 2000
        { 1829, 0, 12, 1, 0, 0, 1, 0, 65535 }, // last stop: second, minute
        { 1830, 0, 12, 1, 0, 0, 1, 0, 65535 }, // commissioning date: month, day
        { 1831, 0, 12, 1, 0, 0, 1, 0, 65535 }, // commissioning date: hour, year - 2000
        { 1832, 0, 12, 1, 0, 0, 1, 0, 65535 }, // commissioning date: second, minute
        { 1833, 0, 12, 1, 0, 0, 1, 0, 65535 }, // manufacture date: month, day
        { 1834, 0, 12, 1, 0, 0, 1, 0, 65535 }, // manufacture date: hour, year - 2000
        { 1835, 0, 12, 1, 0, 0, 1, 0, 65535 }, // manufacture date: second, minute
        { 1836, 0, 12, 1, 0, 0, 1, 0, 65535 }, // controller software build date: month, day
        { 1837, 0, 12, 1, 0, 0, 1, 0, 65535 }, // controller software build date: hour, year - 2000
        { 1838, 0, 12, 1, 0, 0, 1, 0, 65535 }, // controller software build date: second, minute
        { 1839, 0, 12, 1, 0, 0, 1, 0, 65535 }, // panel software build date: month, day
        { 1840, 0, 12, 1, 0, 0, 1, 0, 65535 }, // panel software build date: hour, year - 2000
        { 1841, 0, 12, 1, 0, 0, 1, 0, 65535 }, // panel software build date: second, minute
        { 1842, 533, 4, 1, 0, 0, 1, 0, 65535 }, // reason of last start
        { 1843, 535, 4, 1, 0, 0, 1, 0, 65535 }, // reason of last stop
        { 1844, 536, 4, 1, 9, 0, 0.1, 0, 65535 }, // last stop motor current
        { 1845, 537, 4, 1, 7, 0, 0.01, 0, 65535 }, // last stop frequency
        { 1846, 526, 4, 1, 2, 4, 1, 0, 65535 }, // last run duration
        { 1847, 527, 4, 1, 2, 4, 1, 0, 65535 }, // last stop duration
        // 2300..2365: downhole sensors, analog values, output and drive measurements
        { 2300, 15001, 4, 1, 16, 1, 1, 0, 65535 }, // downhole insulation resistance
        { 2301, 15002, 4, 1, 18, 0, 0.01, 0, 65535 }, // pump intake pressure
        { 2302, 15003, 4, 1, 19, 0, 0.1, 0, 9999 }, // motor winding temperature
        { 2303, 15004, 4, 1, 19, 0, 0.1, 0, 9999 }, // pump intake fluid temperature
        { 2304, 15007, 4, 1, 20, 0, 0.01, 0, 9999 }, // motor vibration X
        { 2305, 15008, 4, 1, 20, 0, 0.01, 0, 9999 }, // motor vibration Y
        { 2306, 15009, 4, 1, 20, 0, 0.01, 0, 9999 }, // motor vibration Z
        { 2307, 15010, 4, 1, 23, 0, 0.1, 0, 65535 }, // pump discharge flow
        { 2308, 15011, 4, 1, 18, 0, 0.01, 0, 65535 }, // pump discharge pressure
        { 2309, 15048, 4, 1, 19, 0, 0.1, 0, 9999 }, // motor oil temperature (second sensor)
        { 2310, 15051, 4, 1, 19, 0, 0.1, 0, 9999 }, // pump discharge temperature
        { 2311, 15059, 4, 1, 21, 1, 0.1, 0, 9999 }, // motor vibration speed
        { 2312, 0, 12, 1, 0, 0, 1, 0, 65535 }, // downhole sensor status word
        { 2313, 39, 4, 1, 0, 0, 1, 0, 25 }, // downhole sensor system type
        { 2314, 838, 4, 1, 0, 0, 0.1, 0, 65535 }, // analog input 1 value
        { 2315, 839, 4, 1, 0, 0, 0.1, 0, 65535 }, // analog input 2 value
        { 2316, 840, 4, 1, 0, 0, 0.1, 0, 65535 }, // analog input 3 value
        { 2317, 841, 4, 1, 0, 0, 0.1, 0, 65535 }, // analog input 4 value
        { 2318, 1619, 4, 1, 9, 1, 0.01, 0, 9999 }, // analog output 1 value
        { 2319, 1620, 4, 1, 9, 1, 0.01, 0, 9999 }, // analog output 2 value
        { 2320, 1621, 4, 1, 9, 1, 0.01, 0, 9999 }, // analog output 3 value
        { 2321, 1622, 4, 1, 9, 1, 0.01, 0, 9999 }, // analog output 4 value
        { 2322, 1144, 4, 1, 9, 0, 0.1, 0, 65535 }, // station output current A
        { 2323, 1145, 4, 1, 9, 0, 0.1, 0, 65535 }, // station output current B
        { 2324, 1146, 4, 1, 9, 0, 0.1, 0, 65535 }, // station output current C
        { 2325, 1147, 4, 1, 8, 0, 1, 0, 9999 }, // station output voltage AB
        { 2326, 1148, 4, 1, 8, 0, 1, 0, 9999 }, // station output voltage BC
        { 2327, 1149, 4, 1, 8, 0, 1, 0, 9999 }, // station output voltage CA
        { 2328, 1150, 4, 1, 3, 0, 0.1, 0, 9999 }, // station output current unbalance
        { 2329, 1151, 4, 1, 3, 0, 0.1, 0, 9999 }, // station output voltage unbalance
        { 2330, 1152, 4, 1, 9, 0, 0.1, 0, 65535 }, // transformer output current A
        { 2331, 1153, 4, 1, 9, 0, 0.1, 0, 65535 }, // transformer output current B
        { 2332, 1154, 4, 1, 9, 0, 0.1, 0, 65535 }, // transformer output current C
        { 2333, 1155, 4, 1, 8, 0, 1, 0, 9999 }, // transformer output voltage AB
        { 2334, 1156, 4, 1, 8, 0, 1, 0, 9999 }, // transformer output voltage BC
        { 2335, 1157, 4, 1, 8, 0, 1, 0, 9999 }, // transformer output voltage CA
        { 2336, 1158, 4, 1, 3, 0, 0.1, 0, 9999 }, // transformer output voltage unbalance
        { 2337, 1159, 4, 1, 10, 1, 0.1, 0, 65535 }, // motor active power
        { 2338, 1160, 4, 1, 11, 1, 0.1, 0, 65535 }, // motor apparent power
        { 2339, 1162, 4, 1, 8, 0, 1, 0, 9999 }, // motor voltage average
        { 2340, 1163, 4, 1, 10, 1, 0.1, 0, 65535 }, // station output active power
        { 2341, 1164, 4, 1, 11, 1, 0.1, 0, 65535 }, // station output apparent power
        { 2342, 1165, 4, 1, 12, 1, 0.1, 0, 65535 }, // station output reactive power
        { 2343, 1167, 4, 1, 10, 1, 0.1, 0, 65535 }, // transformer output active power
        { 2344, 1170, 4, 1, 0, 0, 0.001, 0, 9990 }, // transformer output power factor
        { 2345, 716, 4, 1, 8, 0, 1, 0, 9999 }, // motor line voltage AB
        { 2346, 717, 4, 1, 8, 0, 1, 0, 9999 }, // motor line voltage BC
        { 2347, 718, 4, 1, 8, 0, 1, 0, 9999 }, // motor line voltage CA
        { 2348, 719, 4, 1, 3, 0, 0.1, 0, 9999 }, // motor voltage unbalance
        { 2349, 10497, 4, 1, 8, 0, 1, 0, 9999 }, // motor back EMF (measured)
        { 2350, 1177, 4, 1, 13, 0, 0.1, 0, 9999 }, // PM motor load angle
        { 2351, 10552, 4, 1, 19, 0, 0.1, 0, 9999 }, // output filter temperature
        { 2352, 10553, 4, 1, 19, 0, 0.1, 0, 9999 }, // drive temperature 1 (rectifier)
        { 2353, 786, 4, 1, 19, 0, 0.1, 0, 9999 }, // input filter temperature
        { 2354, 10327, 4, 1, 9, 0, 0.1, 0, 65535 }, // input filter current
        { 2355, 10328, 4, 1, 8, 0, 1, 0, 9999 }, // input filter voltage
        { 2356, 820, 4, 1, 8, 0, 0.1, 0, 999 }, // controller supply voltage
        { 2357, 10055, 4, 1, 0, 0, 1, 0, 65535 }, // drive state word
        { 2358, 10056, 4, 1, 0, 0, 1, 0, 65535 }, // drive status word 1
        { 2359, 10109, 4, 1, 0, 0, 1, 0, 65535 }, // drive status word 2
        { 2360, 10149, 4, 1, 0, 0, 1, 0, 65535 }, // drive status word 3
        { 2361, 10311, 4, 1, 0, 0, 1, 0, 65535 }, // drive status word 4
        { 2362, 896, 4, 1, 3, 0, 0.1, 0, 9999 }, // drive link quality
        { 2363, 907, 4, 1, 3, 0, 0.1, 0, 9999 }, // downhole sensor link quality
        { 2364, 10514, 4, 1, 9, 0, 0.1, 0, 65535 }, // drive output current average
        { 2365, 1171, 4, 1, 3, 0, 1, 0, 999 }, // motor load (calculated)
    };
    // clang-format on
    loadTable(table);
}

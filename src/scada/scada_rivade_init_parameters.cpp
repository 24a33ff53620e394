#include "scada_rivade.h"

void ScadaRiVade::initParameters()
{
    // clang-format off
    // { address, id, typeData, operation, physic, unit, coefficient, min, max }
    static const ScadaRow table[] = {
        { 0, 593, 7, 2, 0, 0, 1, 0, 1 }, // Start (1) / stop (0) command
        { 1, 592, 7, 2, 0, 0, 1, 1, 1 }, // Stop command
        { 2, 774, 7, 2, 0, 0, 1, 1, 1 }, // Block reset command
        { 3, 631, 7, 2, 0, 0, 1, 1, 1 }, // Counters reset
        { 4, 852, 7, 2, 0, 0, 1, 1, 1 }, // Consumed active energy reset
        // 47..51: line voltages
        { 47, 709, 14, 1, 8, 0, 1, 0, 10000 }, // Voltage AB
        { 49, 710, 14, 1, 8, 0, 1, 0, 10000 }, // Voltage BC
        { 51, 711, 14, 1, 8, 0, 1, 0, 10000 }, // Voltage CA
        // 412..414: station status; the codes are RunStatus and TripCause below
        { 412, 0, 4, 1, 0, 0, 1, 0, 5 }, // Run status (computed)
        { 413, 0, 4, 1, 0, 0, 1, 0, 255 }, // Last trip code (computed)
        { 414, 522, 4, 1, 0, 0, 1, 0, 65535 }, // Number of protection trips
        // 502..567: measurements
        { 502, 1, 4, 1, 14, 0, 1, 0, 65535 }, // Motor speed
        { 503, 10001, 4, 1, 7, 0, 0.01f, 0, 65535 }, // Output frequency
        { 504, 12, 4, 1, 7, 0, 0.01f, 0, 65535 }, // Supply frequency
        { 505, 2, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Motor phase current A
        { 506, 3, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Motor phase current B
        { 507, 4, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Motor phase current C
        { 508, 6, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Motor current
        { 509, 8, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Motor current average
        { 510, 5, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Motor current unbalance
        { 511, 7, 4, 1, 3, 0, 1, 0, 65535 }, // Motor load
        { 512, 9, 4, 1, 0, 0, 0.01f, 0, 65535 }, // Power factor
        { 513, 706, 4, 1, 8, 0, 1, 0, 65535 }, // Supply phase voltage A
        { 514, 707, 4, 1, 8, 0, 1, 0, 65535 }, // Supply phase voltage B
        { 515, 708, 4, 1, 8, 0, 1, 0, 65535 }, // Supply phase voltage C
        { 516, 16, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Supply voltage unbalance
        { 517, 857, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Supply phase current A
        { 518, 858, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Supply phase current B
        { 519, 859, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Supply phase current C
        { 520, 17, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Supply current unbalance
        { 521, 716, 4, 1, 8, 0, 1, 0, 65535 }, // Motor line voltage AB
        { 522, 717, 4, 1, 8, 0, 1, 0, 65535 }, // Motor line voltage BC
        { 523, 718, 4, 1, 8, 0, 1, 0, 65535 }, // Motor line voltage CA
        { 524, 719, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Motor voltage unbalance
        { 525, 10004, 4, 1, 8, 0, 1, 0, 65535 }, // Output voltage
        { 526, 10008, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Drive output phase current U
        { 527, 10009, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Drive output phase current V
        { 528, 10010, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Drive output phase current W
        { 529, 10011, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Drive output current
        { 530, 10012, 4, 1, 8, 0, 1, 0, 65535 }, // DC bus voltage
        { 531, 10013, 4, 1, 10, 1, 0.1f, 0, 65535 }, // Drive active power, kW
        { 532, 10014, 4, 1, 11, 1, 0.1f, 0, 65535 }, // Drive apparent power, kVA
        { 533, 1159, 4, 1, 10, 1, 0.1f, 0, 65535 }, // Motor active power, kW
        { 534, 1161, 4, 1, 12, 1, 0.1f, 0, 65535 }, // Motor reactive power, kvar
        { 535, 11, 4, 1, 16, 1, 1, 0, 65535 }, // Insulation resistance, kOhm
        { 536, 10, 4, 1, 7, 0, 0.1f, 0, 65535 }, // Turbine rotation (backspin) frequency
        { 537, 860, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Motor overload thermal state
        { 538, 632, 4, 1, 3, 0, 1, 0, 65535 }, // Transformer load
        { 539, 10246, 2, 1, 19, 0, 0.1f, 0, 65535 }, // IGBT 1 temperature
        { 540, 10247, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Control board temperature
        { 541, 819, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Controller board temperature
        { 542, 786, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Input filter temperature
        { 543, 820, 4, 1, 8, 0, 0.1f, 0, 65535 }, // Controller supply voltage
        { 544, 838, 4, 1, 0, 0, 0.1f, 0, 65535 }, // Analog input 1 value
        { 545, 839, 4, 1, 0, 0, 0.1f, 0, 65535 }, // Analog input 2 value
        { 546, 840, 4, 1, 0, 0, 0.1f, 0, 65535 }, // Analog input 3 value
        { 547, 841, 4, 1, 0, 0, 0.1f, 0, 65535 }, // Analog input 4 value
        { 548, 24, 4, 1, 0, 0, 1, 0, 65535 }, // Digital input 1 state
        { 549, 25, 4, 1, 0, 0, 1, 0, 65535 }, // Digital input 2 state
        { 550, 26, 4, 1, 0, 0, 1, 0, 65535 }, // Digital input 3 state
        { 551, 27, 4, 1, 0, 0, 1, 0, 65535 }, // Digital input 4 state
        { 552, 22, 4, 1, 0, 0, 1, 0, 65535 }, // Station door state
        { 553, 10055, 4, 1, 0, 0, 1, 0, 65535 }, // Drive state word
        { 554, 10056, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 1
        { 555, 843, 4, 1, 0, 0, 1, 0, 65535 }, // Drive alarm code
        { 556, 844, 4, 1, 0, 0, 1, 0, 65535 }, // Drive warning code
        { 557, 702, 4, 1, 0, 0, 1, 0, 65535 }, // Drive link present
        { 558, 703, 4, 1, 0, 0, 1, 0, 65535 }, // Downhole sensor link present
        { 559, 704, 4, 1, 0, 0, 1, 0, 65535 }, // Energy meter link present
        { 560, 896, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Drive link quality
        { 561, 1026, 4, 1, 3, 0, 1, 0, 65535 }, // Motor underload calculated load
        { 562, 861, 4, 1, 2, 0, 1, 0, 65535 }, // Motor overload time to trip, s
        { 563, 531, 4, 1, 2, 0, 1, 0, 65535 }, // Time left to start, s
        { 564, 528, 4, 1, 2, 4, 1, 0, 65535 }, // Run time since last start, min
        { 565, 529, 4, 1, 2, 4, 1, 0, 65535 }, // Stop time since last stop, min
        { 566, 530, 4, 1, 0, 0, 1, 0, 65535 }, // Number of starts today
        { 567, 1166, 4, 1, 0, 0, 0.01f, 0, 65535 }, // Station output power factor
        // 703..826: motor data, protection set-points, delays and trip actions
        { 703, 10017, 14, 2, 9, 0, 0.1f, 0, 65535 }, // Motor rated current
        { 704, 10016, 14, 2, 8, 0, 1, 0, 9999 }, // Motor rated voltage
        { 705, 10015, 14, 1, 32, 1, 0.1f, 0, 65535 }, // Motor rated power, kW
        { 706, 10019, 14, 2, 7, 0, 0.1f, 0, 9999 }, // Motor rated frequency
        // 707..737: protection set-points
        { 707, 125, 14, 2, 3, 0, 0.1f, 0, 9990 }, // Alarm Setpoint (motor overload)
        { 708, 2077, 14, 2, 3, 0, 0.1f, 0, 9990 }, // Motor overload second set-point
        { 709, 140, 14, 2, 3, 0, 0.1f, 0, 9990 }, // Alarm Setpoint (motor underload)
        { 710, 10232, 14, 2, 8, 0, 0.1f, 0, 65535 }, // DC minimum voltage
        { 711, 1709, 14, 2, 8, 0, 0.1f, 0, 65535 }, // Drive hardware: DC bus overvoltage limit
        { 712, 50, 14, 2, 3, 0, 0.1f, 0, 9999 }, // Overvoltage protection trip set-point
        { 713, 65, 14, 2, 3, 0, 0.1f, 0, 9999 }, // Undervoltage protection trip set-point
        { 714, 215, 14, 2, 18, 3, 0.1f, 0, 65535 }, // Alarm Setpoint min (pump intake pressure), bar
        { 715, 2083, 14, 2, 18, 3, 0.1f, 0, 65535 }, // Pump intake pressure critical maximum, bar
        { 716, 230, 14, 2, 19, 0, 0.1f, 0, 9999 }, // Motor temperature protection trip set-point
        { 717, 231, 14, 2, 19, 0, 0.1f, 0, 9999 }, // Motor temperature restart set-point
        { 718, 245, 14, 2, 16, 1, 1, 0, 65535 }, // Insulation resistance protection trip set-point, kOhm
        { 719, 260, 14, 2, 20, 0, 0.01f, 0, 9999 }, // Motor vibration protection trip set-point
        { 720, 80, 14, 2, 3, 0, 0.1f, 0, 9999 }, // Supply voltage unbalance protection trip set-point
        { 721, 95, 14, 2, 3, 0, 0.1f, 0, 9999 }, // Supply current unbalance protection trip set-point
        { 722, 170, 14, 2, 3, 0, 0.1f, 0, 9999 }, // Motor current unbalance protection trip set-point
        { 723, 185, 14, 2, 7, 0, 0.1f, 0, 9999 }, // Turbine rotation protection trip set-point
        { 724, 200, 14, 2, 3, 0, 0.1f, 0, 9990 }, // PM motor out of sync protection trip set-point
        { 725, 925, 14, 2, 23, 2, 1, 0, 62897 }, // Minimum flow protection trip set-point, bbl/day
        { 726, 943, 14, 2, 18, 3, 0.1f, 0, 65535 }, // Pump discharge pressure protection trip set-point, bar
        { 727, 2063, 14, 2, 19, 0, 0.1f, 0, 9999 }, // Intake temperature trip set-point
        { 728, 973, 14, 2, 19, 0, 0.1f, 0, 9999 }, // Filter overheat trip temperature
        { 729, 1567, 14, 2, 19, 0, 0.1f, 0, 9999 }, // Radiator overheat trip temperature
        { 730, 637, 14, 2, 3, 0, 1, 0, 999 }, // Motor underload restart set-point
        { 731, 216, 14, 2, 18, 3, 0.1f, 0, 65535 }, // Pump intake pressure restart set-point, bar
        { 732, 944, 14, 2, 18, 3, 0.1f, 0, 65535 }, // Pump discharge pressure restart set-point, bar
        { 733, 155, 14, 2, 3, 0, 0.1f, 0, 9990 }, // Motor current limit protection trip set-point
        { 734, 275, 14, 2, 0, 0, 0.1f, 0, 65535 }, // Analog input 1 protection minimum set-point
        { 735, 290, 14, 2, 0, 0, 0.1f, 0, 65535 }, // Analog input 2 protection minimum set-point
        { 736, 305, 14, 2, 0, 0, 0.1f, 0, 65535 }, // Analog input 3 protection minimum set-point
        { 737, 320, 14, 2, 0, 0, 0.1f, 0, 65535 }, // Analog input 4 protection minimum set-point
        // 738..757: trip delays
        { 738, 46, 14, 2, 2, 0, 1, 0, 65535 }, // Overvoltage protection trip delay, s
        { 739, 61, 14, 2, 2, 0, 1, 0, 65535 }, // Undervoltage protection trip delay, s
        { 740, 76, 14, 2, 2, 0, 1, 0, 65535 }, // Supply voltage unbalance protection trip delay, s
        { 741, 91, 14, 2, 2, 0, 1, 0, 65535 }, // Supply current unbalance protection trip delay, s
        { 742, 121, 14, 2, 2, 0, 1, 0, 65535 }, // Motor overload protection trip delay, s
        { 743, 136, 14, 2, 2, 0, 1, 0, 65535 }, // Motor underload protection trip delay, s
        { 744, 166, 14, 2, 2, 0, 1, 0, 65535 }, // Motor current unbalance protection trip delay, s
        { 745, 196, 14, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection trip delay, s
        { 746, 211, 14, 2, 2, 0, 1, 0, 65535 }, // Pump intake pressure protection trip delay, s
        { 747, 226, 14, 2, 2, 0, 1, 0, 65535 }, // Motor temperature protection trip delay, s
        { 748, 256, 14, 2, 2, 0, 1, 0, 65535 }, // Motor vibration protection trip delay, s
        { 749, 921, 14, 2, 2, 0, 1, 0, 65535 }, // Minimum flow protection trip delay, s
        { 750, 939, 14, 2, 2, 0, 1, 0, 65535 }, // Pump discharge pressure protection trip delay, s
        { 751, 2059, 14, 2, 2, 0, 1, 0, 65535 }, // Intake temperature trip delay, s
        { 752, 972, 14, 2, 2, 0, 1, 0, 65535 }, // Filter overheat trip delay, s
        { 753, 1563, 14, 2, 2, 0, 1, 0, 65535 }, // Radiator overheat trip delay, s
        { 754, 271, 14, 2, 2, 0, 1, 0, 65535 }, // Analog input 1 protection trip delay, s
        { 755, 286, 14, 2, 2, 0, 1, 0, 65535 }, // Analog input 2 protection trip delay, s
        { 756, 301, 14, 2, 2, 0, 1, 0, 65535 }, // Analog input 3 protection trip delay, s
        { 757, 316, 14, 2, 2, 0, 1, 0, 65535 }, // Analog input 4 protection trip delay, s
        // 758..771: restart delays
        { 758, 47, 14, 2, 2, 0, 1, 0, 65535 }, // Overvoltage protection restart delay, s
        { 759, 62, 14, 2, 2, 0, 1, 0, 65535 }, // Undervoltage protection restart delay, s
        { 760, 77, 14, 2, 2, 0, 1, 0, 65535 }, // Supply voltage unbalance protection restart delay, s
        { 761, 92, 14, 2, 2, 0, 1, 0, 65535 }, // Supply current unbalance protection restart delay, s
        { 762, 122, 14, 2, 2, 0, 1, 0, 65535 }, // Motor overload protection restart delay, s
        { 763, 137, 14, 2, 2, 0, 1, 0, 65535 }, // Motor underload protection restart delay, s
        { 764, 167, 14, 2, 2, 0, 1, 0, 65535 }, // Motor current unbalance protection restart delay, s
        { 765, 197, 14, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection restart delay, s
        { 766, 212, 14, 2, 2, 0, 1, 0, 65535 }, // Pump intake pressure protection restart delay, s
        { 767, 227, 14, 2, 2, 0, 1, 0, 65535 }, // Motor temperature protection restart delay, s
        { 768, 257, 14, 2, 2, 0, 1, 0, 65535 }, // Motor vibration protection restart delay, s
        { 769, 922, 14, 2, 2, 0, 1, 0, 65535 }, // Minimum flow protection restart delay, s
        { 770, 940, 14, 2, 2, 0, 1, 0, 65535 }, // Pump discharge pressure protection restart delay, s
        { 771, 2060, 14, 2, 2, 0, 1, 0, 65535 }, // Intake temperature restart delay, s
        // 772..779: restart count limits and the number-of-starts limit
        { 772, 48, 14, 2, 0, 0, 1, 0, 99 }, // Overvoltage protection restart count limit
        { 773, 63, 14, 2, 0, 0, 1, 0, 99 }, // Undervoltage protection restart count limit
        { 774, 78, 14, 2, 0, 0, 1, 0, 99 }, // Supply voltage unbalance protection restart count limit
        { 775, 93, 14, 2, 0, 0, 1, 0, 99 }, // Supply current unbalance protection restart count limit
        { 776, 123, 14, 2, 0, 0, 1, 0, 99 }, // Motor overload protection restart count limit
        { 777, 138, 14, 2, 0, 0, 1, 0, 99 }, // Motor underload protection restart count limit
        { 778, 395, 14, 2, 0, 0, 1, 0, 99 }, // Maximum number of starts
        { 779, 397, 14, 2, 2, 4, 1, 0, 5999 }, // Number of starts counting period, min
        // 780..813: trip actions (computed): 0 off, 1 alarm only, 2 trip, 3 trip and automatic restart
        { 780, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: overvoltage
        { 781, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: undervoltage
        { 782, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: supply voltage unbalance
        { 783, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: supply current unbalance
        { 784, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: phase rotation
        { 785, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: supply power-off
        { 786, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: motor overload
        { 787, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: motor underload
        { 788, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: motor current limit
        { 789, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: motor current unbalance
        { 790, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: turbine rotation
        { 791, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: PM motor out of sync
        { 792, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: motor temperature
        { 793, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: insulation resistance
        { 794, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: motor vibration
        { 795, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: pump intake pressure
        { 796, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: pump discharge pressure
        { 797, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: minimum flow
        { 798, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: intake temperature
        { 799, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: downhole sensor link loss
        { 800, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: analog input 1
        { 801, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: analog input 2
        { 802, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: analog input 3
        { 803, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: analog input 4
        { 804, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: digital input 1
        { 805, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: digital input 2
        { 806, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: digital input 3
        { 807, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: digital input 4
        { 808, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: number of starts
        { 809, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: station door
        { 810, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: drive hardware protections
        { 811, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: drive link loss
        { 812, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: filter overheat
        { 813, 0, 14, 2, 0, 0, 1, 0, 3 }, // Trip action: radiator overheat
        // 814..826: drive and running-mode settings
        { 814, 10002, 14, 2, 7, 0, 0.01f, 0, 20000 }, // Frequency set-point
        { 815, 10025, 14, 2, 7, 0, 0.01f, 0, 20000 }, // Minimum frequency (motor low speed limit)
        { 816, 10026, 14, 2, 7, 0, 0.01f, 0, 20000 }, // Maximum frequency
        { 817, 773, 14, 2, 7, 0, 0.01f, 0, 20000 }, // Maximum working frequency
        { 818, 10151, 14, 2, 15, 0, 0.01f, 0, 9999 }, // Acceleration ramp
        { 819, 10152, 14, 2, 15, 0, 0.01f, 0, 9999 }, // Deceleration ramp
        { 820, 10007, 14, 2, 0, 0, 1, 0, 1 }, // Rotation direction (0 forward, 1 reverse)
        { 821, 10355, 14, 2, 0, 0, 1, 0, 1 }, // Drive stop type (0 ramp, 1 coast)
        { 822, 14, 14, 2, 0, 0, 1, 0, 12 }, // Start method (0..12)
        { 823, 447, 14, 2, 0, 0, 1, 0, 3 }, // Periodic mode (0 off, 1 once, 2 permanent, 3 on)
        { 824, 449, 14, 2, 2, 4, 1, 0, 5999 }, // Periodic mode run time, min
        { 825, 450, 14, 2, 2, 4, 1, 0, 5999 }, // Periodic mode pause time, min
        { 826, 914, 14, 2, 2, 4, 1, 0, 5999 }, // Delayed start time, min
        // 855..879: equipment data
        { 855, 782, 14, 1, 0, 0, 1, 0, 65535 }, // Motor type
        { 856, 10018, 14, 1, 14, 0, 1, 0, 65535 }, // Motor rated speed
        { 857, 10020, 14, 1, 0, 0, 0.01f, 0, 65535 }, // Motor rated power factor
        { 858, 10024, 14, 1, 0, 0, 1, 0, 65535 }, // Motor pole pairs
        { 859, 32, 14, 1, 11, 1, 0.1f, 0, 65535 }, // Transformer rated power, kVA
        { 860, 33, 14, 1, 9, 0, 0.1f, 0, 65535 }, // Transformer rated current
        { 861, 38, 14, 1, 8, 0, 1, 0, 65535 }, // Transformer tap voltage
        { 862, 34, 14, 1, 0, 0, 1, 0, 65535 }, // Transformer tap selection
        { 863, 35, 14, 1, 4, 0, 1, 0, 65535 }, // Cable length
        { 864, 36, 14, 1, 0, 0, 1, 0, 65535 }, // Cable cross-section
        { 865, 40, 14, 1, 23, 2, 1, 0, 65535 }, // Pump rated flow, bbl/day
        { 866, 41, 14, 1, 4, 0, 1, 0, 65535 }, // Pump head
        { 867, 42, 14, 1, 4, 0, 1, 0, 65535 }, // Pump setting depth
        { 868, 685, 14, 1, 0, 0, 1, 0, 65535 }, // Drive type
        { 869, 39, 14, 1, 0, 0, 1, 0, 65535 }, // Downhole sensor system type
        { 870, 1221, 14, 1, 8, 0, 1, 0, 65535 }, // Station rated voltage
        { 871, 884, 14, 1, 0, 0, 1, 0, 65535 }, // Station rated current
        { 872, 541, 14, 1, 0, 0, 0.01f, 0, 65535 }, // Software version
        { 873, 543, 14, 1, 0, 0, 0.01f, 0, 65535 }, // Controller software version
        { 874, 1104, 14, 1, 0, 0, 1, 0, 65535 }, // Software build number
        { 875, -1, 14, 1, 0, 0, 1, 0, 0 }, // reserved
        { 876, -1, 14, 1, 0, 0, 1, 0, 0 }, // reserved
        { 877, -1, 14, 1, 0, 0, 1, 0, 0 }, // reserved
        { 878, -1, 14, 1, 0, 0, 1, 0, 0 }, // reserved
        { 879, -1, 14, 1, 0, 0, 1, 0, 0 }, // reserved
        // 880..928: running modes (mode values: 0 off, 1 once, 2 permanent, 3 on)
        { 880, 455, 14, 2, 0, 0, 1, 0, 3 }, // Frequency alternation mode
        { 881, 456, 14, 2, 7, 0, 0.01f, 0, 65535 }, // Frequency alternation frequency F1
        { 882, 457, 14, 2, 2, 4, 1, 0, 5999 }, // Frequency alternation time at F1, min
        { 883, 460, 14, 2, 7, 0, 0.01f, 0, 65535 }, // Frequency alternation frequency F2
        { 884, 461, 14, 2, 2, 4, 1, 0, 5999 }, // Frequency alternation time at F2, min
        { 885, 483, 14, 2, 0, 0, 1, 0, 3 }, // Jarring mode
        { 886, 484, 14, 2, 7, 0, 0.01f, 0, 65535 }, // Jarring frequency F1
        { 887, 485, 14, 2, 7, 0, 0.01f, 0, 65535 }, // Jarring frequency F2
        { 888, 486, 14, 2, 0, 0, 1, 0, 65535 }, // Jarring cycle count
        { 889, 474, 14, 2, 0, 0, 1, 0, 3 }, // Parameter maintenance mode
        { 890, 475, 14, 2, 0, 0, 1, 0, 9 }, // Maintained quantity
        { 891, 478, 14, 2, 0, 0, 0.1f, 0, 65535 }, // Maintenance set-point
        { 892, 479, 14, 2, 0, 0, 0.001f, 0, 65535 }, // Maintenance proportional gain
        { 893, 480, 14, 2, 2, 0, 1, 0, 65535 }, // Maintenance integral time, s
        { 894, 499, 14, 2, 0, 0, 1, 0, 3 }, // Gas pumping mode
        { 895, 500, 14, 2, 7, 0, 0.01f, 0, 65535 }, // Gas pumping frequency F1
        { 896, 501, 14, 2, 7, 0, 0.01f, 0, 65535 }, // Gas pumping frequency F2
        { 897, 955, 14, 2, 0, 0, 1, 0, 3 }, // Delayed start mode
        { 898, 669, 14, 2, 0, 0, 1, 0, 3 }, // Guaranteed start
        { 899, 878, 14, 2, 2, 4, 1, 0, 5999 }, // Guaranteed start time, min
        { 900, 1012, 14, 2, 0, 0, 1, 0, 3 }, // Resonance frequency skipping mode
        { 901, 1014, 14, 2, 7, 0, 0.01f, 0, 65535 }, // Resonance band lower frequency
        { 902, 1015, 14, 2, 7, 0, 0.01f, 0, 65535 }, // Resonance band upper frequency
        { 903, 503, 14, 2, 0, 0, 1, 0, 3 }, // Current limit mode
        { 904, 504, 14, 2, 9, 0, 0.1f, 0, 65535 }, // Current limit set-point
        { 905, 494, 14, 2, 0, 0, 1, 0, 3 }, // Voltage optimisation mode
        { 906, 495, 14, 2, 3, 0, 0.1f, 0, 9999 }, // Voltage optimisation step
        { 907, 497, 14, 2, 3, 0, 0.1f, 0, 9999 }, // Voltage optimisation lower limit
        { 908, 498, 14, 2, 3, 0, 0.1f, 0, 9999 }, // Voltage optimisation upper limit
        { 909, 673, 14, 2, 0, 0, 1, 0, 3 }, // Jogging start mode
        { 910, 675, 14, 2, 7, 0, 0.01f, 0, 65535 }, // Jogging frequency
        { 911, 678, 14, 2, 0, 0, 1, 0, 65535 }, // Jogging pulse count
        { 912, 680, 14, 2, 0, 0, 1, 0, 3 }, // Swing start mode
        { 913, 682, 14, 2, 7, 0, 0.01f, 0, 65535 }, // Swing start frequency
        { 914, 683, 14, 2, 0, 0, 1, 0, 65535 }, // Swing start swing count
        { 915, 684, 14, 2, 3, 0, 0.1f, 0, 9999 }, // Swing start amplitude
        { 916, 1020, 14, 2, 0, 0, 1, 0, 3 }, // Start with synchronisation mode
        { 917, 1022, 14, 2, 7, 0, 0.01f, 0, 65535 }, // Synchronisation frequency
        { 918, 1122, 14, 2, 0, 0, 1, 0, 3 }, // Soft start mode
        { 919, 691, 14, 2, 0, 0, 1, 0, 3 }, // Flying start mode
        { 920, 10228, 14, 2, 0, 0, 1, 1000, 16000 }, // PWM switching frequency
        { 921, 10006, 14, 2, 0, 0, 1, 0, 1 }, // Motor control method
        { 922, 10029, 14, 2, 0, 0, 1, 0, 3 }, // U/f curve type
        { 923, 464, 14, 2, 0, 0, 1, 0, 3 }, // Soft frequency change mode (start-up)
        { 924, 465, 14, 2, 7, 0, 0.01f, 0, 65535 }, // Soft frequency change target frequency
        { 925, 1000, 14, 2, 0, 0, 1, 0, 3 }, // Special algorithms mode
        { 926, 2087, 14, 2, 0, 0, 1, 0, 1 }, // SCADA link loss stop
        { 927, 580, 14, 2, 0, 0, 1, 1, 247 }, // SCADA Modbus address
        { 928, 2051, 14, 2, 0, 0, 1, 0, 2 }, // Start/stop key lock
        // 2040..2119: downhole sensor, energy meter, history and drive data
        { 2040, 15002, 4, 1, 18, 3, 0.1f, 0, 65535 }, // Pump intake pressure, bar
        { 2041, 15011, 4, 1, 18, 3, 0.1f, 0, 65535 }, // Pump discharge pressure, bar
        { 2042, 15003, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Motor winding temperature
        { 2043, 15004, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Pump intake fluid temperature
        { 2044, 15048, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Motor oil temperature (second sensor)
        { 2045, 15051, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Pump discharge temperature
        { 2046, 15007, 4, 1, 20, 0, 0.01f, 0, 65535 }, // Motor vibration X
        { 2047, 15008, 4, 1, 20, 0, 0.01f, 0, 65535 }, // Motor vibration Y
        { 2048, 15009, 4, 1, 20, 0, 0.01f, 0, 65535 }, // Motor vibration Z
        { 2049, 15059, 4, 1, 21, 1, 0.1f, 0, 65535 }, // Motor vibration speed, mm/s
        { 2050, 15010, 4, 1, 23, 2, 1, 0, 65535 }, // Pump discharge flow, bbl/day
        { 2051, 15001, 4, 1, 16, 1, 1, 0, 65535 }, // Downhole insulation resistance, kOhm
        { 2052, 15092, 4, 1, 16, 1, 1, 0, 65535 }, // Downhole sensor insulation resistance (surface unit), kOhm
        { 2053, 1039, 4, 1, 0, 0, 1, 0, 65535 }, // Intake pressure sensor status
        { 2054, 1041, 4, 1, 0, 0, 1, 0, 65535 }, // Motor temperature (sensor 1) sensor status
        { 2055, 1042, 4, 1, 0, 0, 1, 0, 65535 }, // Motor temperature (sensor 2) sensor status
        { 2056, 907, 4, 1, 3, 0, 0.1f, 0, 65535 }, // Downhole sensor link quality
        { 2057, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2058, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2059, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2060, 20034, 4, 1, 10, 1, 0.1f, 0, 65535 }, // Supply active power, kW
        { 2061, 20036, 4, 1, 11, 1, 0.1f, 0, 65535 }, // Supply apparent power, kVA
        { 2062, 20028, 4, 1, 25, 0, 1, 0, 65535 }, // Active energy consumed today, kWh
        { 2063, 20052, 4, 1, 25, 0, 1, 0, 65535 }, // Active energy consumed previous day, kWh
        { 2064, 705, 4, 1, 0, 0, 1, 0, 65535 }, // Energy meter type
        { 2065, 1482, 4, 1, 0, 0, 1, 0, 65535 }, // Energy meter connection
        { 2066, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2067, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2068, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2069, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2070, 524, 4, 1, 2, 6, 1, 0, 65535 }, // Run time since last reset, h
        { 2071, 525, 4, 1, 0, 0, 1, 0, 65535 }, // Number of starts since last reset
        { 2072, 526, 4, 1, 2, 4, 1, 0, 65535 }, // Last run duration, min
        { 2073, 527, 4, 1, 2, 4, 1, 0, 65535 }, // Last stop duration, min
        { 2074, 523, 4, 1, 0, 0, 1, 0, 65535 }, // Number of automatic restarts
        { 2075, 533, 4, 1, 0, 0, 1, 0, 65535 }, // Reason of last start
        { 2076, 535, 4, 1, 0, 0, 1, 0, 65535 }, // Reason of last stop
        { 2077, 536, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Last stop motor current
        { 2078, 537, 4, 1, 7, 0, 0.01f, 0, 65535 }, // Last stop frequency
        { 2079, 0, 4, 1, 0, 0, 1, 0, 65535 }, // Last stop date and time: (year - 2000) * 256 + month
        { 2080, 0, 4, 1, 0, 0, 1, 0, 65535 }, // Last stop date and time: day * 256 + hour
        { 2081, 0, 4, 1, 0, 0, 1, 0, 65535 }, // Last stop date and time: minute * 256 + second
        { 2082, 0, 4, 1, 0, 0, 1, 0, 65535 }, // Last start date and time: (year - 2000) * 256 + month
        { 2083, 0, 4, 1, 0, 0, 1, 0, 65535 }, // Last start date and time: day * 256 + hour
        { 2084, 0, 4, 1, 0, 0, 1, 0, 65535 }, // Last start date and time: minute * 256 + second
        { 2085, 452, 4, 1, 2, 4, 1, 0, 65535 }, // Periodic mode time left to stop, min
        { 2086, 454, 4, 1, 2, 4, 1, 0, 65535 }, // Periodic mode time left to start, min
        { 2087, 1513, 4, 1, 0, 0, 1, 0, 65535 }, // Deviation from working parameters (reason code)
        { 2088, 10109, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 2
        { 2089, 10149, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 3
        { 2090, 10311, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 4
        { 2091, 10043, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 5
        { 2092, 10131, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 6
        { 2093, 10552, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Output filter temperature
        { 2094, 10553, 2, 1, 19, 0, 0.1f, 0, 65535 }, // Drive temperature 1 (rectifier)
        { 2095, 10327, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Input filter current
        { 2096, 10328, 4, 1, 8, 0, 1, 0, 65535 }, // Input filter voltage
        { 2097, 10514, 4, 1, 9, 0, 0.1f, 0, 65535 }, // Drive output current average
        { 2098, 10497, 4, 1, 8, 0, 1, 0, 65535 }, // Motor back EMF (measured)
        { 2099, 1177, 4, 1, 13, 0, 0.1f, 0, 65535 }, // PM motor load angle
        { 2100, 1211, 4, 1, 3, 0, 0.1f, 0, 65535 }, // PM motor out of sync margin
        { 2101, 1171, 4, 1, 3, 0, 1, 0, 65535 }, // Motor load (calculated)
        { 2102, 1162, 4, 1, 8, 0, 1, 0, 65535 }, // Motor voltage average
        { 2103, 1160, 4, 1, 11, 1, 0.1f, 0, 65535 }, // Motor apparent power, kVA
        { 2104, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2105, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2106, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2107, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2108, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2109, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2110, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2111, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2112, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2113, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2114, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2115, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2116, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2117, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2118, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 2119, 520, 4, 1, 0, 0, 1, 0, 65535 }, // Number of starts
        // 2129..2131: well identification, listed by the protocol but not served (no data type)
        { 2129, 515, 16, 1, 0, 0, 1, 0, 0 }, // Oil field number
        { 2130, 516, 16, 1, 0, 0, 1, 0, 0 }, // Well pad number
        { 2131, 517, 16, 1, 0, 0, 1, 0, 0 }, // Well number
        // 2140..2179: start inhibits (1 = the protection prevents a start)
        { 2140, 635, 4, 1, 0, 0, 1, 0, 1 }, // Start prevented
        { 2141, 1360, 4, 1, 0, 0, 1, 0, 65535 }, // Start prevention reason (parameter number)
        { 2142, 875, 4, 1, 0, 0, 1, 0, 1 }, // Supply power-off protection prevents start
        { 2143, 44, 4, 1, 0, 0, 1, 0, 1 }, // Overvoltage protection prevents start
        { 2144, 59, 4, 1, 0, 0, 1, 0, 1 }, // Undervoltage protection prevents start
        { 2145, 74, 4, 1, 0, 0, 1, 0, 1 }, // Supply voltage unbalance protection prevents start
        { 2146, 89, 4, 1, 0, 0, 1, 0, 1 }, // Supply current unbalance protection prevents start
        { 2147, 104, 4, 1, 0, 0, 1, 0, 1 }, // Phase rotation protection prevents start
        { 2148, 119, 4, 1, 0, 0, 1, 0, 1 }, // Motor overload protection prevents start
        { 2149, 134, 4, 1, 0, 0, 1, 0, 1 }, // Motor underload protection prevents start
        { 2150, 149, 4, 1, 0, 0, 1, 0, 1 }, // Motor current limit protection prevents start
        { 2151, 164, 4, 1, 0, 0, 1, 0, 1 }, // Motor current unbalance protection prevents start
        { 2152, 179, 4, 1, 0, 0, 1, 0, 1 }, // Turbine rotation protection prevents start
        { 2153, 194, 4, 1, 0, 0, 1, 0, 1 }, // PM motor out of sync protection prevents start
        { 2154, 209, 4, 1, 0, 0, 1, 0, 1 }, // Pump intake pressure protection prevents start
        { 2155, 224, 4, 1, 0, 0, 1, 0, 1 }, // Motor temperature protection prevents start
        { 2156, 2057, 4, 1, 0, 0, 1, 0, 1 }, // Intake temperature protection prevents start
        { 2157, 239, 4, 1, 0, 0, 1, 0, 1 }, // Insulation resistance protection prevents start
        { 2158, 254, 4, 1, 0, 0, 1, 0, 1 }, // Motor vibration protection prevents start
        { 2159, 269, 4, 1, 0, 0, 1, 0, 1 }, // Analog input 1 protection prevents start
        { 2160, 284, 4, 1, 0, 0, 1, 0, 1 }, // Analog input 2 protection prevents start
        { 2161, 299, 4, 1, 0, 0, 1, 0, 1 }, // Analog input 3 protection prevents start
        { 2162, 314, 4, 1, 0, 0, 1, 0, 1 }, // Analog input 4 protection prevents start
        { 2163, 329, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 1 protection prevents start
        { 2164, 344, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 2 protection prevents start
        { 2165, 359, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 3 protection prevents start
        { 2166, 374, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 4 protection prevents start
        { 2167, 1240, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 7 protection prevents start
        { 2168, 1257, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 8 protection prevents start
        { 2169, 1274, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 9 protection prevents start
        { 2170, 1291, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 10 protection prevents start
        { 2171, 389, 4, 1, 0, 0, 1, 0, 1 }, // Number of starts protection prevents start
        { 2172, 403, 4, 1, 0, 0, 1, 0, 1 }, // Station door protection prevents start
        { 2173, 418, 4, 1, 0, 0, 1, 0, 1 }, // Drive hardware protections prevent start
        { 2174, 433, 4, 1, 0, 0, 1, 0, 1 }, // Insulation monitor protection prevents start
        { 2175, 919, 4, 1, 0, 0, 1, 0, 1 }, // Minimum flow protection prevents start
        { 2176, 937, 4, 1, 0, 0, 1, 0, 1 }, // Pump discharge pressure protection prevents start
        { 2177, 968, 4, 1, 0, 0, 1, 0, 1 }, // Filter overheat protection prevents start
        { 2178, 1561, 4, 1, 0, 0, 1, 0, 1 }, // Radiator overheat protection prevents start
        { 2179, 2089, 4, 1, 0, 0, 1, 0, 1 }, // Downhole sensor link loss prevents start
        // 2207..2212: station clock (computed) and counters
        { 2207, 0, 4, 1, 0, 0, 1, 0, 65535 }, // Station clock: (year - 2000) * 256 + month
        { 2208, 0, 4, 1, 0, 0, 1, 0, 65535 }, // Station clock: day * 256 + hour
        { 2209, 0, 4, 1, 0, 0, 1, 0, 65535 }, // Station clock: minute * 256 + second
        { 2210, 20007, 5, 1, 25, 0, 1, 0, 9999999 }, // Active energy counter, kWh (two registers)
        { 2212, 518, 4, 1, 2, 6, 1, 0, 65535 }, // Total run time, h
    };
    // clang-format on
    loadTable(table);
}

#include "scada_velmora.h"

// The protocol's register table. Registers with parameter 0 are computed
// by calcParams(); writes to them are translated by setNewValue().
void ScadaVelmora::initParameters()
{
    // clang-format off
    static const ScadaRow table[] = {
        // Coils: start and stop
        { 64, 593, 7, 2, 0, 0, 1, 0, 1 }, // coil: start (593)
        { 65, 592, 7, 2, 0, 0, 1, 0, 1 }, // coil: stop (592)
        // 0..63: state and main measurements, one value every second register
        { 0, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 1, 580, 4, 2, 0, 0, 1, 1, 247 }, // Address
        { 2, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: running (parameter 13 non-zero)
        { 3, 0, 4, 1, 0, 0, 1, 0, 65535 }, // computed: operating state code
        { 4, 0, 4, 1, 0, 0, 1, 0, 255 }, // computed: last stop reason code
        { 5, 0, 4, 1, 0, 0, 1, 0, 65535 }, // computed: parameter 15 (operating mode) is 1 or 2
        { 6, 843, 4, 1, 0, 0, 1, 0, 255 }, // Drive alarm code
        { 7, 10055, 4, 1, 0, 0, 1, 0, 65535 }, // Drive state word
        { 8, 0, 4, 1, 0, 0, 1, 0, 65535 }, // computed: last stop time (parameter 534), (year - 2000) * 256 + month
        { 9, 10056, 4, 1, 0, 0, 1, 0, 65535 }, // Drive word state1
        { 10, 0, 4, 1, 0, 0, 1, 0, 65535 }, // computed: last stop time, day * 256 + hour
        { 11, 10002, 4, 2, 7, 0, 0.1, 0, 3000 }, // Setpoint freq.
        { 12, 0, 4, 1, 0, 0, 1, 0, 65535 }, // computed: last stop time, minute * 256 + second
        { 13, 6, 4, 1, 9, 0, 0.1, 0, 1000 }, // Motor current
        { 14, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 15, 10001, 4, 1, 7, 0, 0.1, 0, 3000 }, // Output frequency
        { 16, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 17, 10025, 4, 2, 7, 0, 0.1, 0, 3000 }, // Minimum frequency
        { 18, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 19, 773, 4, 2, 7, 0, 0.1, 0, 3000 }, // Maximum working frequency
        { 20, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 21, 7, 4, 1, 3, 0, 1, 0, 200 }, // Loading
        { 22, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 23, 10, 4, 1, 7, 0, 0.1, 0, 3000 }, // Backspin freq.
        { 24, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 25, 11, 4, 1, 16, 1, 1, 0, 9999 }, // Insulation Resist
        { 26, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 27, 10013, 5, 1, 10, 1, 0.001, 0, 65535 }, // Active power
        { 29, 10014, 5, 1, 11, 1, 0.001, 0, 65535 }, // Full power
        { 31, 9, 4, 1, 0, 0, 0.01, 0, 65535 }, // Power factor
        { 32, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 33, 10008, 4, 1, 9, 0, 0.01, 0, 65535 }, // Phase current U
        { 34, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 35, 10009, 4, 1, 9, 0, 0.01, 0, 65535 }, // Phase current V
        { 36, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 37, 10010, 4, 1, 9, 0, 0.01, 0, 65535 }, // Phase current W
        { 38, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 39, 10004, 4, 1, 8, 0, 1, 0, 10000 }, // Out. volt.
        { 40, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 41, 10012, 4, 1, 8, 0, 1, 0, 10000 }, // Voltage DC
        { 42, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 43, 10246, 2, 1, 19, 0, 0.1, 0, 255 }, // T igbt 1
        { 44, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 45, 10247, 2, 1, 19, 0, 0.1, 0, 1000 }, // Temp. Card
        { 46, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 47, 709, 4, 1, 8, 0, 1, 0, 10000 }, // Voltage AB
        { 48, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 49, 710, 4, 1, 8, 0, 1, 0, 10000 }, // Voltage BC
        { 50, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 51, 711, 4, 1, 8, 0, 1, 0, 10000 }, // Voltage CA
        { 52, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 53, 857, 4, 1, 9, 0, 0.01, 0, 65535 }, // Phase current A
        { 54, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 55, 858, 4, 1, 9, 0, 0.01, 0, 65535 }, // Phase current B
        { 56, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 57, 859, 4, 1, 9, 0, 0.01, 0, 65535 }, // Phase current C
        { 58, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 59, 16, 4, 1, 3, 0, 1, 0, 100 }, // Unbal. volt.
        { 60, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 61, 17, 4, 1, 3, 0, 1, 0, 100 }, // Unbal. current
        { 62, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 63, 20007, 5, 1, 24, 1, 1, 0, 999999 }, // Active energy counter
        // 65..92: motor, supply and drive measurements
        { 65, 1, 4, 1, 14, 0, 1, 0, 65535 }, // Motor speed
        { 66, 2, 4, 1, 9, 0, 0.1, 0, 10000 }, // Motor phase current A
        { 67, 3, 4, 1, 9, 0, 0.1, 0, 10000 }, // Motor phase current B
        { 68, 4, 4, 1, 9, 0, 0.1, 0, 10000 }, // Motor phase current C
        { 69, 5, 4, 1, 3, 0, 0.1, 0, 1000 }, // Motor current unbalance
        { 70, 8, 4, 1, 9, 0, 0.1, 0, 10000 }, // Motor current average
        { 71, 12, 4, 1, 7, 0, 0.01, 0, 10000 }, // Supply frequency
        { 72, 706, 4, 1, 8, 0, 1, 0, 10000 }, // Supply phase voltage A
        { 73, 707, 4, 1, 8, 0, 1, 0, 10000 }, // Supply phase voltage B
        { 74, 708, 4, 1, 8, 0, 1, 0, 10000 }, // Supply phase voltage C
        { 75, 716, 4, 1, 8, 0, 1, 0, 10000 }, // Motor line voltage AB
        { 76, 717, 4, 1, 8, 0, 1, 0, 10000 }, // Motor line voltage BC
        { 77, 718, 4, 1, 8, 0, 1, 0, 10000 }, // Motor line voltage CA
        { 78, 719, 4, 1, 3, 0, 0.1, 0, 1000 }, // Motor voltage unbalance
        { 79, 1162, 4, 1, 8, 0, 1, 0, 10000 }, // Motor voltage average
        { 80, 10011, 4, 1, 9, 0, 0.1, 0, 10000 }, // Drive output current
        { 81, 10514, 4, 1, 9, 0, 0.1, 0, 10000 }, // Drive output current average
        { 82, 1159, 4, 1, 10, 1, 0.1, 0, 65535 }, // Motor active power
        { 83, 1160, 4, 1, 11, 1, 0.1, 0, 65535 }, // Motor apparent power
        { 84, 1171, 4, 1, 3, 0, 1, 0, 1000 }, // Motor load (calculated)
        { 85, 632, 4, 1, 3, 0, 1, 0, 1000 }, // Transformer load
        { 86, 860, 4, 1, 3, 0, 0.1, 0, 1000 }, // Motor overload thermal state
        { 87, 861, 4, 1, 2, 0, 1, 0, 65535 }, // Motor overload time to trip
        { 88, 819, 2, 1, 19, 0, 0.1, 0, 1000 }, // Controller board temperature
        { 89, 10552, 2, 1, 19, 0, 0.1, 0, 1000 }, // Output filter temperature
        { 90, 786, 4, 1, 19, 0, 0.1, 0, 1000 }, // Input filter temperature
        { 91, 10553, 4, 1, 19, 0, 0.1, 0, 1000 }, // Drive temperature 1 (rectifier)
        { 92, 820, 4, 1, 8, 0, 0.1, 0, 1000 }, // Controller supply voltage
        // 93..96: date-times as seconds since 1970
        { 93, 0, 13, 1, 0, 0, 1, 0, 0 }, // computed: last stop date and time (parameter 534) as stored
        { 95, 0, 13, 1, 0, 0, 1, 0, 0 }, // computed: controller clock (parameter 562) as stored
        // 97..118: operating counters
        { 97, 518, 5, 1, 2, 6, 1, 0, 999999 }, // Total run time
        { 99, 519, 5, 1, 2, 6, 1, 0, 999999 }, // Total stop time
        { 101, 520, 5, 1, 0, 0, 1, 0, 999999 }, // Number of starts
        { 103, 521, 5, 1, 0, 0, 1, 0, 999999 }, // Number of stops
        { 105, 522, 5, 1, 0, 0, 1, 0, 999999 }, // Number of protection trips
        { 107, 523, 5, 1, 0, 0, 1, 0, 999999 }, // Number of automatic restarts
        { 109, 524, 5, 1, 2, 6, 1, 0, 999999 }, // Run time since last reset
        { 111, 525, 5, 1, 0, 0, 1, 0, 999999 }, // Number of starts since last reset
        { 113, 528, 5, 1, 2, 0, 1, 0, 999999 }, // Run time since last start
        { 115, 529, 5, 1, 2, 0, 1, 0, 999999 }, // Stop time since last stop
        { 117, 530, 4, 1, 0, 0, 1, 0, 65535 }, // Number of starts today
        { 118, 531, 4, 1, 2, 0, 1, 0, 65535 }, // Time left to start
        // 119..127: commands (write 1)
        { 119, 593, 4, 2, 0, 0, 1, 1, 1 }, // Start command
        { 120, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 121, 592, 4, 2, 0, 0, 1, 1, 1 }, // Stop command
        { 122, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 123, 774, 4, 2, 0, 0, 1, 1, 1 }, // Block reset command
        { 124, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 125, 1656, 4, 2, 0, 0, 1, 1, 1 }, // SCADA link counters reset
        { 126, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 127, 912, 4, 2, 0, 0, 1, 1, 1 }, // Downhole sensor link counters reset
        // 128..172: station state, identification and digital states
        { 128, 13, 4, 1, 0, 0, 1, 0, 6 }, // Station state
        { 129, 633, 4, 1, 0, 0, 1, 0, 3 }, // Condition flag (1 trip delay, 2 restart pending, 3 blocked)
        { 130, 666, 4, 1, 0, 0, 1, 0, 65535 }, // Station condition
        { 131, 535, 4, 1, 0, 0, 1, 0, 65535 }, // Reason of last stop
        { 132, 1513, 4, 1, 0, 0, 1, 0, 65535 }, // Deviation from working parameters (reason code)
        { 133, 14, 4, 2, 0, 0, 1, 0, 12 }, // Start method (running mode)
        { 134, 15, 4, 2, 0, 0, 1, 0, 2 }, // Operating mode
        { 135, 635, 4, 1, 0, 0, 1, 0, 1 }, // Start prevented flag
        { 136, 1360, 4, 1, 0, 0, 1, 0, 65535 }, // Start prevention reason (parameter number)
        { 137, 1337, 4, 1, 0, 0, 1, 0, 65535 }, // Mode switch-off (start prevention reason)
        { 138, 844, 4, 1, 0, 0, 1, 0, 65535 }, // Drive warning code
        { 139, 765, 4, 1, 0, 0, 1, 0, 65535 }, // Controller error code to show
        { 140, 685, 4, 1, 0, 0, 1, 0, 3 }, // Drive type
        { 141, 782, 4, 1, 0, 0, 1, 0, 1 }, // Motor type
        { 142, 705, 4, 1, 0, 0, 1, 0, 5 }, // Energy meter type
        { 143, 541, 4, 1, 0, 0, 0.01, 0, 65535 }, // Software version
        { 144, 543, 4, 1, 0, 0, 0.01, 0, 65535 }, // Controller software version
        { 145, 1104, 4, 1, 0, 0, 1, 0, 65535 }, // Software build number
        { 146, 1103, 4, 1, 0, 0, 1, 0, 65535 }, // GUI software revision
        { 147, 515, 4, 2, 0, 0, 1, 0, 65535 }, // Oil field number
        { 148, 516, 4, 2, 0, 0, 1, 0, 65535 }, // Well pad number
        { 149, 517, 5, 2, 0, 0, 1, 0, 999999 }, // Well number
        { 151, 702, 4, 1, 0, 0, 1, 0, 1 }, // Drive link present
        { 152, 703, 4, 1, 0, 0, 1, 0, 1 }, // Downhole sensor link present
        { 153, 704, 4, 1, 0, 0, 1, 0, 1 }, // Energy meter link present
        { 154, 22, 4, 1, 0, 0, 1, 0, 1 }, // Station door state
        { 155, 24, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 1 state
        { 156, 25, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 2 state
        { 157, 26, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 3 state
        { 158, 27, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 4 state
        { 159, 811, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 7 state
        { 160, 812, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 8 state
        { 161, 813, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 9 state
        { 162, 814, 4, 1, 0, 0, 1, 0, 1 }, // Digital input 10 state
        { 163, 1055, 4, 1, 0, 0, 1, 0, 1 }, // Bypass contactor KM1 state
        { 164, 1056, 4, 1, 0, 0, 1, 0, 1 }, // Bypass contactor KM2 state
        { 165, 448, 4, 1, 0, 0, 1, 0, 1 }, // Periodic mode running
        { 166, 873, 4, 1, 0, 0, 1, 0, 1 }, // Jarring state
        { 167, 687, 4, 1, 0, 0, 1, 0, 1 }, // Frequency alternation current stage (F1 or F2)
        { 168, 1116, 4, 1, 0, 0, 1, 0, 1 }, // Gas pumping stage (F1 or F2)
        { 169, 961, 4, 1, 0, 0, 1, 0, 1 }, // Voltage optimisation state
        { 170, 572, 4, 1, 0, 0, 1, 0, 4 }, // Current access level
        { 171, 1418, 4, 1, 0, 0, 1, 0, 1 }, // Motor data confirmed flag
        { 172, 872, 4, 1, 0, 0, 1, 0, 1 }, // USB medium present
        // 173..198: drive and motor
        { 173, 10026, 4, 2, 7, 0, 0.1, 0, 3000 }, // Maximum frequency
        { 174, 10151, 4, 2, 15, 0, 0.01, 0, 10000 }, // Acceleration ramp
        { 175, 10152, 4, 2, 15, 0, 0.01, 0, 10000 }, // Deceleration ramp
        { 176, 10118, 4, 2, 15, 0, 0.01, 0, 10000 }, // Drive ramp-up rate
        { 177, 10006, 4, 2, 0, 0, 1, 0, 1 }, // Motor control method
        { 178, 10007, 4, 2, 0, 0, 1, 0, 1 }, // Rotation direction
        { 179, 10355, 4, 2, 0, 0, 1, 0, 1 }, // Drive stop type
        { 180, 10513, 4, 2, 8, 0, 1, 0, 10000 }, // Drive maximum output voltage
        { 181, 10457, 4, 2, 2, 0, 1, 0, 65535 }, // Drive restart delay after trip
        { 182, 10087, 4, 2, 7, 0, 0.1, 0, 3000 }, // Motor start frequency (f run)
        { 183, 10015, 4, 1, 32, 1, 0.1, 0, 65535 }, // Motor rated power
        { 184, 10016, 4, 1, 8, 0, 1, 0, 10000 }, // Motor rated voltage
        { 185, 10017, 4, 1, 9, 0, 0.1, 0, 10000 }, // Motor rated current
        { 186, 10018, 4, 1, 14, 0, 1, 0, 65535 }, // Motor rated speed
        { 187, 10019, 4, 1, 7, 0, 0.1, 0, 3000 }, // Motor rated frequency
        { 188, 10020, 4, 1, 0, 0, 0.01, 0, 100 }, // Motor rated power factor
        { 189, 0, 4, 2, 0, 0, 1, 0, 14 }, // computed: PWM switching frequency code (0 = 1 kHz ... 14 = 16 kHz)
        { 190, 10024, 4, 1, 0, 0, 1, 0, 99 }, // Motor pole pairs
        { 191, 10524, 4, 1, 0, 0, 1, 0, 65535 }, // Drive control source
        { 192, 10300, 4, 2, 0, 0, 1, 0, 1 }, // Drive start direction check
        { 193, 10084, 4, 2, 2, 0, 1, 0, 65535 }, // Drive overload trip time
        { 194, 10109, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 2
        { 195, 10149, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 3
        { 196, 10311, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 4
        { 197, 10043, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 5
        { 198, 10131, 4, 1, 0, 0, 1, 0, 65535 }, // Drive status word 6
        // 199..215: downhole sensor system
        { 199, 15001, 4, 1, 16, 0, 1, 0, 65535 }, // Downhole insulation resistance
        { 200, 15002, 4, 1, 18, 0, 0.001, 0, 65535 }, // Pump intake pressure
        { 201, 15003, 3, 1, 19, 0, 0.1, -100000, 100000 }, // Motor winding temperature
        { 203, 15004, 3, 1, 19, 0, 0.1, -100000, 100000 }, // Pump intake fluid temperature
        { 205, 15007, 4, 1, 20, 0, 0.01, 0, 65535 }, // Motor vibration X
        { 206, 15008, 4, 1, 20, 0, 0.01, 0, 65535 }, // Motor vibration Y
        { 207, 15009, 4, 1, 20, 0, 0.01, 0, 65535 }, // Motor vibration Z
        { 208, 15010, 4, 1, 23, 0, 0.1, 0, 65535 }, // Pump discharge flow
        { 209, 15011, 4, 1, 18, 0, 0.001, 0, 65535 }, // Pump discharge pressure
        { 210, 15048, 3, 1, 19, 0, 0.1, -100000, 100000 }, // Motor oil temperature (second sensor)
        { 212, 15051, 3, 1, 19, 0, 0.1, -100000, 100000 }, // Pump discharge temperature
        { 214, 15059, 4, 1, 21, 1, 0.1, 0, 65535 }, // Motor vibration speed
        { 215, 0, 4, 2, 0, 0, 1, 0, 12 }, // computed: downhole sensor system type code
        // 216..414: protection delays, restart limits and set-points
        // Overvoltage protection
        { 216, 45, 4, 2, 2, 0, 1, 0, 65535 }, // Overvoltage protection activation delay
        { 217, 46, 4, 2, 2, 0, 1, 0, 65535 }, // Overvoltage protection trip delay
        { 218, 47, 4, 2, 2, 0, 1, 0, 65535 }, // Overvoltage protection restart delay
        { 219, 48, 4, 2, 0, 0, 1, 0, 99 }, // Overvoltage protection restart count limit
        { 220, 49, 4, 2, 2, 4, 1, 0, 5999 }, // Overvoltage protection restart count reset period
        { 221, 50, 4, 2, 3, 0, 0.1, 0, 1000 }, // Overvoltage protection trip set-point
        // Undervoltage protection
        { 222, 60, 4, 2, 2, 0, 1, 0, 65535 }, // Undervoltage protection activation delay
        { 223, 61, 4, 2, 2, 0, 1, 0, 65535 }, // Undervoltage protection trip delay
        { 224, 62, 4, 2, 2, 0, 1, 0, 65535 }, // Undervoltage protection restart delay
        { 225, 63, 4, 2, 0, 0, 1, 0, 99 }, // Undervoltage protection restart count limit
        { 226, 64, 4, 2, 2, 4, 1, 0, 5999 }, // Undervoltage protection restart count reset period
        { 227, 65, 4, 2, 3, 0, 0.1, 0, 1000 }, // Undervoltage protection trip set-point
        // Supply voltage unbalance protection
        { 228, 75, 4, 2, 2, 0, 1, 0, 65535 }, // Supply voltage unbalance protection activation delay
        { 229, 76, 4, 2, 2, 0, 1, 0, 65535 }, // Supply voltage unbalance protection trip delay
        { 230, 77, 4, 2, 2, 0, 1, 0, 65535 }, // Supply voltage unbalance protection restart delay
        { 231, 78, 4, 2, 0, 0, 1, 0, 99 }, // Supply voltage unbalance protection restart count limit
        { 232, 79, 4, 2, 2, 4, 1, 0, 5999 }, // Supply voltage unbalance protection restart count reset period
        { 233, 80, 4, 2, 3, 0, 0.1, 0, 1000 }, // Supply voltage unbalance protection trip set-point
        // Supply current unbalance protection
        { 234, 90, 4, 2, 2, 0, 1, 0, 65535 }, // Supply current unbalance protection activation delay
        { 235, 91, 4, 2, 2, 0, 1, 0, 65535 }, // Supply current unbalance protection trip delay
        { 236, 92, 4, 2, 2, 0, 1, 0, 65535 }, // Supply current unbalance protection restart delay
        { 237, 93, 4, 2, 0, 0, 1, 0, 99 }, // Supply current unbalance protection restart count limit
        { 238, 94, 4, 2, 2, 4, 1, 0, 5999 }, // Supply current unbalance protection restart count reset period
        { 239, 95, 4, 2, 3, 0, 0.1, 0, 1000 }, // Supply current unbalance protection trip set-point
        { 240, 100, 4, 2, 3, 0, 0.1, 0, 1000 }, // Supply current unbalance protection hysteresis
        // Phase rotation protection
        { 241, 110, 4, 2, 0, 0, 1, 0, 1 }, // Phase rotation order
        // Motor overload protection
        { 242, 120, 4, 2, 2, 0, 1, 0, 65535 }, // Motor overload protection activation delay
        { 243, 121, 4, 2, 2, 0, 1, 0, 65535 }, // Motor overload protection trip delay
        { 244, 122, 4, 2, 2, 0, 1, 0, 65535 }, // Motor overload protection restart delay
        { 245, 123, 4, 2, 0, 0, 1, 0, 99 }, // Motor overload protection restart count limit
        { 246, 124, 4, 2, 2, 4, 1, 0, 5999 }, // Motor overload protection restart count reset period
        { 247, 125, 4, 2, 3, 0, 1, 0, 1000 }, // Motor overload protection trip set-point
        { 248, 2077, 4, 2, 3, 0, 1, 0, 1000 }, // Motor overload second set-point
        // Motor underload protection
        { 249, 135, 4, 2, 2, 0, 1, 0, 65535 }, // Motor underload protection activation delay
        { 250, 136, 4, 2, 2, 0, 1, 0, 65535 }, // Motor underload protection trip delay
        { 251, 137, 4, 2, 2, 0, 1, 0, 65535 }, // Motor underload protection restart delay
        { 252, 138, 4, 2, 0, 0, 1, 0, 99 }, // Motor underload protection restart count limit
        { 253, 139, 4, 2, 2, 4, 1, 0, 5999 }, // Motor underload protection restart count reset period
        { 254, 140, 4, 2, 3, 0, 1, 0, 1000 }, // Motor underload protection trip set-point
        { 255, 637, 4, 2, 3, 0, 1, 0, 1000 }, // Motor underload restart set-point
        { 256, 2078, 4, 2, 3, 0, 1, 0, 1000 }, // Motor underload second set-point
        // Motor current limit protection
        { 257, 155, 4, 2, 3, 0, 1, 0, 1000 }, // Motor current limit protection trip set-point
        // Motor current unbalance protection
        { 258, 165, 4, 2, 2, 0, 1, 0, 65535 }, // Motor current unbalance protection activation delay
        { 259, 166, 4, 2, 2, 0, 1, 0, 65535 }, // Motor current unbalance protection trip delay
        { 260, 167, 4, 2, 2, 0, 1, 0, 65535 }, // Motor current unbalance protection restart delay
        { 261, 168, 4, 2, 0, 0, 1, 0, 99 }, // Motor current unbalance protection restart count limit
        { 262, 169, 4, 2, 2, 4, 1, 0, 5999 }, // Motor current unbalance protection restart count reset period
        { 263, 170, 4, 2, 3, 0, 0.1, 0, 1000 }, // Motor current unbalance protection trip set-point
        // Turbine rotation protection
        { 264, 185, 4, 2, 7, 0, 0.1, 0, 3000 }, // Turbine rotation protection trip set-point
        { 265, 1214, 4, 2, 2, 0, 1, 0, 65535 }, // Turbine rotation check time before start
        // PM motor out of sync protection
        { 266, 195, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection activation delay
        { 267, 196, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection trip delay
        { 268, 197, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection restart delay
        { 269, 198, 4, 2, 0, 0, 1, 0, 99 }, // PM motor out of sync protection restart count limit
        { 270, 199, 4, 2, 2, 4, 1, 0, 5999 }, // PM motor out of sync protection restart count reset period
        { 271, 200, 4, 2, 3, 0, 1, 0, 1000 }, // PM motor out of sync protection trip set-point
        { 272, 201, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync detection time
        { 273, 1212, 4, 2, 13, 0, 0.1, 0, 3600 }, // PM motor out of sync angle set-point
        { 274, 1217, 4, 2, 0, 0, 1, 0, 1 }, // PM motor out of sync detection by angle
        { 275, 1322, 4, 2, 0, 0, 1, 0, 1 }, // PM motor out of sync by drive
        // Pump intake pressure protection
        { 276, 210, 4, 2, 2, 0, 1, 0, 65535 }, // Pump intake pressure protection activation delay
        { 277, 211, 4, 2, 2, 0, 1, 0, 65535 }, // Pump intake pressure protection trip delay
        { 278, 212, 4, 2, 2, 0, 1, 0, 65535 }, // Pump intake pressure protection restart delay
        { 279, 213, 4, 2, 0, 0, 1, 0, 99 }, // Pump intake pressure protection restart count limit
        { 280, 214, 4, 2, 2, 4, 1, 0, 5999 }, // Pump intake pressure protection restart count reset period
        { 281, 215, 4, 2, 18, 0, 0.001, 0, 60000 }, // Pump intake pressure protection trip set-point
        { 282, 216, 4, 2, 18, 0, 0.001, 0, 60000 }, // Pump intake pressure restart set-point
        { 283, 2083, 4, 2, 18, 0, 0.001, 0, 60000 }, // Pump intake pressure critical maximum
        { 284, 2084, 4, 2, 0, 0, 1, 0, 1 }, // Pump intake pressure limit type (Pmin or critical Pmax)
        // Motor temperature protection
        { 285, 225, 4, 2, 2, 0, 1, 0, 65535 }, // Motor temperature protection activation delay
        { 286, 226, 4, 2, 2, 0, 1, 0, 65535 }, // Motor temperature protection trip delay
        { 287, 227, 4, 2, 2, 0, 1, 0, 65535 }, // Motor temperature protection restart delay
        { 288, 228, 4, 2, 0, 0, 1, 0, 99 }, // Motor temperature protection restart count limit
        { 289, 229, 4, 2, 2, 4, 1, 0, 5999 }, // Motor temperature protection restart count reset period
        { 290, 230, 4, 2, 19, 0, 0.1, 0, 3000 }, // Motor temperature protection trip set-point
        { 291, 231, 4, 2, 19, 0, 0.1, 0, 3000 }, // Motor temperature restart set-point
        { 292, 1215, 4, 2, 0, 0, 1, 0, 2 }, // Motor temperature sensor selection
        // Insulation resistance protection
        { 293, 245, 4, 2, 16, 1, 1, 0, 9999 }, // Insulation resistance protection trip set-point
        { 294, 247, 4, 2, 0, 0, 1, 0, 5 }, // Insulation resistance measurement source
        { 295, 1130, 4, 2, 0, 0, 1, 0, 1 }, // Insulation resistance measurement while stopped
        // Motor vibration protection
        { 296, 255, 4, 2, 2, 0, 1, 0, 65535 }, // Motor vibration protection activation delay
        { 297, 256, 4, 2, 2, 0, 1, 0, 65535 }, // Motor vibration protection trip delay
        { 298, 257, 4, 2, 2, 0, 1, 0, 65535 }, // Motor vibration protection restart delay
        { 299, 258, 4, 2, 0, 0, 1, 0, 99 }, // Motor vibration protection restart count limit
        { 300, 259, 4, 2, 2, 4, 1, 0, 5999 }, // Motor vibration protection restart count reset period
        { 301, 260, 4, 2, 20, 0, 0.01, 0, 10000 }, // Motor vibration protection trip set-point
        // Analog input 1 protection
        { 302, 270, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 1 protection activation delay
        { 303, 271, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 1 protection trip delay
        { 304, 272, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 1 protection restart delay
        { 305, 273, 4, 2, 0, 0, 1, 0, 99 }, // Analog input 1 protection restart count limit
        { 306, 274, 4, 2, 2, 4, 1, 0, 5999 }, // Analog input 1 protection restart count reset period
        { 307, 275, 4, 2, 0, 0, 0.1, 0, 10000 }, // Analog input 1 protection minimum set-point
        // Analog input 2 protection
        { 308, 285, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 2 protection activation delay
        { 309, 286, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 2 protection trip delay
        { 310, 287, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 2 protection restart delay
        { 311, 288, 4, 2, 0, 0, 1, 0, 99 }, // Analog input 2 protection restart count limit
        { 312, 289, 4, 2, 2, 4, 1, 0, 5999 }, // Analog input 2 protection restart count reset period
        { 313, 290, 4, 2, 0, 0, 0.1, 0, 10000 }, // Analog input 2 protection minimum set-point
        // Analog input 3 protection
        { 314, 300, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 3 protection activation delay
        { 315, 301, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 3 protection trip delay
        { 316, 302, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 3 protection restart delay
        { 317, 303, 4, 2, 0, 0, 1, 0, 99 }, // Analog input 3 protection restart count limit
        { 318, 304, 4, 2, 2, 4, 1, 0, 5999 }, // Analog input 3 protection restart count reset period
        { 319, 305, 4, 2, 0, 0, 0.1, 0, 10000 }, // Analog input 3 protection minimum set-point
        // Analog input 4 protection
        { 320, 315, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 4 protection activation delay
        { 321, 316, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 4 protection trip delay
        { 322, 317, 4, 2, 2, 0, 1, 0, 65535 }, // Analog input 4 protection restart delay
        { 323, 318, 4, 2, 0, 0, 1, 0, 99 }, // Analog input 4 protection restart count limit
        { 324, 319, 4, 2, 2, 4, 1, 0, 5999 }, // Analog input 4 protection restart count reset period
        { 325, 320, 4, 2, 0, 0, 0.1, 0, 10000 }, // Analog input 4 protection minimum set-point
        // Digital input 1 protection
        { 326, 330, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 1 protection activation delay
        { 327, 331, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 1 protection trip delay
        { 328, 332, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 1 protection restart delay
        { 329, 333, 4, 2, 0, 0, 1, 0, 99 }, // Digital input 1 protection restart count limit
        { 330, 334, 4, 2, 2, 4, 1, 0, 5999 }, // Digital input 1 protection restart count reset period
        // Digital input 2 protection
        { 331, 345, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 2 protection activation delay
        { 332, 346, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 2 protection trip delay
        { 333, 347, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 2 protection restart delay
        { 334, 348, 4, 2, 0, 0, 1, 0, 99 }, // Digital input 2 protection restart count limit
        { 335, 349, 4, 2, 2, 4, 1, 0, 5999 }, // Digital input 2 protection restart count reset period
        // Digital input 3 protection
        { 336, 360, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 3 protection activation delay
        { 337, 361, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 3 protection trip delay
        { 338, 362, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 3 protection restart delay
        { 339, 363, 4, 2, 0, 0, 1, 0, 99 }, // Digital input 3 protection restart count limit
        { 340, 364, 4, 2, 2, 4, 1, 0, 5999 }, // Digital input 3 protection restart count reset period
        // Digital input 4 protection
        { 341, 375, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 4 protection activation delay
        { 342, 376, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 4 protection trip delay
        { 343, 377, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 4 protection restart delay
        { 344, 378, 4, 2, 0, 0, 1, 0, 99 }, // Digital input 4 protection restart count limit
        { 345, 379, 4, 2, 2, 4, 1, 0, 5999 }, // Digital input 4 protection restart count reset period
        // Number of starts protection
        { 346, 395, 4, 2, 0, 0, 1, 0, 99 }, // Maximum number of starts
        { 347, 397, 4, 2, 2, 4, 1, 0, 5999 }, // Number of starts counting period
        // Drive hardware protection
        { 348, 421, 4, 2, 2, 0, 1, 0, 65535 }, // Drive hardware protections activation delay
        { 349, 422, 4, 2, 2, 0, 1, 0, 65535 }, // Drive hardware protections trip delay
        { 350, 423, 4, 2, 2, 0, 1, 0, 65535 }, // Drive hardware protections restart delay
        { 351, 10458, 4, 2, 3, 0, 1, 0, 1000 }, // Drive hardware protections current set-point
        { 352, 10545, 4, 2, 2, 0, 1, 0, 65535 }, // Drive hardware protections start delay
        { 353, 10187, 4, 2, 2, 0, 1, 0, 65535 }, // Drive overload start time
        { 354, 10232, 4, 2, 8, 0, 0.1, 0, 10000 }, // Drive DC bus minimum voltage (drive overload trip set-point)
        { 355, 10555, 4, 2, 0, 0, 1, 0, 1 }, // Undervoltage protection by drive
        // Station door protection
        { 356, 10540, 4, 2, 0, 0, 1, 0, 2 }, // Station door protection action
        // Minimum flow protection
        { 357, 920, 4, 2, 2, 0, 1, 0, 65535 }, // Minimum flow protection activation delay
        { 358, 921, 4, 2, 2, 0, 1, 0, 65535 }, // Minimum flow protection trip delay
        { 359, 922, 4, 2, 2, 0, 1, 0, 65535 }, // Minimum flow protection restart delay
        { 360, 923, 4, 2, 0, 0, 1, 0, 99 }, // Minimum flow protection restart count limit
        { 361, 924, 4, 2, 2, 4, 1, 0, 5999 }, // Minimum flow protection restart count reset period
        { 362, 925, 4, 2, 23, 0, 0.1, 0, 60000 }, // Minimum flow protection trip set-point
        // Pump discharge pressure protection
        { 363, 938, 4, 2, 2, 0, 1, 0, 65535 }, // Pump discharge pressure protection activation delay
        { 364, 939, 4, 2, 2, 0, 1, 0, 65535 }, // Pump discharge pressure protection trip delay
        { 365, 940, 4, 2, 2, 0, 1, 0, 65535 }, // Pump discharge pressure protection restart delay
        { 366, 941, 4, 2, 0, 0, 1, 0, 99 }, // Pump discharge pressure protection restart count limit
        { 367, 942, 4, 2, 2, 4, 1, 0, 5999 }, // Pump discharge pressure protection restart count reset period
        { 368, 943, 4, 2, 18, 0, 0.001, 0, 60000 }, // Pump discharge pressure protection trip set-point
        { 369, 944, 4, 2, 18, 0, 0.001, 0, 60000 }, // Pump discharge pressure restart set-point
        // Filter overheat protection
        { 370, 971, 4, 2, 2, 0, 1, 0, 65535 }, // Filter overheat activation delay
        { 371, 972, 4, 2, 2, 0, 1, 0, 65535 }, // Filter overheat trip delay
        { 372, 973, 4, 2, 19, 0, 0.1, 0, 3000 }, // Filter overheat trip temperature
        { 373, 1101, 4, 2, 0, 0, 1, 0, 1 }, // Input filter overheat protection
        // Radiator overheat protection
        { 374, 1562, 4, 2, 2, 0, 1, 0, 65535 }, // Radiator overheat activation delay
        { 375, 1563, 4, 2, 2, 0, 1, 0, 65535 }, // Radiator overheat trip delay
        { 376, 1564, 4, 2, 2, 0, 1, 0, 65535 }, // Radiator overheat restart delay
        { 377, 1565, 4, 2, 0, 0, 1, 0, 99 }, // Radiator overheat restart count limit
        { 378, 1566, 4, 2, 2, 4, 1, 0, 5999 }, // Radiator overheat restart count reset period
        { 379, 1567, 4, 2, 19, 0, 0.1, 0, 3000 }, // Radiator overheat trip temperature
        { 380, 1568, 4, 2, 19, 0, 0.1, 0, 3000 }, // Radiator overheat restart temperature
        // Intake temperature protection
        { 381, 2058, 4, 2, 2, 0, 1, 0, 65535 }, // Intake temperature activation delay
        { 382, 2059, 4, 2, 2, 0, 1, 0, 65535 }, // Intake temperature trip delay
        { 383, 2060, 4, 2, 2, 0, 1, 0, 65535 }, // Intake temperature restart delay
        { 384, 2061, 4, 2, 0, 0, 1, 0, 99 }, // Intake temperature restart count limit
        { 385, 2062, 4, 2, 2, 4, 1, 0, 5999 }, // Intake temperature restart count reset period
        { 386, 2063, 4, 2, 19, 0, 0.1, 0, 3000 }, // Intake temperature trip set-point
        { 387, 2064, 4, 2, 19, 0, 0.1, 0, 3000 }, // Intake temperature restart set-point
        // Downhole sensor link loss protection
        { 388, 2090, 4, 2, 2, 0, 1, 0, 65535 }, // Downhole sensor link loss activation delay
        { 389, 2091, 4, 2, 2, 0, 1, 0, 65535 }, // Downhole sensor link loss trip delay
        { 390, 2092, 4, 2, 2, 0, 1, 0, 65535 }, // Downhole sensor link loss restart delay
        { 391, 2093, 4, 2, 0, 0, 1, 0, 99 }, // Downhole sensor link loss restart count limit
        { 392, 2094, 4, 2, 2, 4, 1, 0, 5999 }, // Downhole sensor link loss restart count reset period
        { 393, 849, 4, 2, 0, 0, 1, 0, 1 }, // Save sensor failures in logs
        // Drive link loss protection
        { 394, 779, 4, 2, 2, 0, 1, 0, 65535 }, // Drive link loss protection delay
        // Digital input 7 protection
        { 395, 1241, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 7 protection activation delay
        { 396, 1242, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 7 protection trip delay
        { 397, 1243, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 7 protection restart delay
        { 398, 1244, 4, 2, 0, 0, 1, 0, 99 }, // Digital input 7 protection restart count limit
        { 399, 1245, 4, 2, 2, 4, 1, 0, 5999 }, // Digital input 7 protection restart count reset period
        // Digital input 8 protection
        { 400, 1258, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 8 protection activation delay
        { 401, 1259, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 8 protection trip delay
        { 402, 1260, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 8 protection restart delay
        { 403, 1261, 4, 2, 0, 0, 1, 0, 99 }, // Digital input 8 protection restart count limit
        { 404, 1262, 4, 2, 2, 4, 1, 0, 5999 }, // Digital input 8 protection restart count reset period
        // Digital input 9 protection
        { 405, 1275, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 9 protection activation delay
        { 406, 1276, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 9 protection trip delay
        { 407, 1277, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 9 protection restart delay
        { 408, 1278, 4, 2, 0, 0, 1, 0, 99 }, // Digital input 9 protection restart count limit
        { 409, 1279, 4, 2, 2, 4, 1, 0, 5999 }, // Digital input 9 protection restart count reset period
        // Digital input 10 protection
        { 410, 1292, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 10 protection activation delay
        { 411, 1293, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 10 protection trip delay
        { 412, 1294, 4, 2, 2, 0, 1, 0, 65535 }, // Digital input 10 protection restart delay
        { 413, 1295, 4, 2, 0, 0, 1, 0, 99 }, // Digital input 10 protection restart count limit
        { 414, 1296, 4, 2, 2, 4, 1, 0, 5999 }, // Digital input 10 protection restart count reset period
        // 415..448: protections set to block (bit n for register 417 + n) and protections on
        { 415, 0, 13, 1, 0, 0, 1, 0, 0 }, // computed: protections set to block (bit pattern)
        { 417, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: overvoltage protection on (43 not 0)
        { 418, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: undervoltage protection on (58 not 0)
        { 419, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: supply voltage unbalance protection on (73 not 0)
        { 420, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: supply current unbalance protection on (88 not 0)
        { 421, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: phase rotation protection on (103 not 0)
        { 422, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: motor overload protection on (118 not 0)
        { 423, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: motor underload protection on (133 not 0)
        { 424, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: motor current unbalance protection on (163 not 0)
        { 425, 0, 4, 2, 0, 0, 1, 0, 2 }, // computed: turbine rotation protection on (178 not 0); writing sets it on or off
        { 426, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: motor current limit protection on (148 not 0)
        { 427, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: PM motor out of sync protection on (193 not 0)
        { 428, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: pump intake pressure protection on (208 not 0)
        { 429, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: motor temperature protection on (223 not 0)
        { 430, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: insulation resistance protection on (238 not 0)
        { 431, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: motor vibration protection on (253 not 0)
        { 432, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 1 protection on (328 not 0)
        { 433, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 2 protection on (343 not 0)
        { 434, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 3 protection on (358 not 0)
        { 435, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 4 protection on (373 not 0)
        { 436, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: number of starts protection on (388 not 0)
        { 437, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: station door protection on (402 not 0)
        { 438, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: drive hardware protection on (417 not 0)
        { 439, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: minimum flow protection on (918 not 0)
        { 440, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: pump discharge pressure protection on (936 not 0)
        { 441, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: filter overheat protection on (967 not 0)
        { 442, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: radiator overheat protection on (1560 not 0)
        { 443, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: intake temperature protection on (2056 not 0)
        { 444, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 1 protection on (268 not 0)
        { 445, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 2 protection on (283 not 0)
        { 446, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 3 protection on (298 not 0)
        { 447, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 4 protection on (313 not 0)
        { 448, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: downhole sensor link loss protection on (2088 not 0)
        // 449..452: station serial number
        { 449, 0, 13, 2, 0, 0, 1, 0, 999999999.0 }, // computed: station serial number, last 9 digits (550)
        { 451, 0, 13, 2, 0, 0, 1, 0, 99 }, // computed: station serial number, leading digits (886)
        // 453..474: protection prevents start
        { 453, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: overvoltage protection prevents start (44 not 0)
        { 454, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: undervoltage protection prevents start (59 not 0)
        { 455, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: supply voltage unbalance protection prevents start (74 not 0)
        { 456, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: supply current unbalance protection prevents start (89 not 0)
        { 457, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: phase rotation protection prevents start (104 not 0)
        { 458, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: motor overload protection prevents start (119 not 0)
        { 459, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: motor underload protection prevents start (134 not 0)
        { 460, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: motor current unbalance protection prevents start (164 not 0)
        { 461, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: turbine rotation protection prevents start (179 not 0)
        { 462, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: motor current limit protection prevents start (149 not 0)
        { 463, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: PM motor out of sync protection prevents start (194 not 0)
        { 464, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: pump intake pressure protection prevents start (209 not 0)
        { 465, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: motor temperature protection prevents start (224 not 0)
        { 466, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: insulation resistance protection prevents start (239 not 0)
        { 467, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: motor vibration protection prevents start (254 not 0)
        { 468, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 1 protection prevents start (329 not 0)
        { 469, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 2 protection prevents start (344 not 0)
        { 470, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 3 protection prevents start (359 not 0)
        { 471, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 4 protection prevents start (374 not 0)
        { 472, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: number of starts protection prevents start (389 not 0)
        { 473, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: station door protection prevents start (403 not 0)
        { 474, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: drive hardware protection prevents start (418 not 0)
        // 475..485: parameter maintenance, frequency alternation, jarring and periodic modes
        { 475, 0, 4, 2, 0, 0, 1, 0, 1 }, // computed: parameter maintenance on (474 not 0)
        { 476, 475, 4, 2, 0, 0, 1, 0, 9 }, // Maintained quantity
        { 477, 476, 4, 2, 0, 0, 1, 0, 1 }, // Maintenance dependence (direct or inverse)
        { 478, 478, 4, 2, 0, 0, 0.1, 0, 65535 }, // Maintenance set-point
        { 479, 479, 4, 2, 0, 0, 0.001, 0, 65535 }, // Maintenance proportional gain
        { 480, 480, 4, 2, 2, 0, 1, 0, 65535 }, // Maintenance integral time
        { 481, 0, 4, 2, 0, 0, 1, 0, 1 }, // computed: frequency alternation on (455 not 0)
        { 482, 0, 4, 2, 0, 0, 1, 0, 1 }, // computed: jarring on (483 not 0)
        { 483, 1683, 4, 2, 0, 0, 1, 0, 1 }, // Maintenance or following
        { 484, 690, 4, 2, 7, 0, 0.1, 0, 3000 }, // Maintenance maximum frequency
        { 485, 0, 4, 2, 0, 0, 1, 0, 1 }, // computed: periodic mode on (447 not 0)
        // 486..559: running mode settings
        { 486, 481, 4, 2, 7, 0, 0.01, 0, 10000 }, // Maintenance frequency step
        { 487, 482, 4, 2, 2, 0, 1, 0, 65535 }, // Maintenance control period
        // Frequency alternation
        { 488, 456, 4, 2, 7, 0, 0.1, 0, 3000 }, // Frequency alternation frequency F1
        { 489, 457, 4, 2, 2, 4, 1, 0, 5999 }, // Frequency alternation time at F1
        { 490, 458, 4, 2, 15, 0, 0.01, 0, 10000 }, // Frequency alternation ramp to F1
        { 491, 459, 4, 2, 15, 0, 0.01, 0, 10000 }, // Frequency alternation ramp to F2
        { 492, 460, 4, 2, 7, 0, 0.1, 0, 3000 }, // Frequency alternation frequency F2
        { 493, 461, 4, 2, 2, 4, 1, 0, 5999 }, // Frequency alternation time at F2
        { 494, 462, 4, 2, 2, 0, 1, 0, 65535 }, // Frequency alternation transition delay
        { 495, 463, 4, 2, 0, 0, 1, 0, 65535 }, // Frequency alternation cycle count
        { 496, 1391, 4, 1, 2, 0, 1, 0, 65535 }, // Time left to switch to F2
        { 497, 1392, 4, 1, 2, 0, 1, 0, 65535 }, // Time left to switch to F1
        // Jarring
        { 498, 484, 4, 2, 7, 0, 0.1, 0, 3000 }, // Jarring frequency F1
        { 499, 485, 4, 2, 7, 0, 0.1, 0, 3000 }, // Jarring frequency F2
        { 500, 486, 4, 2, 0, 0, 1, 0, 65535 }, // Jarring cycle count
        { 501, 487, 4, 2, 2, 0, 1, 0, 65535 }, // Jarring time at F1
        { 502, 488, 4, 2, 2, 0, 1, 0, 65535 }, // Jarring time at F2
        { 503, 727, 4, 2, 15, 0, 0.01, 0, 10000 }, // Jarring ramp
        // Periodic mode
        { 504, 449, 4, 2, 2, 4, 1, 0, 5999 }, // Periodic mode run time
        { 505, 450, 4, 2, 2, 4, 1, 0, 5999 }, // Periodic mode pause time
        { 506, 452, 4, 1, 2, 0, 1, 0, 65535 }, // Periodic mode time left to stop
        { 507, 454, 4, 1, 2, 0, 1, 0, 65535 }, // Periodic mode time left to start
        // Gas pumping
        { 508, 500, 4, 2, 7, 0, 0.1, 0, 3000 }, // Gas pumping frequency F1
        { 509, 501, 4, 2, 7, 0, 0.1, 0, 3000 }, // Gas pumping frequency F2
        { 510, 502, 4, 2, 2, 0, 1, 0, 65535 }, // Gas pumping time at F2
        { 511, 1113, 4, 2, 2, 0, 1, 0, 65535 }, // Gas pumping pause time
        { 512, 1114, 4, 2, 2, 0, 1, 0, 65535 }, // Gas pumping time at F1
        { 513, 1115, 4, 2, 15, 0, 0.01, 0, 10000 }, // Gas pumping ramp
        { 514, 1121, 4, 2, 9, 0, 0.1, 0, 10000 }, // Gas pumping current set-point
        { 515, 1712, 4, 2, 9, 0, 0.1, 0, 10000 }, // Gas pumping current threshold
        { 516, 1713, 4, 2, 3, 0, 1, 0, 1000 }, // Gas pumping load threshold
        { 517, 1714, 4, 2, 2, 0, 1, 0, 65535 }, // Gas pumping detection time
        { 518, 1715, 4, 2, 0, 0, 1, 0, 65535 }, // Gas pumping repeat limit
        { 519, 1718, 4, 2, 7, 0, 0.1, 0, 3000 }, // Gas pumping frequency drop
        // Soft frequency change
        { 520, 464, 4, 2, 0, 0, 1, 0, 1 }, // Soft frequency change mode (start-up)
        { 521, 465, 4, 2, 7, 0, 0.1, 0, 3000 }, // Soft frequency change target frequency
        { 522, 466, 4, 2, 15, 0, 0.001, 0, 65535 }, // Soft frequency change ramp
        { 523, 672, 4, 2, 2, 4, 1, 0, 5999 }, // Soft frequency change hold time
        { 524, 2080, 4, 2, 7, 0, 0.1, 0, 3000 }, // Soft frequency change start frequency
        { 525, 2082, 4, 2, 2, 0, 1, 0, 65535 }, // Soft frequency change step time
        // Current limit
        { 526, 503, 4, 2, 0, 0, 1, 0, 1 }, // Current limit mode
        { 527, 504, 4, 2, 9, 0, 0.1, 0, 10000 }, // Current limit set-point
        { 528, 506, 4, 2, 15, 0, 0.01, 0, 10000 }, // Current limit frequency reduction rate
        // Voltage optimisation
        { 529, 494, 4, 2, 0, 0, 1, 0, 1 }, // Voltage optimisation mode
        { 530, 495, 4, 2, 3, 0, 0.1, 0, 1000 }, // Voltage optimisation step
        { 531, 496, 4, 2, 2, 0, 1, 0, 65535 }, // Voltage optimisation period
        { 532, 497, 4, 2, 3, 0, 0.1, 0, 1000 }, // Voltage optimisation lower limit
        { 533, 498, 4, 2, 3, 0, 0.1, 0, 1000 }, // Voltage optimisation upper limit
        { 534, 1132, 4, 2, 0, 0, 1, 0, 1 }, // Voltage optimisation by current
        { 535, 1133, 4, 2, 0, 0, 1, 0, 1 }, // Voltage optimisation by power
        { 536, 1141, 4, 2, 3, 0, 0.1, 0, 1000 }, // Voltage optimisation current tolerance
        { 537, 1142, 4, 2, 3, 0, 0.1, 0, 1000 }, // Voltage optimisation power tolerance
        { 538, 1143, 4, 2, 2, 0, 1, 0, 65535 }, // Voltage optimisation settling time
        { 539, 1665, 4, 2, 7, 0, 0.1, 0, 3000 }, // Voltage optimisation minimum frequency
        // Delayed and guaranteed start
        { 540, 955, 4, 2, 0, 0, 1, 0, 1 }, // Delayed start mode
        { 541, 914, 4, 2, 2, 4, 1, 0, 5999 }, // Delayed start time
        { 542, 669, 4, 2, 0, 0, 1, 0, 1 }, // Guaranteed start
        { 543, 878, 4, 2, 2, 4, 1, 0, 5999 }, // Guaranteed start time
        // Motor underload restart
        { 544, 670, 4, 2, 0, 0, 1, 0, 1 }, // Motor underload restart by load
        { 545, 1652, 4, 2, 0, 0, 1, 0, 1 }, // Motor underload restart by time
        { 546, 883, 4, 1, 3, 0, 1, 0, 1000 }, // Motor underload load at last check
        { 547, 1026, 4, 1, 3, 0, 1, 0, 1000 }, // Motor underload calculated load
        // High torque start
        { 548, 1336, 4, 2, 0, 0, 1, 0, 1 }, // High torque start mode
        { 549, 1331, 4, 2, 7, 0, 0.1, 0, 3000 }, // High torque start frequency
        { 550, 1332, 4, 2, 3, 0, 0.1, 0, 1000 }, // High torque start voltage boost
        { 551, 1333, 4, 2, 2, 0, 1, 0, 65535 }, // High torque start boost time
        { 552, 1334, 4, 2, 15, 0, 0.01, 0, 10000 }, // High torque start ramp
        { 553, 1335, 4, 2, 3, 0, 1, 0, 1000 }, // High torque start current limit
        { 554, 1479, 4, 2, 2, 0, 1, 0, 65535 }, // High torque start duration
        { 555, 1338, 4, 1, 28, 0, 0.1, 0, 65535 }, // High torque start torque
        { 556, 1341, 4, 1, 9, 0, 0.1, 0, 65535 }, // High torque start peak current
        { 557, 1342, 4, 1, 8, 0, 1, 0, 65535 }, // High torque start peak voltage
        { 558, 1343, 4, 1, 2, 0, 1, 0, 65535 }, // High torque start acceleration time
        { 559, 1346, 4, 1, 0, 0, 1, 0, 65535 }, // High torque start result code
        // 560..567: start method (parameter 14)
        { 560, 0, 4, 2, 0, 0, 1, 0, 1 }, // computed: smooth start (14 = 1); writing clears the special start modes
        { 561, 0, 4, 2, 0, 0, 1, 0, 1 }, // computed: swing start (14 = 3)
        { 562, 0, 4, 2, 0, 0, 1, 0, 1 }, // computed: jogging start (14 = 2)
        { 563, 0, 4, 2, 0, 0, 1, 0, 1 }, // computed: start with synchronisation (14 = 4)
        { 564, 691, 4, 2, 0, 0, 1, 0, 1 }, // Flying start mode
        { 565, 1057, 4, 2, 0, 0, 1, 0, 1 }, // Direct start mode
        { 566, 0, 4, 2, 0, 0, 1, 0, 1 }, // computed: special algorithms (14 = 12)
        { 567, 0, 4, 2, 0, 0, 1, 0, 1 }, // computed: resonance frequency skipping (14 = 6)
        // 568..603: start method settings
        { 568, 675, 4, 2, 7, 0, 0.1, 0, 3000 }, // Jogging frequency
        { 569, 676, 4, 2, 2, 2, 1, 0, 65535 }, // Jogging pulse time
        { 570, 677, 4, 2, 2, 2, 1, 0, 65535 }, // Jogging pause time
        { 571, 678, 4, 2, 0, 0, 1, 0, 65535 }, // Jogging pulse count
        { 572, 679, 4, 2, 3, 0, 0.1, 0, 1000 }, // Jogging voltage boost
        { 573, 1370, 4, 2, 3, 0, 0.1, 0, 1000 }, // Jogging torque
        { 574, 682, 4, 2, 7, 0, 0.1, 0, 3000 }, // Swing start frequency
        { 575, 683, 4, 2, 0, 0, 1, 0, 65535 }, // Swing start swing count
        { 576, 684, 4, 2, 3, 0, 0.1, 0, 1000 }, // Swing start amplitude
        { 577, 1419, 4, 2, 7, 0, 0.1, 0, 3000 }, // Swing start frequency step
        { 578, 1423, 4, 2, 15, 0, 0.01, 0, 10000 }, // Swing start ramp up
        { 579, 1424, 4, 2, 15, 0, 0.01, 0, 10000 }, // Swing start ramp down
        { 580, 1425, 4, 2, 2, 2, 1, 0, 65535 }, // Swing start period
        { 581, 1034, 4, 2, 7, 0, 0.1, 0, 3000 }, // Flying start search frequency
        { 582, 1035, 4, 2, 9, 0, 0.1, 0, 10000 }, // Flying start search current
        { 583, 1036, 4, 2, 2, 2, 1, 0, 65535 }, // Flying start search time
        { 584, 1037, 4, 2, 3, 0, 0.1, 0, 1000 }, // Flying start voltage
        { 585, 1022, 4, 2, 7, 0, 0.1, 0, 3000 }, // Synchronisation frequency
        { 586, 1023, 4, 2, 2, 2, 1, 0, 65535 }, // Synchronisation time
        { 587, 1014, 4, 2, 7, 0, 0.1, 0, 3000 }, // Resonance band lower frequency
        { 588, 1015, 4, 2, 7, 0, 0.1, 0, 3000 }, // Resonance band upper frequency
        { 589, 1016, 4, 2, 15, 0, 0.01, 0, 10000 }, // Resonance band ramp
        { 590, 956, 4, 2, 7, 0, 0.1, 0, 3000 }, // Special algorithm: start frequency
        { 591, 999, 4, 2, 2, 0, 1, 0, 65535 }, // Special algorithm: stop delay
        { 592, 1003, 4, 2, 7, 0, 0.1, 0, 3000 }, // Special algorithm: frequency step
        { 593, 1004, 4, 2, 2, 0, 1, 0, 65535 }, // Special algorithm: step period
        { 594, 1005, 4, 2, 18, 0, 0.001, 0, 60000 }, // Special algorithm: pressure set-point
        { 595, 1006, 4, 2, 18, 0, 0.001, 0, 60000 }, // Special algorithm: pressure hysteresis
        { 596, 1007, 4, 2, 9, 0, 0.1, 0, 10000 }, // Special algorithm: current set-point
        { 597, 1008, 4, 2, 3, 0, 1, 0, 1000 }, // Special algorithm: load set-point
        { 598, 1010, 4, 2, 7, 0, 0.1, 0, 3000 }, // Special algorithm: maximum frequency
        { 599, 1025, 4, 2, 7, 0, 0.1, 0, 3000 }, // Special algorithm: minimum frequency
        { 600, 1027, 4, 2, 15, 0, 0.01, 0, 10000 }, // Special algorithm: frequency reduction ramp
        { 601, 1028, 4, 2, 2, 0, 1, 0, 65535 }, // Special algorithm: restart delay
        { 602, 1220, 4, 2, 18, 0, 0.001, 0, 60000 }, // Special algorithm: intake pressure minimum
        { 603, 1323, 4, 1, 0, 0, 1, 0, 65535 }, // Special algorithm activation: algorithm
        // 604..619: further protections prevent start
        { 604, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 1 protection prevents start (269 not 0)
        { 605, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 2 protection prevents start (284 not 0)
        { 606, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 3 protection prevents start (299 not 0)
        { 607, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 4 protection prevents start (314 not 0)
        { 608, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: minimum flow protection prevents start (919 not 0)
        { 609, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: pump discharge pressure protection prevents start (937 not 0)
        { 610, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: filter overheat protection prevents start (968 not 0)
        { 611, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: radiator overheat protection prevents start (1561 not 0)
        { 612, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: intake temperature protection prevents start (2057 not 0)
        { 613, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: downhole sensor link loss protection prevents start (2089 not 0)
        { 614, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: supply power-off protection prevents start (875 not 0)
        { 615, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: insulation monitor protection prevents start (433 not 0)
        { 616, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 7 protection prevents start (1240 not 0)
        { 617, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 8 protection prevents start (1257 not 0)
        { 618, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 9 protection prevents start (1274 not 0)
        { 619, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 10 protection prevents start (1291 not 0)
        // 620..633: further protections on
        { 620, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 7 protection on (1239 not 0)
        { 621, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 8 protection on (1256 not 0)
        { 622, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 9 protection on (1273 not 0)
        { 623, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: digital input 10 protection on (1290 not 0)
        { 624, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: drive link loss protection on (778 not 0)
        { 625, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: supply power-off protection on (1476 not 0)
        { 626, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 1 minimum protection on (2113 not 0)
        { 627, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 2 minimum protection on (2114 not 0)
        { 628, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 3 minimum protection on (2115 not 0)
        { 629, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 4 minimum protection on (2116 not 0)
        { 630, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 1 maximum protection on (1186 not 0)
        { 631, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 2 maximum protection on (1192 not 0)
        { 632, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 3 maximum protection on (1198 not 0)
        { 633, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: analog input 4 maximum protection on (1204 not 0)
        // Analog inputs
        { 634, 822, 4, 2, 0, 0, 1, 0, 11 }, // Analog input 1 measured quantity
        { 635, 826, 4, 2, 0, 0, 1, 0, 11 }, // Analog input 2 measured quantity
        { 636, 830, 4, 2, 0, 0, 1, 0, 11 }, // Analog input 3 measured quantity
        { 637, 834, 4, 2, 0, 0, 1, 0, 11 }, // Analog input 4 measured quantity
        { 638, 1105, 4, 2, 0, 0, 1, 0, 3 }, // Analog input 1 signal type
        { 639, 1106, 4, 2, 0, 0, 1, 0, 3 }, // Analog input 2 signal type
        { 640, 1107, 4, 2, 0, 0, 1, 0, 3 }, // Analog input 3 signal type
        { 641, 1108, 4, 2, 0, 0, 1, 0, 3 }, // Analog input 4 signal type
        { 642, 838, 3, 1, 0, 0, 0.1, -100000, 100000 }, // Analog input 1 value
        { 644, 839, 3, 1, 0, 0, 0.1, -100000, 100000 }, // Analog input 2 value
        { 646, 840, 3, 1, 0, 0, 0.1, -100000, 100000 }, // Analog input 3 value
        { 648, 841, 3, 1, 0, 0, 0.1, -100000, 100000 }, // Analog input 4 value
        { 650, 845, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 1 alarm type (min or max)
        { 651, 846, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 2 alarm type (min or max)
        { 652, 847, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 3 alarm type (min or max)
        { 653, 848, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 4 alarm type (min or max)
        { 654, 277, 4, 2, 0, 0, 1, 0, 4 }, // Analog input 1 protection trip action
        { 655, 292, 4, 2, 0, 0, 1, 0, 4 }, // Analog input 2 protection trip action
        { 656, 307, 4, 2, 0, 0, 1, 0, 4 }, // Analog input 3 protection trip action
        { 657, 322, 4, 2, 0, 0, 1, 0, 4 }, // Analog input 4 protection trip action
        // Digital inputs
        { 658, 800, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 1 type
        { 659, 801, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 2 type
        { 660, 802, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 3 type
        { 661, 803, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 4 type
        { 662, 804, 4, 2, 0, 0, 1, 0, 7 }, // Digital input 1 action
        { 663, 805, 4, 2, 0, 0, 1, 0, 7 }, // Digital input 2 action
        { 664, 806, 4, 2, 0, 0, 1, 0, 7 }, // Digital input 3 action
        { 665, 807, 4, 2, 0, 0, 1, 0, 7 }, // Digital input 4 action
        { 666, 1231, 4, 2, 0, 0, 1, 0, 4 }, // Digital input 1 function
        { 667, 1232, 4, 2, 0, 0, 1, 0, 4 }, // Digital input 2 function
        { 668, 1233, 4, 2, 0, 0, 1, 0, 4 }, // Digital input 3 function
        { 669, 1234, 4, 2, 0, 0, 1, 0, 4 }, // Digital input 4 function
        { 670, 1223, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 7 type
        { 671, 1224, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 8 type
        { 672, 1225, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 9 type
        { 673, 1226, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 10 type
        { 674, 1227, 4, 2, 0, 0, 1, 0, 7 }, // Digital input 7 action
        { 675, 1228, 4, 2, 0, 0, 1, 0, 7 }, // Digital input 8 action
        { 676, 1229, 4, 2, 0, 0, 1, 0, 7 }, // Digital input 9 action
        { 677, 1230, 4, 2, 0, 0, 1, 0, 7 }, // Digital input 10 action
        { 678, 1235, 4, 2, 0, 0, 1, 0, 4 }, // Digital input 7 function
        { 679, 1236, 4, 2, 0, 0, 1, 0, 4 }, // Digital input 8 function
        { 680, 1237, 4, 2, 0, 0, 1, 0, 4 }, // Digital input 9 function
        { 681, 1238, 4, 2, 0, 0, 1, 0, 4 }, // Digital input 10 function
        // Relay and analog outputs
        { 682, 962, 4, 2, 0, 0, 1, 0, 10 }, // Relay output 1 action
        { 683, 963, 4, 2, 0, 0, 1, 0, 10 }, // Relay output 2 action
        { 684, 964, 4, 2, 0, 0, 1, 0, 10 }, // Relay output 3 action
        { 685, 965, 4, 2, 0, 0, 1, 0, 10 }, // Relay output 4 action
        { 686, 1738, 4, 2, 0, 0, 1, 0, 255 }, // Relay output 1 alarm reason
        { 687, 1739, 4, 2, 0, 0, 1, 0, 255 }, // Relay output 2 alarm reason
        { 688, 1740, 4, 2, 0, 0, 1, 0, 255 }, // Relay output 3 alarm reason
        { 689, 1741, 4, 2, 0, 0, 1, 0, 255 }, // Relay output 4 alarm reason
        { 690, 1750, 4, 2, 2, 0, 1, 0, 65535 }, // Relay output 1 delay
        { 691, 1751, 4, 2, 2, 0, 1, 0, 65535 }, // Relay output 2 delay
        { 692, 1752, 4, 2, 2, 0, 1, 0, 65535 }, // Relay output 3 delay
        { 693, 1753, 4, 2, 2, 0, 1, 0, 65535 }, // Relay output 4 delay
        { 694, 1762, 4, 2, 2, 0, 1, 0, 65535 }, // Relay output 1 hold time
        { 695, 1763, 4, 2, 2, 0, 1, 0, 65535 }, // Relay output 2 hold time
        { 696, 1764, 4, 2, 2, 0, 1, 0, 65535 }, // Relay output 3 hold time
        { 697, 1765, 4, 2, 2, 0, 1, 0, 65535 }, // Relay output 4 hold time
        { 698, 1615, 4, 2, 0, 0, 1, 0, 2 }, // Analog output 1 type
        { 699, 1616, 4, 2, 0, 0, 1, 0, 2 }, // Analog output 2 type
        { 700, 1619, 4, 1, 9, 1, 0.01, 0, 65535 }, // Analog output 1 value
        { 701, 1620, 4, 1, 9, 1, 0.01, 0, 65535 }, // Analog output 2 value
        { 702, 1625, 4, 2, 0, 0, 1, 0, 65535 }, // Analog output 1 source parameter
        { 703, 1626, 4, 2, 0, 0, 1, 0, 65535 }, // Analog output 2 source parameter
        // Station output, transformer and motor powers
        { 704, 1144, 4, 1, 9, 0, 0.1, 0, 10000 }, // Station output current A
        { 705, 1145, 4, 1, 9, 0, 0.1, 0, 10000 }, // Station output current B
        { 706, 1146, 4, 1, 9, 0, 0.1, 0, 10000 }, // Station output current C
        { 707, 1147, 4, 1, 8, 0, 1, 0, 10000 }, // Station output voltage AB
        { 708, 1148, 4, 1, 8, 0, 1, 0, 10000 }, // Station output voltage BC
        { 709, 1149, 4, 1, 8, 0, 1, 0, 10000 }, // Station output voltage CA
        { 710, 1150, 4, 1, 3, 0, 0.1, 0, 1000 }, // Station output current unbalance
        { 711, 1151, 4, 1, 3, 0, 0.1, 0, 1000 }, // Station output voltage unbalance
        { 712, 1163, 4, 1, 10, 1, 0.1, 0, 65535 }, // Station output active power
        { 713, 1164, 4, 1, 11, 1, 0.1, 0, 65535 }, // Station output apparent power
        { 714, 1165, 3, 1, 12, 1, 0.1, -100000, 100000 }, // Station output reactive power
        { 716, 1166, 4, 1, 0, 0, 0.01, 0, 100 }, // Station output power factor
        { 717, 1152, 4, 1, 9, 0, 0.1, 0, 10000 }, // Transformer output current A
        { 718, 1153, 4, 1, 9, 0, 0.1, 0, 10000 }, // Transformer output current B
        { 719, 1154, 4, 1, 9, 0, 0.1, 0, 10000 }, // Transformer output current C
        { 720, 1155, 4, 1, 8, 0, 1, 0, 10000 }, // Transformer output voltage AB
        { 721, 1156, 4, 1, 8, 0, 1, 0, 10000 }, // Transformer output voltage BC
        { 722, 1157, 4, 1, 8, 0, 1, 0, 10000 }, // Transformer output voltage CA
        { 723, 1158, 4, 1, 3, 0, 0.1, 0, 1000 }, // Transformer output voltage unbalance
        { 724, 1167, 4, 1, 10, 1, 0.1, 0, 65535 }, // Transformer output active power
        { 725, 1168, 4, 1, 11, 1, 0.1, 0, 65535 }, // Transformer output apparent power
        { 726, 1169, 3, 1, 12, 1, 0.1, -100000, 100000 }, // Transformer output reactive power
        { 728, 1170, 4, 1, 0, 0, 0.01, 0, 100 }, // Transformer output power factor
        { 729, 1161, 3, 1, 12, 1, 0.1, -100000, 100000 }, // Motor reactive power
        { 731, 1177, 3, 1, 13, 0, 0.1, -100000, 100000 }, // PM motor load angle
        { 733, 808, 4, 1, 8, 0, 1, 0, 10000 }, // Voltage at transformer tap
        { 734, 37, 4, 1, 8, 0, 1, 0, 10000 }, // Recommended transformer tap voltage
        { 735, 10497, 4, 1, 8, 0, 1, 0, 10000 }, // Motor back EMF (measured)
        { 736, 10327, 4, 1, 9, 0, 0.1, 0, 10000 }, // Input filter current
        { 737, 10328, 4, 1, 8, 0, 1, 0, 10000 }, // Input filter voltage
        // Energy meter
        { 738, 20009, 5, 1, 26, 0, 1, 0, 999999 }, // Reactive energy counter (input)
        { 740, 20028, 5, 1, 25, 0, 1, 0, 999999 }, // Active energy consumed today
        { 742, 20030, 5, 1, 25, 0, 1, 0, 999999 }, // Active energy consumed this month
        { 744, 20032, 5, 1, 25, 0, 1, 0, 999999 }, // Active energy consumed total
        { 746, 20051, 5, 1, 25, 0, 1, 0, 999999 }, // Active energy consumed previous month
        { 748, 20052, 5, 1, 25, 0, 1, 0, 999999 }, // Active energy consumed previous day
        { 750, 20034, 3, 1, 10, 1, 0.1, -100000, 100000 }, // Supply active power
        { 752, 20036, 4, 1, 11, 1, 0.1, 0, 65535 }, // Supply apparent power
        { 753, 20049, 4, 2, 0, 0, 1, 0, 65535 }, // Energy meter current transformer ratio
        { 754, 20050, 4, 2, 0, 0, 1, 0, 247 }, // Energy meter address
        { 755, 1482, 4, 2, 0, 0, 1, 0, 1 }, // Energy meter connection
        { 756, 2142, 4, 2, 0, 0, 1, 0, 1 }, // Energy meter interface
        // Link statistics
        { 757, 890, 5, 1, 0, 0, 1, 0, 999999 }, // Drive link requests
        { 759, 891, 5, 1, 0, 0, 1, 0, 999999 }, // Drive link answers
        { 761, 892, 5, 1, 0, 0, 1, 0, 999999 }, // Drive link errors
        { 763, 896, 4, 1, 3, 0, 0.1, 0, 1000 }, // Drive link quality
        { 764, 907, 4, 1, 3, 0, 0.1, 0, 1000 }, // Downhole sensor link quality
        { 765, 1654, 5, 1, 0, 0, 1, 0, 999999 }, // SCADA link requests
        { 767, 1655, 5, 1, 0, 0, 1, 0, 999999 }, // SCADA link errors
        // Communication settings
        { 769, 581, 4, 1, 0, 0, 1, 0, 65535 }, // SCADA baud rate
        { 770, 582, 4, 1, 0, 0, 1, 0, 2 }, // SCADA parity
        { 771, 583, 4, 1, 0, 0, 1, 0, 1 }, // SCADA stop bits
        { 772, 584, 4, 1, 2, 2, 1, 0, 65535 }, // SCADA response delay
        { 773, 2087, 4, 2, 0, 0, 1, 0, 1 }, // SCADA link loss stop
        { 774, 864, 4, 1, 0, 0, 1, 0, 255 }, // Panel IP address byte 1
        { 775, 865, 4, 1, 0, 0, 1, 0, 255 }, // Panel IP address byte 2
        { 776, 866, 4, 1, 0, 0, 1, 0, 255 }, // Panel IP address byte 3
        { 777, 867, 4, 1, 0, 0, 1, 0, 255 }, // Panel IP address byte 4
        { 778, 868, 4, 1, 0, 0, 1, 0, 255 }, // Panel subnet mask byte 1
        { 779, 869, 4, 1, 0, 0, 1, 0, 255 }, // Panel subnet mask byte 2
        { 780, 870, 4, 1, 0, 0, 1, 0, 255 }, // Panel subnet mask byte 3
        { 781, 871, 4, 1, 0, 0, 1, 0, 255 }, // Panel subnet mask byte 4
        { 782, 2052, 4, 1, 0, 0, 1, 0, 255 }, // Default gateway byte 1
        { 783, 2053, 4, 1, 0, 0, 1, 0, 255 }, // Default gateway byte 2
        { 784, 2054, 4, 1, 0, 0, 1, 0, 255 }, // Default gateway byte 3
        { 785, 2055, 4, 1, 0, 0, 1, 0, 255 }, // Default gateway byte 4
        { 786, 1353, 4, 1, 0, 0, 1, 0, 1 }, // NTP time synchronisation
        { 787, 1354, 4, 1, 2, 0, 1, 0, 65535 }, // NTP synchronisation period
        { 788, 1355, 4, 1, 0, 0, 1, 0, 255 }, // NTP server address byte 1
        { 789, 1356, 4, 1, 0, 0, 1, 0, 255 }, // NTP server address byte 2
        { 790, 1357, 4, 1, 0, 0, 1, 0, 255 }, // NTP server address byte 3
        { 791, 1358, 4, 1, 0, 0, 1, 0, 255 }, // NTP server address byte 4
        { 792, 1367, 3, 1, 0, 0, 1, -100000, 100000 }, // Time zone
        // Identification and station data
        { 794, 1657, 13, 1, 0, 0, 1, 0, 0 }, // Oil field name (bytes 1-4)
        { 796, 1658, 13, 1, 0, 0, 1, 0, 0 }, // Oil field name (bytes 5-8)
        { 798, 1661, 13, 1, 0, 0, 1, 0, 0 }, // Well name (bytes 1-4)
        { 800, 1662, 13, 1, 0, 0, 1, 0, 0 }, // Well name (bytes 5-8)
        { 802, 1079, 13, 1, 0, 0, 1, 0, 0 }, // Profiles holding data (bit mask)
        { 804, 0, 13, 1, 0, 0, 1, 0, 0 }, // computed: station commissioning date (parameter 544) as stored
        { 806, 0, 13, 1, 0, 0, 1, 0, 0 }, // computed: software build date (parameter 546) as stored
        { 808, 1077, 4, 1, 0, 0, 1, 0, 6 }, // Active configuration
        { 809, 1330, 4, 1, 0, 0, 1, 0, 4 }, // Oil company
        { 810, 720, 4, 1, 0, 0, 1, 0, 65535 }, // Supply voltage (transformer primary)
        { 811, 721, 4, 1, 8, 0, 1, 0, 10000 }, // Maximum working voltage
        { 812, 884, 4, 1, 0, 0, 1, 0, 65535 }, // Station rated current
        { 813, 1221, 4, 1, 8, 0, 1, 0, 10000 }, // Station rated voltage
        { 814, 32, 4, 1, 11, 1, 0.1, 0, 65535 }, // Transformer rated power
        { 815, 33, 4, 1, 9, 0, 0.1, 0, 10000 }, // Transformer rated current
        { 816, 34, 4, 1, 0, 0, 1, 0, 65535 }, // Transformer tap selection
        { 817, 35, 4, 1, 4, 0, 1, 0, 65535 }, // Cable length
        { 818, 36, 4, 1, 0, 0, 1, 0, 65535 }, // Cable cross-section
        { 819, 38, 4, 1, 8, 0, 1, 0, 10000 }, // Transformer tap voltage
        { 820, 698, 4, 1, 3, 0, 0.1, 0, 1000 }, // Transformer short-circuit voltage
        { 821, 785, 4, 1, 0, 0, 0.001, 0, 65535 }, // Transformer ratio
        { 822, 40, 4, 2, 23, 0, 0.1, 0, 65535 }, // Pump rated flow
        { 823, 41, 4, 2, 4, 0, 1, 0, 65535 }, // Pump head
        { 824, 42, 4, 2, 4, 0, 1, 0, 65535 }, // Pump setting depth
        { 825, 28, 4, 2, 2, 0, 1, 0, 5999 }, // Log recording period while running
        { 826, 29, 4, 2, 2, 2, 1, 0, 65535 }, // Emergency log recording period
        { 827, 30, 4, 2, 2, 0, 1, 0, 5999 }, // Downhole sensor log recording period
        { 828, 1480, 4, 2, 2, 0, 1, 0, 5999 }, // Log recording period while stopped
        { 829, 1128, 4, 2, 2, 0, 1, 0, 65535 }, // Downhole sensor log period in the first hour after stop
        // Last stop
        { 830, 536, 4, 1, 9, 0, 0.1, 0, 10000 }, // Last stop motor current
        { 831, 537, 4, 1, 7, 0, 0.01, 0, 30000 }, // Last stop frequency
        { 832, 526, 4, 1, 2, 4, 1, 0, 65535 }, // Last run duration
        { 833, 527, 4, 1, 2, 4, 1, 0, 65535 }, // Last stop duration
        // Protection delay counters
        { 834, 730, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 1
        { 835, 731, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 2
        { 836, 732, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 3
        { 837, 733, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 4
        { 838, 734, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 5
        { 839, 735, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 6
        { 840, 736, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 7
        { 841, 737, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 8
        { 842, 738, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 9
        { 843, 739, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 10
        { 844, 740, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 11
        { 845, 741, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 12
        { 846, 742, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 13
        { 847, 743, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 14
        { 848, 744, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 15
        { 849, 745, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 16
        { 850, 746, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 17
        { 851, 747, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 18
        { 852, 748, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 19
        { 853, 749, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 20
        { 854, 750, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 21
        { 855, 751, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 22
        { 856, 752, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 23
        { 857, 753, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 24
        { 858, 754, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 25
        { 859, 755, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 26
        { 860, 756, 4, 1, 2, 0, 1, 0, 65535 }, // Protection delay counter 27
        { 861, 2072, 4, 1, 2, 0, 1, 0, 65535 }, // Intake temperature delay counter
        { 862, 933, 4, 1, 2, 0, 1, 0, 65535 }, // Minimum flow delay counter
        { 863, 951, 4, 1, 2, 0, 1, 0, 65535 }, // Pump discharge pressure delay counter
        { 864, 982, 4, 1, 2, 0, 1, 0, 65535 }, // Filter overheat delay counter
        { 865, 1576, 4, 1, 2, 0, 1, 0, 65535 }, // Radiator overheat delay counter
        { 866, 2104, 4, 1, 2, 0, 1, 0, 65535 }, // Downhole sensor link loss delay counter
        { 867, 1255, 4, 1, 2, 0, 1, 0, 65535 }, // Digital input 7 protection delay counter
        { 868, 1272, 4, 1, 2, 0, 1, 0, 65535 }, // Digital input 8 protection delay counter
        { 869, 1289, 4, 1, 2, 0, 1, 0, 65535 }, // Digital input 9 protection delay counter
        { 870, 1306, 4, 1, 2, 0, 1, 0, 65535 }, // Digital input 10 protection delay counter
        // Protection restart permissions
        { 871, 1484, 4, 2, 0, 0, 1, 0, 1 }, // Overvoltage protection restart permission
        { 872, 1485, 4, 2, 0, 0, 1, 0, 1 }, // Undervoltage protection restart permission
        { 873, 1486, 4, 2, 0, 0, 1, 0, 1 }, // Supply voltage unbalance protection restart permission
        { 874, 1487, 4, 2, 0, 0, 1, 0, 1 }, // Supply current unbalance protection restart permission
        { 875, 1488, 4, 2, 0, 0, 1, 0, 1 }, // Motor overload protection restart permission
        { 876, 1489, 4, 2, 0, 0, 1, 0, 1 }, // Motor underload protection restart permission
        { 877, 1490, 4, 2, 0, 0, 1, 0, 1 }, // Motor current unbalance protection restart permission
        { 878, 1491, 4, 2, 0, 0, 1, 0, 1 }, // PM motor out of sync protection restart permission
        { 879, 1492, 4, 2, 0, 0, 1, 0, 1 }, // Motor temperature protection restart permission
        { 880, 1493, 4, 2, 0, 0, 1, 0, 1 }, // Pump intake pressure protection restart permission
        { 881, 1494, 4, 2, 0, 0, 1, 0, 1 }, // Pump discharge pressure protection restart permission
        { 882, 1495, 4, 2, 0, 0, 1, 0, 1 }, // Insulation resistance protection restart permission
        { 883, 1496, 4, 2, 0, 0, 1, 0, 1 }, // Motor vibration protection restart permission
        { 884, 1497, 4, 2, 0, 0, 1, 0, 1 }, // Minimum flow protection restart permission
        { 885, 1498, 4, 2, 0, 0, 1, 0, 1 }, // Drive hardware protections restart permission
        { 886, 1499, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 1 protection restart permission
        { 887, 1500, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 2 protection restart permission
        { 888, 1501, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 3 protection restart permission
        { 889, 1502, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 4 protection restart permission
        { 890, 1503, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 7 protection restart permission
        { 891, 1504, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 8 protection restart permission
        { 892, 1505, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 9 protection restart permission
        { 893, 1506, 4, 2, 0, 0, 1, 0, 1 }, // Digital input 10 protection restart permission
        { 894, 1507, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 1 protection restart permission
        { 895, 1508, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 2 protection restart permission
        { 896, 1509, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 3 protection restart permission
        { 897, 1510, 4, 2, 0, 0, 1, 0, 1 }, // Analog input 4 protection restart permission
        { 898, 1511, 4, 2, 0, 0, 1, 0, 1 }, // Motor current limit protection restart permission
        { 899, 1512, 4, 2, 0, 0, 1, 0, 1 }, // Filter overheat protection restart permission
        // Insulation resistance measurement
        { 900, 1131, 4, 1, 16, 1, 1, 0, 65535 }, // Insulation resistance before correction
        { 901, 10161, 4, 1, 16, 3, 0.1, 0, 65535 }, // Auto-adaptation measured resistance
        { 902, 986, 4, 1, 16, 3, 0.1, 0, 65535 }, // Auto-adaptation selected transformer resistance
        { 903, 514, 4, 2, 0, 0, 0.001, 0, 9999 }, // Insulation resistance correction factor
        { 904, 1032, 4, 2, 16, 1, 1, 0, 9999 }, // Insulation resistance calibration shift
        { 905, 1033, 4, 2, 0, 0, 1, 0, 1 }, // Insulation resistance calibration shift sign
        { 906, 2155, 4, 2, 2, 4, 1, 0, 9999 }, // Insulation resistance measurement period
        { 907, 2161, 4, 2, 0, 0, 1, 0, 1 }, // Recalculated analog input values
        { 908, 2085, 4, 2, 0, 0, 1, 0, 1 }, // Measurement corrections
        // Start prevention detail
        { 909, 1359, 4, 1, 0, 0, 1, 0, 65535 }, // Parameter to check (start prevention detail)
        { 910, 1514, 4, 1, 0, 0, 0.1, 0, 65535 }, // Deviation from working parameters (value)
        // Energy consumed since the last reset
        { 911, 851, 5, 1, 25, 0, 1, 0, 999999 }, // Active energy consumed since reset
        // 913..916: controller clock
        { 913, 0, 4, 2, 0, 0, 1, 0, 65535 }, // computed: controller clock (parameter 562), (year - 2000) * 256 + month
        { 914, 0, 4, 2, 0, 0, 1, 0, 65535 }, // computed: controller clock, day * 256 + hour
        { 915, 0, 4, 2, 0, 0, 1, 0, 65535 }, // computed: controller clock, minute * 256 + second
        { 916, 0, 4, 1, 0, 0, 1, 0, 1 }, // computed: gas pumping on (499 not 0)
        // 992..1009: last start and the motor model
        { 992, 0, 13, 1, 0, 0, 1, 0, 0 }, // computed: last start date and time (parameter 532) as stored
        { 994, 0, 4, 1, 0, 0, 1, 0, 65535 }, // computed: last start time (parameter 532), (year - 2000) * 256 + month
        { 995, 0, 4, 1, 0, 0, 1, 0, 65535 }, // computed: last start time, day * 256 + hour
        { 996, 0, 4, 1, 0, 0, 1, 0, 65535 }, // computed: last start time, minute * 256 + second
        { 997, 533, 4, 1, 0, 0, 1, 0, 65535 }, // Reason of last start
        { 998, 1522, 4, 1, 8, 0, 1, 0, 10000 }, // Model: station output voltage
        { 999, 1524, 4, 1, 9, 0, 0.1, 0, 10000 }, // Model: station output current
        { 1000, 1525, 4, 1, 10, 1, 0.1, 0, 65535 }, // Model: station output power
        { 1001, 1528, 4, 1, 9, 0, 0.1, 0, 10000 }, // Model: transformer output current
        { 1002, 1529, 4, 1, 10, 1, 0.1, 0, 65535 }, // Model: transformer output power
        { 1003, 1536, 4, 1, 8, 0, 1, 0, 10000 }, // Model: cable voltage drop
        { 1004, 1537, 4, 1, 10, 1, 0.1, 0, 65535 }, // Model: cable losses
        { 1005, 1540, 4, 1, 10, 1, 0.1, 0, 65535 }, // Model: transformer losses
        { 1006, 1547, 4, 1, 9, 0, 0.1, 0, 10000 }, // Model: motor current
        { 1007, 1548, 4, 1, 10, 1, 0.1, 0, 65535 }, // Model: motor active power
        { 1008, 1552, 4, 1, 28, 0, 0.1, 0, 65535 }, // Model: motor torque
        { 1009, 1553, 4, 1, 14, 0, 1, 0, 65535 }, // Model: motor speed
        // 4096..4099: compressed log transfer
        { 4096, 1182, 4, 1, 0, 0, 1, 0, 2 }, // Compressed log state (1 busy, 2 ready)
        { 4097, -1, 4, 1, 0, 0, 1, 0, 0 }, // reserved
        { 4098, 1183, 5, 1, 0, 0, 1, 0, 999999999.0 }, // Compressed log size (bytes)
    };
    // clang-format on
    loadTable(table);
}

#include "scada_vurizazud.h"

// The protocol's register table; the computed registers (256, 285..288) are
// filled by calcParams.
void ScadaVurizazud::initParameters()
{
    // clang-format off
    static const ScadaRow table[] = {
        { 64, 593, 7, 1, 0, 0, 1, 0, 1 }, // start command (1 start, 0 stop)
        { 65, 592, 7, 1, 0, 0, 1, 0, 1 }, // stop command (1 stop)
        // 256..303: status and measurements
        { 256, 0, 12, 1, 0, 0, 1, 0, 65535 }, // station status word
        { 257, 10013, 4, 1, 10, 1, 1, 0, 10000 }, // drive active power
        { 258, 2, 4, 1, 9, 0, 1, 0, 65535 }, // motor phase current A
        { 259, 3, 4, 1, 9, 0, 1, 0, 65535 }, // motor phase current B
        { 260, 4, 4, 1, 9, 0, 1, 0, 65535 }, // motor phase current C
        { 261, 11, 4, 1, 16, 1, 1, 0, 9999 }, // insulation resistance
        { 262, 9, 4, 1, 0, 0, 0.1, 0, 10 }, // power factor
        { 263, 706, 4, 1, 8, 0, 1, 0, 9999 }, // supply phase voltage A
        { 264, 707, 4, 1, 8, 0, 1, 0, 9999 }, // supply phase voltage B
        { 265, 708, 4, 1, 8, 0, 1, 0, 9999 }, // supply phase voltage C
        { 266, 6, 4, 1, 9, 0, 1, 0, 10000 }, // motor current
        { 267, 7, 4, 1, 3, 0, 1, 0, 999 }, // motor load
        { 268, 5, 4, 1, 3, 0, 0.1, 0, 9999 }, // motor current unbalance
        { 269, 16, 4, 1, 3, 0, 0.1, 0, 9999 }, // supply voltage unbalance
        { 270, 10001, 4, 1, 7, 0, 0.1, 0, 10000 }, // output frequency
        { 271, 10002, 4, 2, 7, 0, 0.1, 0, 3000 }, // frequency set-point
        { 272, 10004, 4, 1, 8, 0, 1, 0, 9999 }, // output voltage
        { 273, 10012, 4, 1, 8, 0, 1, 0, 9999 }, // DC bus voltage
        { 274, 12, 4, 1, 7, 0, 0.1, 0, 10000 }, // supply frequency
        { 275, 1, 4, 1, 14, 0, 1, 0, 65535 }, // motor speed
        { 276, 10, 4, 1, 7, 0, 0.1, 0, 9999 }, // turbine rotation (backspin) frequency
        { 277, 10014, 4, 1, 11, 1, 1, 0, 10000 }, // drive apparent power
        { 278, 1161, 4, 1, 12, 1, 1, 0, 10000 }, // motor reactive power
        { 279, 857, 4, 1, 9, 0, 1, 0, 10000 }, // supply phase current A
        { 280, 858, 4, 1, 9, 0, 1, 0, 10000 }, // supply phase current B
        { 281, 859, 4, 1, 9, 0, 1, 0, 10000 }, // supply phase current C
        { 282, 709, 4, 1, 8, 0, 1, 0, 9999 }, // supply line voltage AB
        { 283, 710, 4, 1, 8, 0, 1, 0, 9999 }, // supply line voltage BC
        { 284, 711, 4, 1, 8, 0, 1, 0, 9999 }, // supply line voltage CA
        { 285, 0, 4, 1, 0, 0, 1, 0, 7 }, // operating state code
        { 286, 0, 4, 1, 0, 0, 1, 0, 65535 }, // last stop reason, protocol code
        { 287, 0, 12, 1, 0, 0, 1, 0, 65535 }, // start-prevention word
        { 288, 0, 12, 1, 0, 0, 1, 0, 65535 }, // digital inputs word
        { 289, 15003, 2, 1, 19, 0, 0.1, 0, 9999 }, // motor winding temperature
        { 290, 15004, 2, 1, 19, 0, 0.1, 0, 9999 }, // pump intake fluid temperature
        { 291, 15002, 4, 1, 18, 0, 0.01, 0, 65535 }, // pump intake pressure
        { 292, 15011, 4, 1, 18, 0, 0.01, 0, 65535 }, // pump discharge pressure
        { 293, 15010, 4, 1, 23, 0, 0.1, 0, 65535 }, // pump discharge flow
        { 294, 15007, 4, 1, 20, 0, 0.01, 0, 9999 }, // motor vibration X
        { 295, 15008, 4, 1, 20, 0, 0.01, 0, 9999 }, // motor vibration Y
        { 296, 15009, 4, 1, 20, 0, 0.01, 0, 9999 }, // motor vibration Z
        { 297, 15001, 4, 1, 16, 1, 1, 0, 65535 }, // downhole insulation resistance
        { 298, 10246, 2, 1, 19, 0, 0.1, 0, 9999 }, // IGBT 1 temperature
        { 299, 10247, 2, 1, 19, 0, 0.1, 0, 9999 }, // control board temperature
        { 300, 819, 2, 1, 19, 0, 0.1, 0, 9999 }, // controller board temperature
        { 301, 531, 4, 1, 2, 0, 1, 0, 65535 }, // time left to start
        { 302, 843, 4, 1, 0, 0, 1, 0, 65535 }, // drive alarm code
        { 303, 20034, 4, 1, 10, 1, 1, 0, 10000 }, // supply active power
        // 356..394: counters, last stop and identification
        { 356, 518, 4, 1, 2, 6, 1, 0, 65535 }, // total run time
        { 357, 519, 4, 1, 2, 6, 1, 0, 65535 }, // total stop time
        { 358, 520, 4, 1, 0, 0, 1, 0, 65535 }, // number of starts
        { 359, 521, 4, 1, 0, 0, 1, 0, 65535 }, // number of stops
        { 360, 522, 4, 1, 0, 0, 1, 0, 65535 }, // number of protection trips
        { 361, 523, 4, 1, 0, 0, 1, 0, 65535 }, // number of automatic restarts
        { 362, 530, 4, 1, 0, 0, 1, 0, 65535 }, // number of starts today
        { 363, 528, 4, 1, 2, 4, 1, 0, 65535 }, // run time since last start
        { 364, 529, 4, 1, 2, 4, 1, 0, 65535 }, // stop time since last stop
        { 365, 526, 4, 1, 2, 4, 1, 0, 65535 }, // last run duration
        { 366, 527, 4, 1, 2, 4, 1, 0, 65535 }, // last stop duration
        { 367, 535, 4, 1, 0, 0, 1, 0, 65535 }, // reason of last stop
        { 368, 533, 4, 1, 0, 0, 1, 0, 65535 }, // reason of last start
        { 369, 536, 4, 1, 9, 0, 0.1, 0, 65535 }, // last stop motor current
        { 370, 537, 4, 1, 7, 0, 0.1, 0, 10000 }, // last stop frequency
        { 371, 14, 4, 1, 0, 0, 1, 0, 12 }, // start method (running mode)
        { 372, 20028, 4, 1, 25, 0, 1, 0, 65535 }, // active energy consumed today
        { 373, 20052, 4, 1, 25, 0, 1, 0, 65535 }, // active energy consumed previous day
        { 374, 632, 4, 1, 3, 0, 1, 0, 999 }, // transformer load
        { 375, 860, 4, 1, 3, 0, 0.1, 0, 9999 }, // motor overload thermal state
        { 376, 861, 4, 1, 2, 0, 1, 0, 65535 }, // motor overload time to trip
        { 377, 844, 4, 1, 0, 0, 1, 0, 65535 }, // drive warning code
        { 378, 10055, 4, 1, 0, 0, 1, 0, 65535 }, // drive state word
        { 379, 10056, 4, 1, 0, 0, 1, 0, 65535 }, // drive status word 1
        { 380, 702, 4, 1, 0, 0, 1, 0, 1 }, // drive link present
        { 381, 703, 4, 1, 0, 0, 1, 0, 1 }, // downhole sensor link present
        { 382, 704, 4, 1, 0, 0, 1, 0, 1 }, // energy meter link present
        { 383, 896, 4, 1, 3, 0, 0.1, 0, 9999 }, // drive link quality
        { 384, 907, 4, 1, 3, 0, 0.1, 0, 9999 }, // downhole sensor link quality
        { 385, 39, 4, 1, 0, 0, 1, 0, 25 }, // downhole sensor system type
        { 386, 685, 4, 1, 0, 0, 1, 0, 3 }, // drive type
        { 387, 541, 4, 1, 0, 0, 0.01, 0, 9999 }, // software version
        { 388, 1104, 4, 1, 0, 0, 1, 0, 9999 }, // software build number
        { 389, 580, 4, 2, 0, 0, 1, 1, 247 }, // SCADA Modbus address
        { 390, 15, 4, 1, 0, 0, 1, 0, 2 }, // operating mode
        { 391, 22, 4, 1, 0, 0, 1, 0, 1 }, // station door state
        { 392, 1166, 4, 1, 0, 0, 0.01, 0, 999 }, // station output power factor
        { 393, 20036, 4, 1, 11, 1, 1, 0, 10000 }, // supply apparent power
        { 394, 8, 4, 1, 9, 0, 1, 0, 10000 }, // motor current average
        // 544..749: protection and running settings
        { 544, 43, 4, 2, 0, 0, 1, 0, 3 }, // overvoltage protection mode
        { 545, 45, 4, 2, 2, 0, 1, 0, 65535 }, // overvoltage protection activation delay
        { 546, 46, 4, 2, 2, 0, 1, 0, 65535 }, // overvoltage protection trip delay
        { 547, 47, 4, 2, 2, 0, 1, 0, 65535 }, // overvoltage protection restart delay
        { 548, 48, 4, 2, 0, 0, 1, 0, 99 }, // overvoltage protection restart count limit
        { 549, 49, 4, 2, 2, 4, 1, 0, 65535 }, // overvoltage protection restart count reset period
        { 550, 50, 4, 2, 3, 0, 0.1, 0, 9999 }, // overvoltage protection trip set-point
        { 551, 58, 4, 2, 0, 0, 1, 0, 3 }, // undervoltage protection mode
        { 552, 60, 4, 2, 2, 0, 1, 0, 65535 }, // undervoltage protection activation delay
        { 553, 61, 4, 2, 2, 0, 1, 0, 65535 }, // undervoltage protection trip delay
        { 554, 62, 4, 2, 2, 0, 1, 0, 65535 }, // undervoltage protection restart delay
        { 555, 63, 4, 2, 0, 0, 1, 0, 99 }, // undervoltage protection restart count limit
        { 556, 64, 4, 2, 2, 4, 1, 0, 65535 }, // undervoltage protection restart count reset period
        { 557, 65, 4, 2, 3, 0, 0.1, 0, 9999 }, // undervoltage protection trip set-point
        { 558, 73, 4, 2, 0, 0, 1, 0, 3 }, // supply voltage unbalance protection mode
        { 559, 75, 4, 2, 2, 0, 1, 0, 65535 }, // supply voltage unbalance protection activation delay
        { 560, 76, 4, 2, 2, 0, 1, 0, 65535 }, // supply voltage unbalance protection trip delay
        { 561, 77, 4, 2, 2, 0, 1, 0, 65535 }, // supply voltage unbalance protection restart delay
        { 562, 78, 4, 2, 0, 0, 1, 0, 99 }, // supply voltage unbalance protection restart count limit
        { 563, 79, 4, 2, 2, 4, 1, 0, 65535 }, // supply voltage unbalance protection restart count reset period
        { 564, 80, 4, 2, 3, 0, 0.1, 0, 9999 }, // supply voltage unbalance protection trip set-point
        { 565, 88, 4, 2, 0, 0, 1, 0, 3 }, // supply current unbalance protection mode
        { 566, 90, 4, 2, 2, 0, 1, 0, 65535 }, // supply current unbalance protection activation delay
        { 567, 91, 4, 2, 2, 0, 1, 0, 65535 }, // supply current unbalance protection trip delay
        { 568, 92, 4, 2, 2, 0, 1, 0, 65535 }, // supply current unbalance protection restart delay
        { 569, 93, 4, 2, 0, 0, 1, 0, 99 }, // supply current unbalance protection restart count limit
        { 570, 94, 4, 2, 2, 4, 1, 0, 65535 }, // supply current unbalance protection restart count reset period
        { 571, 95, 4, 2, 3, 0, 0.1, 0, 9999 }, // supply current unbalance protection trip set-point
        { 572, 118, 4, 2, 0, 0, 1, 0, 3 }, // motor overload protection mode
        { 573, 120, 4, 2, 2, 0, 1, 0, 65535 }, // motor overload protection activation delay
        { 574, 121, 4, 2, 2, 0, 1, 0, 65535 }, // motor overload protection trip delay
        { 575, 122, 4, 2, 2, 0, 1, 0, 65535 }, // motor overload protection restart delay
        { 576, 123, 4, 2, 0, 0, 1, 0, 99 }, // motor overload protection restart count limit
        { 577, 124, 4, 2, 2, 4, 1, 0, 65535 }, // motor overload protection restart count reset period
        { 578, 125, 4, 2, 3, 0, 1, 0, 999 }, // motor overload protection trip set-point
        { 579, 133, 4, 2, 0, 0, 1, 0, 3 }, // motor underload protection mode
        { 580, 135, 4, 2, 2, 0, 1, 0, 65535 }, // motor underload protection activation delay
        { 581, 136, 4, 2, 2, 0, 1, 0, 65535 }, // motor underload protection trip delay
        { 582, 137, 4, 2, 2, 0, 1, 0, 65535 }, // motor underload protection restart delay
        { 583, 138, 4, 2, 0, 0, 1, 0, 99 }, // motor underload protection restart count limit
        { 584, 139, 4, 2, 2, 4, 1, 0, 65535 }, // motor underload protection restart count reset period
        { 585, 140, 4, 2, 3, 0, 1, 0, 999 }, // motor underload protection trip set-point
        { 586, 163, 4, 2, 0, 0, 1, 0, 3 }, // motor current unbalance protection mode
        { 587, 165, 4, 2, 2, 0, 1, 0, 65535 }, // motor current unbalance protection activation delay
        { 588, 166, 4, 2, 2, 0, 1, 0, 65535 }, // motor current unbalance protection trip delay
        { 589, 167, 4, 2, 2, 0, 1, 0, 65535 }, // motor current unbalance protection restart delay
        { 590, 168, 4, 2, 0, 0, 1, 0, 99 }, // motor current unbalance protection restart count limit
        { 591, 169, 4, 2, 2, 4, 1, 0, 65535 }, // motor current unbalance protection restart count reset period
        { 592, 170, 4, 2, 3, 0, 0.1, 0, 9999 }, // motor current unbalance protection trip set-point
        { 593, 193, 4, 2, 0, 0, 1, 0, 3 }, // PM motor out of sync protection mode
        { 594, 195, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection activation delay
        { 595, 196, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection trip delay
        { 596, 197, 4, 2, 2, 0, 1, 0, 65535 }, // PM motor out of sync protection restart delay
        { 597, 198, 4, 2, 0, 0, 1, 0, 99 }, // PM motor out of sync protection restart count limit
        { 598, 199, 4, 2, 2, 4, 1, 0, 65535 }, // PM motor out of sync protection restart count reset period
        { 599, 200, 4, 2, 3, 0, 1, 0, 999 }, // PM motor out of sync protection trip set-point
        { 600, 208, 4, 2, 0, 0, 1, 0, 3 }, // pump intake pressure protection mode
        { 601, 210, 4, 2, 2, 0, 1, 0, 65535 }, // pump intake pressure protection activation delay
        { 602, 211, 4, 2, 2, 0, 1, 0, 65535 }, // pump intake pressure protection trip delay
        { 603, 212, 4, 2, 2, 0, 1, 0, 65535 }, // pump intake pressure protection restart delay
        { 604, 213, 4, 2, 0, 0, 1, 0, 99 }, // pump intake pressure protection restart count limit
        { 605, 214, 4, 2, 2, 4, 1, 0, 65535 }, // pump intake pressure protection restart count reset period
        { 606, 215, 4, 2, 18, 0, 0.01, 0, 65535 }, // pump intake pressure protection trip set-point
        { 607, 223, 4, 2, 0, 0, 1, 0, 3 }, // motor temperature protection mode
        { 608, 225, 4, 2, 2, 0, 1, 0, 65535 }, // motor temperature protection activation delay
        { 609, 226, 4, 2, 2, 0, 1, 0, 65535 }, // motor temperature protection trip delay
        { 610, 227, 4, 2, 2, 0, 1, 0, 65535 }, // motor temperature protection restart delay
        { 611, 228, 4, 2, 0, 0, 1, 0, 99 }, // motor temperature protection restart count limit
        { 612, 229, 4, 2, 2, 4, 1, 0, 65535 }, // motor temperature protection restart count reset period
        { 613, 230, 2, 2, 19, 0, 0.1, 0, 9999 }, // motor temperature protection trip set-point
        { 614, 253, 4, 2, 0, 0, 1, 0, 3 }, // motor vibration protection mode
        { 615, 255, 4, 2, 2, 0, 1, 0, 65535 }, // motor vibration protection activation delay
        { 616, 256, 4, 2, 2, 0, 1, 0, 65535 }, // motor vibration protection trip delay
        { 617, 257, 4, 2, 2, 0, 1, 0, 65535 }, // motor vibration protection restart delay
        { 618, 258, 4, 2, 0, 0, 1, 0, 99 }, // motor vibration protection restart count limit
        { 619, 259, 4, 2, 2, 4, 1, 0, 65535 }, // motor vibration protection restart count reset period
        { 620, 260, 4, 2, 20, 0, 0.01, 0, 9999 }, // motor vibration protection trip set-point
        { 621, 918, 4, 2, 0, 0, 1, 0, 3 }, // minimum flow protection mode
        { 622, 920, 4, 2, 2, 0, 1, 0, 65535 }, // minimum flow protection activation delay
        { 623, 921, 4, 2, 2, 0, 1, 0, 65535 }, // minimum flow protection trip delay
        { 624, 922, 4, 2, 2, 0, 1, 0, 65535 }, // minimum flow protection restart delay
        { 625, 923, 4, 2, 0, 0, 1, 0, 99 }, // minimum flow protection restart count limit
        { 626, 924, 4, 2, 2, 4, 1, 0, 65535 }, // minimum flow protection restart count reset period
        { 627, 925, 4, 2, 23, 0, 0.1, 0, 65535 }, // minimum flow protection trip set-point
        { 628, 936, 4, 2, 0, 0, 1, 0, 3 }, // pump discharge pressure protection mode
        { 629, 938, 4, 2, 2, 0, 1, 0, 65535 }, // pump discharge pressure protection activation delay
        { 630, 939, 4, 2, 2, 0, 1, 0, 65535 }, // pump discharge pressure protection trip delay
        { 631, 940, 4, 2, 2, 0, 1, 0, 65535 }, // pump discharge pressure protection restart delay
        { 632, 941, 4, 2, 0, 0, 1, 0, 99 }, // pump discharge pressure protection restart count limit
        { 633, 942, 4, 2, 2, 4, 1, 0, 65535 }, // pump discharge pressure protection restart count reset period
        { 634, 943, 4, 2, 18, 0, 0.01, 0, 65535 }, // pump discharge pressure protection trip set-point
        { 635, 268, 4, 2, 0, 0, 1, 0, 3 }, // analog input 1 protection mode
        { 636, 270, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 1 protection activation delay
        { 637, 271, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 1 protection trip delay
        { 638, 272, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 1 protection restart delay
        { 639, 273, 4, 2, 0, 0, 1, 0, 99 }, // analog input 1 protection restart count limit
        { 640, 274, 4, 2, 2, 4, 1, 0, 65535 }, // analog input 1 protection restart count reset period
        { 641, 275, 4, 2, 0, 0, 0.1, 0, 65535 }, // analog input 1 protection minimum set-point
        { 642, 283, 4, 2, 0, 0, 1, 0, 3 }, // analog input 2 protection mode
        { 643, 285, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 2 protection activation delay
        { 644, 286, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 2 protection trip delay
        { 645, 287, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 2 protection restart delay
        { 646, 288, 4, 2, 0, 0, 1, 0, 99 }, // analog input 2 protection restart count limit
        { 647, 289, 4, 2, 2, 4, 1, 0, 65535 }, // analog input 2 protection restart count reset period
        { 648, 290, 4, 2, 0, 0, 0.1, 0, 65535 }, // analog input 2 protection minimum set-point
        { 649, 298, 4, 2, 0, 0, 1, 0, 3 }, // analog input 3 protection mode
        { 650, 300, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 3 protection activation delay
        { 651, 301, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 3 protection trip delay
        { 652, 302, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 3 protection restart delay
        { 653, 303, 4, 2, 0, 0, 1, 0, 99 }, // analog input 3 protection restart count limit
        { 654, 304, 4, 2, 2, 4, 1, 0, 65535 }, // analog input 3 protection restart count reset period
        { 655, 305, 4, 2, 0, 0, 0.1, 0, 65535 }, // analog input 3 protection minimum set-point
        { 656, 313, 4, 2, 0, 0, 1, 0, 3 }, // analog input 4 protection mode
        { 657, 315, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 4 protection activation delay
        { 658, 316, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 4 protection trip delay
        { 659, 317, 4, 2, 2, 0, 1, 0, 65535 }, // analog input 4 protection restart delay
        { 660, 318, 4, 2, 0, 0, 1, 0, 99 }, // analog input 4 protection restart count limit
        { 661, 319, 4, 2, 2, 4, 1, 0, 65535 }, // analog input 4 protection restart count reset period
        { 662, 320, 4, 2, 0, 0, 0.1, 0, 65535 }, // analog input 4 protection minimum set-point
        { 663, 2056, 4, 2, 0, 0, 1, 0, 3 }, // intake temperature protection mode
        { 664, 2058, 4, 2, 2, 0, 1, 0, 65535 }, // intake temperature activation delay
        { 665, 2059, 4, 2, 2, 0, 1, 0, 65535 }, // intake temperature trip delay
        { 666, 2060, 4, 2, 2, 0, 1, 0, 65535 }, // intake temperature restart delay
        { 667, 2061, 4, 2, 0, 0, 1, 0, 99 }, // intake temperature restart count limit
        { 668, 2062, 4, 2, 2, 4, 1, 0, 65535 }, // intake temperature restart count reset period
        { 669, 2063, 2, 2, 19, 0, 0.1, 0, 9999 }, // intake temperature trip set-point
        { 670, 1560, 4, 2, 0, 0, 1, 0, 3 }, // radiator overheat protection mode
        { 671, 1562, 4, 2, 2, 0, 1, 0, 65535 }, // radiator overheat activation delay
        { 672, 1563, 4, 2, 2, 0, 1, 0, 65535 }, // radiator overheat trip delay
        { 673, 1564, 4, 2, 2, 0, 1, 0, 65535 }, // radiator overheat restart delay
        { 674, 1565, 4, 2, 0, 0, 1, 0, 99 }, // radiator overheat restart count limit
        { 675, 1566, 4, 2, 2, 4, 1, 0, 65535 }, // radiator overheat restart count reset period
        { 676, 1567, 2, 2, 19, 0, 0.1, 0, 9999 }, // radiator overheat trip temperature
        { 677, 2088, 4, 2, 0, 0, 1, 0, 3 }, // downhole sensor link loss protection mode
        { 678, 2090, 4, 2, 2, 0, 1, 0, 65535 }, // downhole sensor link loss activation delay
        { 679, 2091, 4, 2, 2, 0, 1, 0, 65535 }, // downhole sensor link loss trip delay
        { 680, 2092, 4, 2, 2, 0, 1, 0, 65535 }, // downhole sensor link loss restart delay
        { 681, 2093, 4, 2, 0, 0, 1, 0, 99 }, // downhole sensor link loss restart count limit
        { 682, 2094, 4, 2, 2, 4, 1, 0, 65535 }, // downhole sensor link loss restart count reset period
        { 683, 2107, 4, 2, 0, 0, 1, 0, 1 }, // downhole sensor link loss protection restart permission
        { 684, 148, 4, 2, 0, 0, 1, 0, 3 }, // motor current limit protection mode
        { 685, 155, 4, 2, 3, 0, 1, 0, 999 }, // motor current limit protection trip set-point
        { 686, 178, 4, 2, 0, 0, 1, 0, 3 }, // turbine rotation protection mode
        { 687, 185, 4, 2, 7, 0, 0.1, 0, 9999 }, // turbine rotation protection trip set-point
        { 688, 238, 4, 2, 0, 0, 1, 0, 3 }, // insulation resistance protection mode
        { 689, 245, 4, 2, 16, 1, 1, 0, 65535 }, // insulation resistance protection trip set-point
        { 690, 388, 4, 2, 0, 0, 1, 0, 3 }, // number of starts protection mode
        { 691, 395, 4, 2, 0, 0, 1, 0, 99 }, // maximum number of starts
        { 692, 397, 4, 2, 2, 4, 1, 0, 65535 }, // number of starts counting period
        { 693, 402, 4, 2, 0, 0, 1, 0, 3 }, // station door protection mode
        { 694, 103, 4, 2, 0, 0, 1, 0, 3 }, // phase rotation protection mode
        { 695, 1476, 4, 2, 0, 0, 1, 0, 3 }, // supply power-off protection mode
        { 696, 967, 4, 2, 0, 0, 1, 0, 3 }, // filter overheat protection mode
        { 697, 973, 2, 2, 19, 0, 0.1, 0, 9999 }, // filter overheat trip temperature
        { 698, 216, 4, 2, 18, 0, 0.01, 0, 65535 }, // pump intake pressure restart set-point
        { 699, 231, 2, 2, 19, 0, 0.1, 0, 9999 }, // motor temperature restart set-point
        { 700, 637, 4, 2, 3, 0, 1, 0, 999 }, // motor underload restart set-point
        { 701, 2064, 2, 2, 19, 0, 0.1, 0, 9999 }, // intake temperature restart set-point
        { 702, 944, 4, 2, 18, 0, 0.01, 0, 65535 }, // pump discharge pressure restart set-point
        { 703, 10025, 4, 2, 7, 0, 0.1, 0, 3000 }, // minimum frequency (motor low speed limit)
        { 704, 10026, 4, 2, 7, 0, 0.1, 0, 3000 }, // maximum frequency
        { 705, 773, 4, 2, 7, 0, 0.1, 0, 3000 }, // maximum working frequency
        { 706, 10151, 4, 2, 15, 0, 0.01, 0, 9999 }, // acceleration ramp
        { 707, 10152, 4, 2, 15, 0, 0.01, 0, 9999 }, // deceleration ramp
        { 708, 10007, 4, 2, 0, 0, 1, 0, 1 }, // rotation direction
        { 709, 10355, 4, 2, 0, 0, 1, 0, 1 }, // drive stop type
        { 710, 447, 4, 2, 0, 0, 1, 0, 3 }, // periodic mode
        { 711, 449, 4, 2, 2, 4, 1, 0, 65535 }, // periodic mode run time
        { 712, 450, 4, 2, 2, 4, 1, 0, 65535 }, // periodic mode pause time
        { 713, 455, 4, 2, 0, 0, 1, 0, 3 }, // frequency alternation mode
        { 714, 456, 4, 2, 7, 0, 0.01, 0, 65535 }, // frequency alternation frequency F1
        { 715, 457, 4, 2, 2, 4, 1, 0, 65535 }, // frequency alternation time at F1
        { 716, 460, 4, 2, 7, 0, 0.01, 0, 65535 }, // frequency alternation frequency F2
        { 717, 461, 4, 2, 2, 4, 1, 0, 65535 }, // frequency alternation time at F2
        { 718, 474, 4, 2, 0, 0, 1, 0, 3 }, // parameter maintenance mode
        { 719, 475, 4, 2, 0, 0, 1, 0, 9 }, // maintained quantity
        { 720, 478, 4, 2, 0, 0, 0.1, 0, 65535 }, // maintenance set-point
        { 721, 481, 4, 2, 7, 0, 0.01, 0, 65535 }, // maintenance frequency step
        { 722, 483, 4, 2, 0, 0, 1, 0, 3 }, // jarring mode
        { 723, 484, 4, 2, 7, 0, 0.01, 0, 65535 }, // jarring frequency F1
        { 724, 485, 4, 2, 7, 0, 0.01, 0, 65535 }, // jarring frequency F2
        { 725, 486, 4, 2, 0, 0, 1, 0, 65535 }, // jarring cycle count
        { 726, 499, 4, 2, 0, 0, 1, 0, 3 }, // gas pumping mode
        { 727, 500, 4, 2, 7, 0, 0.01, 0, 65535 }, // gas pumping frequency F1
        { 728, 501, 4, 2, 7, 0, 0.01, 0, 65535 }, // gas pumping frequency F2
        { 729, 503, 4, 2, 0, 0, 1, 0, 3 }, // current limit mode
        { 730, 504, 4, 2, 9, 0, 0.1, 0, 65535 }, // current limit set-point
        { 731, 673, 4, 2, 0, 0, 1, 0, 3 }, // jogging start mode
        { 732, 675, 4, 2, 7, 0, 0.01, 0, 65535 }, // jogging frequency
        { 733, 680, 4, 2, 0, 0, 1, 0, 3 }, // swing start mode
        { 734, 682, 4, 2, 7, 0, 0.01, 0, 65535 }, // swing start frequency
        { 735, 691, 4, 2, 0, 0, 1, 0, 3 }, // flying start mode
        { 736, 1020, 4, 2, 0, 0, 1, 0, 3 }, // start with synchronisation mode
        { 737, 1012, 4, 2, 0, 0, 1, 0, 3 }, // resonance frequency skipping mode
        { 738, 464, 4, 2, 0, 0, 1, 0, 3 }, // soft frequency change mode (start-up)
        { 739, 465, 4, 2, 7, 0, 0.01, 0, 65535 }, // soft frequency change target frequency
        { 740, 669, 4, 2, 0, 0, 1, 0, 1 }, // guaranteed start
        { 741, 914, 4, 2, 2, 4, 1, 0, 65535 }, // delayed start time
        { 742, 2087, 4, 2, 0, 0, 1, 0, 1 }, // SCADA link loss stop
        { 743, 2051, 4, 2, 0, 0, 1, 0, 2 }, // start/stop key lock
        { 744, 40, 4, 2, 23, 0, 0.1, 0, 65535 }, // pump rated flow
        { 745, 41, 4, 2, 4, 0, 1, 0, 65535 }, // pump head
        { 746, 42, 4, 2, 4, 0, 1, 0, 65535 }, // pump setting depth
        { 747, 515, 4, 2, 0, 0, 1, 0, 65535 }, // oil field number
        { 748, 516, 4, 2, 0, 0, 1, 0, 65535 }, // well pad number
        { 749, 517, 4, 2, 0, 0, 1, 0, 65535 }, // well number
    };
    // clang-format on
    loadTable(table);
}

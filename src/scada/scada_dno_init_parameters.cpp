#include "scada_dno.h"

void ScadaDno::initParameters()
{
    // clang-format off
    static const ScadaRow table[] = {
        // 0..1: control
        { 0, 10002, 14, 2, 7, 0, 1, 0, 65535 },           // Frequency set-point
        { 1, 592, 14, 2, 0, 0, 1, 1, 1 },                 // Stop command
        // 257..259: drive output
        { 257, 10008, 4, 1, 9, 0, 0.01, 0, 65535 },       // Drive output phase current U
        { 258, 10009, 4, 1, 9, 0, 0.01, 0, 65535 },       // Drive output phase current V
        { 259, 10010, 4, 1, 9, 0, 0.01, 0, 65535 },       // Drive output phase current W
        { 297, 10001, 4, 1, 7, 0, 0.01, 0, 65535 },       // Output frequency
        // 301..303: supply
        { 301, 709, 4, 1, 8, 0, 1, 0, 10000 },            // Supply line voltage AB
        { 302, 710, 4, 1, 8, 0, 1, 0, 10000 },            // Supply line voltage BC
        { 303, 711, 4, 1, 8, 0, 1, 0, 10000 },            // Supply line voltage CA
        { faultAcknowledge, 0, 4, 2, 0, 0, 1, 0, 65535 }, // computed: fault acknowledge, always 0
        // 378..386: drive and motor
        { 378, 10012, 4, 1, 8, 0, 1, 0, 10000 },          // DC bus voltage
        { 379, 10004, 4, 1, 8, 0, 1, 0, 10000 },          // Output voltage
        { 380, 10013, 4, 1, 10, 1, 0.1, 0, 65535 },       // Drive active power, kW
        { 382, 6, 4, 1, 9, 0, 0.1, 0, 65535 },            // Motor current
        { 383, 7, 4, 1, 3, 0, 1, 0, 200 },                // Motor load
        { 384, 9, 4, 1, 0, 0, 0.01, 0, 100 },             // Power factor
        { 385, 11, 4, 1, 16, 1, 1, 0, 9999 },             // Insulation resistance, kOhm
        { 386, 13, 4, 1, 0, 0, 1, 0, 6 },                 // Station state
        // 443..445: downhole sensor
        { 443, 15002, 4, 1, 18, 0, 0.01, 0, 65535 },      // Pump intake pressure, MPa
        { 444, 15003, 14, 1, 19, 0, 0.1, 0, 65535 },      // Motor winding temperature
        { 445, 15004, 14, 1, 19, 0, 0.1, 0, 65535 },      // Pump intake fluid temperature
    };
    // clang-format on
    loadTable(table);
}

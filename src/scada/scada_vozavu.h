#pragma once

#include "scada.h"

// Register map of the ZODIZA-VE protocol (578 = 5): measurements and packed
// status words from 249, control registers 352..358, settings 757..1073 with
// switch-like mode registers and the station clock, counters 1793..1802,
// dates 1824..1847 and downhole sensor and drive data from 2300.
class ScadaVozavu : public Scada
{
    Q_OBJECT
public:
    ScadaVozavu(Parameters *parameters, SpiDriver *link, QObject *parent = nullptr);

    int setNewValue(ScadaParameter *row) override;

protected:
    void initParameters() override;
    void calcParams() override;

private:
    // Writes a station date-time (seconds) into the three rows from address
    // on, as bit patterns: month * 256 + day, hour * 256 + (year - 2000),
    // second * 256 + minute.
    void calcDateTime(quint32 time, unsigned short address);
    void calcModeRegisters();
    int setClock();
};

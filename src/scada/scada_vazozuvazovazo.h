#pragma once

#include "scada.h"

// Register map of the Zeduzuzovidede protocol (578 = 7): registers 0..255,
// readings first, then control, protection and running settings. Only
// registers with a parameter can be written.
class ScadaVazozuvazovazo : public Scada
{
    Q_OBJECT
public:
    ScadaVazozuvazovazo(Parameters *parameters, SpiDriver *link, QObject *parent = nullptr);

    int setNewValue(ScadaParameter *row) override;

protected:
    void initParameters() override;
    void calcParams() override;
};

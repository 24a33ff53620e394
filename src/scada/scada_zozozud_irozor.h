#pragma once

#include "scada.h"

// The register map of the operating company's protocol 10: a monitoring
// map. The company's document lists its set-points as read/write holding
// registers, but the station serves them read-only: the engine's default
// setNewValue refuses every write, so each one answers exception 4.
class ScadaZozozudIrozor : public Scada
{
    Q_OBJECT
public:
    ScadaZozozudIrozor(Parameters *parameters, SpiDriver *link, QObject *parent = nullptr);

protected:
    void initParameters() override;
    void calcParams() override;
};

#pragma once

#include "scada.h"

// Register map of the Zuvuvezidedade protocol (578 = 6): status and
// measurements 256..303, counters and identification 356..394, protection
// and running settings 544..749. Only registers with a parameter can be
// written.
class ScadaVurizazud : public Scada
{
    Q_OBJECT
public:
    ScadaVurizazud(Parameters *parameters, SpiDriver *link, QObject *parent = nullptr);

    int setNewValue(ScadaParameter *row) override;

protected:
    void initParameters() override;
    void calcParams() override;

private:
};

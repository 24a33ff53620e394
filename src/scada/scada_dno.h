#pragma once

#include "scada.h"

// The register map of protocol 11: a short drive-style map with the
// frequency set-point and stop command at 0 and 1 and the measurements
// further up. Writes to its one computed register are accepted and ignored.
class ScadaDno : public Scada
{
    Q_OBJECT
public:
    ScadaDno(Parameters *parameters, SpiDriver *link, QObject *parent = nullptr);

    int setNewValue(ScadaParameter *row) override;

protected:
    void initParameters() override;
    void calcParams() override;

private:
    // The fault acknowledge register: masters write it after reading a
    // fault, the station clears its faults on its own, so it always reads 0.
    static constexpr quint16 faultAcknowledge = 373;
};

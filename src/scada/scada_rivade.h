#pragma once

#include "scada.h"

// The register map of the operating company's protocol 9. Besides plain
// parameter registers it carries the run status and the last trip as the
// protocol's codes, one trip-action register per protection in the
// protocol's own code set, and date-times as three words each.
class ScadaRiVade : public Scada
{
    Q_OBJECT
public:
    // The protocol's trip action of a protection.
    enum TripCode
    {
        TripOff = 0,
        TripAlarmOnly = 1,
        Trip = 2,
        TripRestart = 3,
    };

    // A trip-action register and the protection behind it: its mode
    // parameter, its action parameter (analog inputs only, 0 otherwise)
    // and whether it can restart the motor by itself.
    struct TripAction
    {
        quint16 address;
        quint16 modeId;
        quint16 actionId;
        bool restart;
    };

    ScadaRiVade(Parameters *parameters, SpiDriver *link, QObject *parent = nullptr);

    // Parameter rows are stored, trip-action rows translated; the other
    // computed rows refuse.
    int setNewValue(ScadaParameter *row) override;

protected:
    void initParameters() override;
    void calcParams() override;

private:
    // Writes a trip action as the protection's mode (and action); refuses
    // (non-zero) a code the protection cannot carry out.
    int setCodeTripAction(const TripAction &trip, int code);
    // The trip action the protection's parameters stand for.
    int getCodeTripAction(const TripAction &trip) const;
    // The analog-input action parameter's value for a trip action.
    static int getCodeAIAction(int code);
    void setDateTime(unsigned short address, quint16 id);
};

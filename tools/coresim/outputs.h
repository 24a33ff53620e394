#pragma once

#include <array>
#include <QtGlobal>

class ParameterTable;

// The station's relay and analog outputs. A relay closes once the
// condition its action names has held for its delay and opens when the
// condition is gone, but not before it has been closed for its hold time.
// An analog output carries the measurement chosen as its source, scaled
// from its two scale ends onto its signal range; the scale ends are given
// in that measurement's physical quantity.
// The relays have no parameter of their own: each change is logged
// ("Relay output 3 closed").
class StationOutputs
{
public:
    static constexpr int relayCount = 12;
    static constexpr int analogCount = 4;

    explicit StationOutputs(ParameterTable &parameters);

    // Moves the outputs on by seconds of station time.
    void tick(float seconds);
    // Whether parameter id chooses the source of an analog output.
    static bool isAnalogSource(quint16 id);
    // Every analog output's scale ends take the physical quantity of its
    // source.
    void followAnalogSources();

private:
    struct Relay
    {
        bool closed = false;
        // How long the condition has held, and the relay been closed.
        float heldFor = 0.0f;
        float closedFor = 0.0f;
    };

    void tickRelay(int index, float seconds);
    bool conditionHolds(int index) const;
    bool stoppedByAlarm(qint64 reason) const;
    void updateAnalog(int index);
    qint64 integer(quint16 id) const;

    ParameterTable &m_parameters;
    std::array<Relay, relayCount> m_relays;
};

#pragma once

#include <QRandomGenerator>

// A measurement with half a percent of noise, as the station's sensors and
// meters give it.
inline float noisy(float value)
{
    return value * float(1.0 + (QRandomGenerator::global()->generateDouble() - 0.5) * 0.01);
}

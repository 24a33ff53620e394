#pragma once

#include <QtGlobal>

// The lowest values the controller takes for the set-points of its
// protections and modes whose quantity means nothing at 0: a trip at 0 % of
// the rated current, a ramp of 0 Hz/s, a jogging start without a pulse.
// Every other number keeps 0 as its minimum; delays, restart counts and
// times may well be 0.
class SetPointMinimums
{
public:
    // False when `id` keeps the minimum of 0.
    static bool find(quint16 id, float *minimum);
};

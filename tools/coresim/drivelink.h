#pragma once

#include "linkcounters.h"

#include <QElapsedTimer>

class ParameterTable;

// The serial link between the controller and the drive as the controller
// counts it: while a drive type is chosen (parameter 685) the controller
// polls the drive and counts requests, answers and the errors of each
// kind, and works out the link quality; without a drive the counters stand
// still.
class DriveLink
{
public:
    static constexpr quint16 typeParameter = 685;
    static constexpr int exchangePeriodMs = 500;

    explicit DriveLink(ParameterTable &parameters);

    // Polls the drive when an exchange is due.
    void tick();
    // The counters start again from zero.
    void clearCounters();

private:
    ParameterTable &m_parameters;
    LinkCounters m_link;
    QElapsedTimer m_sinceExchange;
};

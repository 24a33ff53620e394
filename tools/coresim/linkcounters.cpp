/*
 * Keeps a polled link's seven counters in the parameter table from m_first on. Each exchange's
 * fate is drawn at random, and the error total and the quality are worked out again after every
 * exchange.
 */
#include "linkcounters.h"

#include "parametertable.h"

#include <cmath>
#include <QRandomGenerator>

namespace {

// Places of the counters after the first.
enum : int
{
    Requests,
    Answers,
    Errors,
    Timeouts,
    CrcErrors,
    Exceptions,
    Quality,
    CounterCount
};

} // namespace

LinkCounters::LinkCounters(ParameterTable &parameters, quint16 first, Shares shares)
    : m_parameters(parameters)
    , m_first(first)
    , m_shares(shares)
{ }

bool LinkCounters::exchange()
{
    count(Requests);
    const double draw = QRandomGenerator::global()->generateDouble();
    bool good = false;
    // One draw falls into bands: with shares 0.02, 0.01 and 0.005, a draw below 0.02 times out,
    // below 0.03 is a CRC error, below 0.035 an exception, else good. Anything but a time-out
    // counts as an answer.
    if (draw < m_shares.timeouts) {
        count(Timeouts);
    } else {
        count(Answers);
        if (draw < m_shares.timeouts + m_shares.crcErrors)
            count(CrcErrors);
        else if (draw < m_shares.timeouts + m_shares.crcErrors + m_shares.exceptions)
            count(Exceptions);
        else
            good = true;
    }
    const float errors = m_parameters.value(counter(Timeouts)) + m_parameters.value(counter(CrcErrors))
        + m_parameters.value(counter(Exceptions));
    const float requests = m_parameters.value(counter(Requests));
    m_parameters.setValue(counter(Errors), errors);
    // 200 requests with 3 errors give round(197 / 200 × 1000) / 10 = 98.5 percent.
    m_parameters.setValue(counter(Quality), std::round((requests - errors) / requests * 1000.0f) / 10.0f);
    return good;
}

void LinkCounters::count(int offset)
{
    m_parameters.setValue(counter(offset), m_parameters.value(counter(offset)) + 1.0f);
}

void LinkCounters::clear()
{
    for (int offset = 0; offset < CounterCount; ++offset)
        m_parameters.setValue(counter(offset), 0.0f);
}

/*
 * Polls the drive on the cabinet link: each tick re-reads the drive type and, while one is chosen,
 * counts at most one exchange per 500 ms.
 */
#include "drivelink.h"

#include "parameterdef.h"
#include "parametertable.h"

namespace {

// The link counters 890-896. A short cable inside the station's cabinet:
// few exchanges go wrong.
constexpr quint16 firstLinkCounter = 890;
constexpr LinkCounters::Shares cabinetLink { 0.005, 0.003, 0.002 };

} // namespace

DriveLink::DriveLink(ParameterTable &parameters)
    : m_parameters(parameters)
    , m_link(parameters, firstLinkCounter, cabinetLink)
{
    m_sinceExchange.start();
}

void DriveLink::tick()
{
    const bool driveChosen = unTypeData::fromWord(m_parameters.word(typeParameter)).toInteger() != 0;
    // The timer runs on while no drive is chosen, so choosing one after a pause brings the first
    // exchange at once.
    if (!driveChosen || m_sinceExchange.elapsed() < exchangePeriodMs)
        return;
    m_sinceExchange.start();
    m_link.exchange();
}

void DriveLink::clearCounters()
{
    qInfo("Drive link counters cleared");
    m_link.clear();
}

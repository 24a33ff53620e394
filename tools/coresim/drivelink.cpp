#include "drivelink.h"

#include "parameterdef.h"
#include "parametertable.h"

#include <cmath>
#include <QRandomGenerator>

namespace {

// The link counters: requests, answers, errors of any kind, time-outs, CRC
// errors, exception answers and the quality (percent of the requests
// answered without error).
enum : quint16
{
    LinkRequests = 890,
    LinkAnswers = 891,
    LinkErrors = 892,
    LinkTimeouts = 893,
    LinkCrcErrors = 894,
    LinkExceptions = 895,
    LinkQuality = 896,
};
const quint16 linkCounters[]
    = { LinkRequests, LinkAnswers, LinkErrors, LinkTimeouts, LinkCrcErrors, LinkExceptions, LinkQuality };

// A short cable inside the station's cabinet: few exchanges go wrong.
constexpr double timeoutShare = 0.005;
constexpr double crcErrorShare = 0.003;
constexpr double exceptionShare = 0.002;

} // namespace

DriveLink::DriveLink(ParameterTable &parameters)
    : m_parameters(parameters)
{
    m_sinceExchange.start();
}

void DriveLink::tick()
{
    const bool driveChosen = unTypeData::fromWord(m_parameters.word(typeParameter)).toInteger() != 0;
    if (!driveChosen || m_sinceExchange.elapsed() < exchangePeriodMs)
        return;
    m_sinceExchange.start();
    exchange();
}

void DriveLink::exchange()
{
    count(LinkRequests);
    const double draw = QRandomGenerator::global()->generateDouble();
    if (draw < timeoutShare) {
        count(LinkTimeouts);
    } else {
        count(LinkAnswers);
        if (draw < timeoutShare + crcErrorShare)
            count(LinkCrcErrors);
        else if (draw < timeoutShare + crcErrorShare + exceptionShare)
            count(LinkExceptions);
    }
    const float errors = m_parameters.value(LinkTimeouts) + m_parameters.value(LinkCrcErrors)
        + m_parameters.value(LinkExceptions);
    const float requests = m_parameters.value(LinkRequests);
    m_parameters.setValue(LinkErrors, errors);
    m_parameters.setValue(LinkQuality, std::round((requests - errors) / requests * 1000.0f) / 10.0f);
}

void DriveLink::count(quint16 counter)
{
    m_parameters.setValue(counter, m_parameters.value(counter) + 1.0f);
}

void DriveLink::clearCounters()
{
    qInfo("Drive link counters cleared");
    for (quint16 counter : linkCounters)
        m_parameters.setValue(counter, 0.0f);
}

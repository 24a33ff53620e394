#pragma once

#include <QtGlobal>

class ParameterTable;

// How the controller counts a serial link it polls: requests, answers,
// errors of any kind, time-outs, CRC errors and exception answers, in seven
// parameters from `first` on, the last the quality (percent of the
// requests answered without error). Each exchange fails now and then by
// the link's shares of time-outs, CRC errors and exceptions.
class LinkCounters
{
public:
    struct Shares
    {
        double timeouts;
        double crcErrors;
        double exceptions;
    };

    LinkCounters(ParameterTable &parameters, quint16 first, Shares shares);

    // Counts one exchange; true when it brought a good answer.
    bool exchange();
    // The counters start again from zero.
    void clear();

private:
    quint16 counter(int offset) const { return quint16(m_first + offset); }
    void count(int offset);

    ParameterTable &m_parameters;
    quint16 m_first;
    Shares m_shares;
};

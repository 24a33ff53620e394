#include "scada_telescop.h"

#include "parameters.h"

#include <iterator>

namespace {

// Operating state: 0 stopped, 1 running (starting, running or braking), 2
// trip delay counting or waiting for an automatic restart, 3 blocked, 4
// start prevented while stopped.
quint16 stateCode(const Parameters *params)
{
    const qint64 condition = params->getInteger(633);
    const qint64 state = params->getInteger(13);
    if (condition == 3 || state == 6)
        return 3;
    if (condition == 1 || condition == 2 || state == 4 || state == 5)
        return 2;
    if (state >= 1 && state <= 3)
        return 1;
    return params->getInteger(635) != 0 ? 4 : 0;
}

// Alarm word: bit 0 drive alarm, 1 drive warning, 2 drive link lost, 3
// downhole sensor link lost, 4 energy meter link lost, 5 intake pressure
// sensor failed, 6 motor temperature sensor 1 failed, 7 motor temperature
// sensor 2 failed.
quint16 alarmWord(const Parameters *params)
{
    constexpr int failed = 2;
    const bool bits[] = {
        params->getInteger(843) != 0,       params->getInteger(844) != 0,
        params->getInteger(702) == 0,       params->getInteger(703) == 0,
        params->getInteger(704) == 0,       params->getInteger(1039) == failed,
        params->getInteger(1041) == failed, params->getInteger(1042) == failed,
    };
    quint16 word = 0;
    for (int bit = 0; bit < int(std::size(bits)); ++bit)
        word |= quint16(bits[bit] ? 1u << bit : 0u);
    return word;
}

// Bits 0..3 digital inputs 1..4, bits 4..7 digital inputs 7..10; a bit is
// set while its input is open.
quint16 digitalInputsWord(const Parameters *params)
{
    quint16 word = 0;
    int bit = 0;
    for (quint16 id : { 24, 25, 26, 27, 811, 812, 813, 814 }) {
        if (params->getInteger(id) != 0)
            word |= quint16(1u << bit);
        ++bit;
    }
    return word;
}

} // namespace

ScadaTelescop::ScadaTelescop(Parameters *parameters, SpiDriver *link, QObject *parent)
    : Scada(parameters, link, parent)
{ }

void ScadaTelescop::calcParams()
{
    const Parameters *store = params();
    setValue(stateCodeRegister, stateCode(store));
    setValue(alarmWordRegister, alarmWord(store));
    setValue(digitalInputsRegister, digitalInputsWord(store));
    const std::array<quint16, 3> clock = dateTimeWords(store->getU32(562));
    for (int word = 0; word < 3; ++word)
        setValue(quint16(clockYearMonth + word), clock[word]);
}

int ScadaTelescop::setNewValue(ScadaParameter *row)
{
    if (row->id != 0)
        return storeParameter(row);
    if (row->address < clockYearMonth || row->address > clockMinuteSecond)
        return 1;
    const quint32 seconds
        = clockWithWord(params()->getU32(562), row->address - clockYearMonth, quint16(row->value));
    return writeParam(562, seconds);
}

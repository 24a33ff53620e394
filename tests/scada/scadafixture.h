#pragma once

#include "scada.h"
#include "storefixture.h"

#include <memory>
#include <QSignalSpy>
#include <QVector>

// A register map on the shipped store, without a network or controller:
// register reads and writes go straight to the engine as the stack hands
// them over, and store writes are caught from signalParamWrite.
template<typename Map> class ScadaFixture
{
public:
    ScadaFixture()
        : map(std::make_unique<Map>(store.params.get(), nullptr))
        , writes(store.params.get(), &Parameters::signalParamWrite)
    {
        map->buildTable();
    }

    // A controller report (float value or raw word) followed by a refresh.
    void report(quint16 id, float value)
    {
        store.report(id, value);
        map->calcParamsStart();
    }
    void reportWord(quint16 id, quint32 word)
    {
        store.reportWord(id, word);
        map->calcParamsStart();
    }

    // Registers from a wire address: the words, or empty with *error set.
    QVector<quint16> read(quint16 address, quint16 count, eMBErrorCode *error = nullptr)
    {
        QVector<quint8> buffer(count * 2 + 4, 0);
        const eMBErrorCode result = map->readReg(buffer.data(), quint16(address + 1), count);
        if (error)
            *error = result;
        if (result != MB_ENOERR)
            return {};
        QVector<quint16> words;
        for (int i = 0; i < count; ++i)
            words << quint16(buffer[2 * i] << 8 | buffer[2 * i + 1]);
        return words;
    }

    // Writes words from a wire address and ends the request as the stack
    // does; the engine's result.
    eMBErrorCode write(quint16 address, const QVector<quint16> &words)
    {
        QVector<quint8> buffer;
        for (quint16 word : words)
            buffer << quint8(word >> 8) << quint8(word);
        return map->finishRequest(map->writeReg(buffer.data(), quint16(address + 1), quint16(words.size())));
    }

    // The store writes requested since the last call: (id, value as float).
    QVector<QPair<quint16, float>> takeWrites()
    {
        QVector<QPair<quint16, float>> taken;
        for (const QList<QVariant> &write : qAsConst(writes))
            taken << qMakePair(write.at(0).value<quint16>(),
                               unTypeData::fromWord(write.at(1).toUInt()).toFloat());
        writes.clear();
        return taken;
    }

    StoreFixture store;
    std::unique_ptr<Map> map;
    QSignalSpy writes;
};

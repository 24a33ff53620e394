#pragma once

#include "libmodbusmaster.h"

#include <cerrno>
#include <functional>
#include <memory>
#include <QElapsedTimer>
#include <QMap>
#include <QThread>

// One Modbus master writing one holding register with function 16 as fast
// as the slave answers, each write a different value of the register's
// range, and counting how the slave answered.
class WriteFlood
{
public:
    struct Tally
    {
        quint64 acknowledged = 0;
        // Exception 06, server device busy: the slave had no room to queue.
        quint64 busy = 0;
        // Every other exception and error, by what libmodbus made of it.
        QMap<QString, quint64> others;
        // The register value of the last acknowledged write; -1 before one.
        int lastAcknowledged = -1;
    };

    WriteFlood(quint16 port, int address, int lowest, int highest)
        : m_port(port)
        , m_address(address)
        , m_lowest(lowest)
        , m_span(highest - lowest + 1)
    { }

    // Waits until the slave answers a read of the register: its map is up.
    bool waitUntilServed(int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            reconnect();
            uint16_t word;
            if (m_master->connected && modbus_read_registers(m_master->ctx, m_address, 1, &word) == 1)
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    // Writes for durationMs, calling tick about every 50 ms meanwhile, then
    // closes the connection.
    Tally run(int durationMs, const std::function<void()> &tick = {})
    {
        if (!m_master)
            reconnect();
        Tally tally;
        QElapsedTimer running;
        running.start();
        qint64 lastTick = 0;
        for (int step = 0; running.elapsed() < durationMs; ++step) {
            const uint16_t value = uint16_t(m_lowest + step % m_span);
            record(modbus_write_registers(m_master->ctx, m_address, 1, &value), value, &tally);
            if (tick && running.elapsed() - lastTick >= 50) {
                lastTick = running.elapsed();
                tick();
            }
        }
        m_master.reset();
        return tally;
    }

private:
    void record(int rc, int value, Tally *tally)
    {
        const int error = errno;
        if (rc == 1) {
            ++tally->acknowledged;
            tally->lastAcknowledged = value;
        } else if (rc < 0 && error == MODBUS_ENOBASE + MODBUS_EXCEPTION_SLAVE_OR_SERVER_BUSY) {
            ++tally->busy;
        } else {
            ++tally->others[LibModbusMaster::outcome(rc, &value, 0)];
            // After a time-out or a broken connection the stream is out of
            // step; a new connection starts clean.
            if (rc < 0 && error < MODBUS_ENOBASE)
                reconnect();
        }
    }

    void reconnect() { m_master = std::make_unique<LibModbusMaster>(m_port); }

    quint16 m_port;
    int m_address;
    int m_lowest;
    int m_span;
    std::unique_ptr<LibModbusMaster> m_master;
};

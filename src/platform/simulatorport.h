#pragma once

#include "spiport.h"

#include <QString>

// Carries each SPI transfer over a UNIX stream socket to a controller
// simulator: the master writes a 4-byte little-endian length N, a 4-byte
// little-endian clock speed and the N transmitted bytes; the slave answers
// with exactly N bytes. A transfer takes at least as long as it would on the
// wire at its clock speed. A broken connection fails the transfer in hand
// and is made again at the next one.
class SimulatorPort : public SpiPort
{
public:
    static constexpr int replyTimeoutMs = 2000;

    explicit SimulatorPort(const QString &socketPath);
    ~SimulatorPort() override;

    bool isOpen() const override { return m_opened; }
    bool open() override;
    int transfer(const quint8 *tx, quint8 *rx, unsigned length, quint32 speedHz) override;

private:
    bool connectSocket();
    void disconnectSocket();
    bool writeAll(const quint8 *data, unsigned length);
    bool readAll(quint8 *data, unsigned length);

    QString m_socketPath;
    int m_fd = -1;
    bool m_opened = false;
};

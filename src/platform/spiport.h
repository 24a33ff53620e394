#pragma once

#include <memory>
#include <QtGlobal>

class PlatformConfig;

// One full-duplex SPI transfer at a time, as the panel's SPI master does it:
// `length` bytes go out from `tx` while `length` bytes come in to `rx`.
// The link driver above never knows which port it has.
class SpiPort
{
public:
    virtual ~SpiPort() = default;

    virtual bool isOpen() const = 0;
    // Opens the port; false when it is not available (yet).
    virtual bool open() = 0;
    // Number of bytes transferred, or a value below 1 when the transfer failed.
    virtual int transfer(const quint8 *tx, quint8 *rx, unsigned length, quint32 speedHz) = 0;

    // The port the configuration names: the real spidev device or a
    // controller simulator behind a UNIX socket.
    static std::unique_ptr<SpiPort> create(const PlatformConfig &config);
};

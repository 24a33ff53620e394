#pragma once

#include "spiport.h"

#include <QString>

// The Linux spidev device: each transfer is one SPI_IOC_MESSAGE(1) with
// 8 bits per word, no delay and chip select released at its end.
class SpidevPort : public SpiPort
{
public:
    explicit SpidevPort(const QString &device);
    ~SpidevPort() override;

    bool isOpen() const override { return m_fd >= 0; }
    bool open() override;
    int transfer(const quint8 *tx, quint8 *rx, unsigned length, quint32 speedHz) override;

private:
    QString m_device;
    int m_fd = -1;
};

/*
 * Drives the kernel spidev device: open opens the file once and reuses the descriptor, and
 * transfer hands both buffers to a single ioctl, whose result is the byte count or -1.
 */
#include "spidevport.h"

#include <cstring>
#include <fcntl.h>
#include <linux/spi/spidev.h>
#include <QFile>
#include <sys/ioctl.h>
#include <unistd.h>

SpidevPort::SpidevPort(const QString &device)
    : m_device(device)
{ }

SpidevPort::~SpidevPort()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SpidevPort::open()
{
    if (m_fd < 0)
        m_fd = ::open(QFile::encodeName(m_device).constData(), O_RDWR | O_CLOEXEC);
    return m_fd >= 0;
}

int SpidevPort::transfer(const quint8 *tx, quint8 *rx, unsigned length, quint32 speedHz)
{
    struct spi_ioc_transfer message;
    std::memset(&message, 0, sizeof message);
    // The kernel takes the buffer addresses as 64-bit integers in the request.
    message.tx_buf = reinterpret_cast<quintptr>(tx);
    message.rx_buf = reinterpret_cast<quintptr>(rx);
    message.len = length;
    message.speed_hz = speedHz;
    message.delay_usecs = 0;
    message.bits_per_word = 8;
    message.cs_change = 0;
    return ::ioctl(m_fd, SPI_IOC_MESSAGE(1), &message);
}

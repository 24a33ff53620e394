// Feeds arbitrary bytes to the link driver as what the controller shifts
// out during the polls of one exchange: the reply scanner, the reply checks
// and the dispatch of every reply kind must take anything without reading
// or writing out of bounds. The first input byte picks the request; with
// its top bit set the rest is taken as an unstuffed reply, given a valid
// CRC and stuffed, so that the fuzzer reaches the dispatch of reply data.

#include "fuzzapplication.h"
#include "spidriver.h"

#include <cstring>

namespace {

class ReplayPort : public SpiPort
{
public:
    ReplayPort(const quint8 *data, size_t size)
        : m_data(data)
        , m_size(size)
    { }

    bool isOpen() const override { return true; }
    bool open() override { return true; }
    int transfer(const quint8 *, quint8 *rx, unsigned length, quint32 speedHz) override
    {
        if (speedHz == SpiDriver::requestSpeedHz || length == 1)
            return int(length);
        // Once the input is used up the link breaks, so no exchange waits
        // for its time-out.
        if (m_offset >= m_size)
            return -1;
        const size_t count = std::min<size_t>(length, m_size - m_offset);
        std::memset(rx, 0, length);
        std::memcpy(rx, m_data + m_offset, count);
        m_offset += count;
        return int(length);
    }

private:
    const quint8 *m_data;
    size_t m_size;
    size_t m_offset = 0;
};

void request(SpiDriver &driver, ParamWriteQueue &writes, quint8 selector)
{
    switch (selector % 10) {
    case 0:
        driver.slotParamRead(562);
        break;
    case 1:
        driver.slotMinRead(1);
        break;
    case 2:
        driver.slotEventRead(7);
        break;
    case 3:
        driver.slotSoftwareRead(0x800000, 4096);
        break;
    case 4:
        driver.slotLogRead(QByteArray(15, '\0'));
        break;
    case 5:
        driver.slotSpiRequestLogCompress(QByteArray(15, '\0'));
        break;
    case 6:
        driver.slotSpiRequestLogCompressRN(QByteArray(15, '\0'));
        break;
    case 7:
        writes.push(ParamWrite { 1, 2, 3 });
        break;
    default:
        break; // Status, UpdateParams or NewEvents through the pending code
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    if (size == 0)
        return 0;

    QByteArray wire(reinterpret_cast<const char *>(data + 1), int(size - 1));
    if (data[0] & 0x80 && wire.size() <= int(SpiFrame::replyMax) - 2) {
        QByteArray frame = wire + QByteArray(2, '\0');
        SpiFrame::appendCrc(reinterpret_cast<quint8 *>(frame.data()), unsigned(wire.size()));
        wire.resize(2 * frame.size() + 2);
        wire.resize(int(SpiFrame::stuff(reinterpret_cast<const quint8 *>(frame.constData()),
                                        unsigned(frame.size()), reinterpret_cast<quint8 *>(wire.data()))));
    }
    SpiDriver driver(nullptr, false,
                     std::make_unique<ReplayPort>(reinterpret_cast<const quint8 *>(wire.constData()),
                                                  size_t(wire.size())));
    ParamWriteQueue writes;
    driver.setWriteQueue(&writes);
    request(driver, writes, data[0]);
    // Two exchanges: the second follows up what the first reply announced.
    driver.loop();
    driver.loop();
    return 0;
}

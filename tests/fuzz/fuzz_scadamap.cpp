// Feeds arbitrary register and coil requests of a SCADA master to every
// company map on the shipped store: any address, count, value and data,
// after arbitrary controller values. Reads must stay within their buffer and
// never crash; writes go out as store requests only.

#include "database.h"
#include "fuzzapplication.h"
#include "parameters.h"
#include "scada.h"
#include "scadamaps.h"

#include <memory>
#include <QTemporaryDir>
#include <vector>

namespace {

constexpr int protocolCount = 13;

struct Maps
{
    Maps()
    {
        qputenv("ZCU_SYSTEM_COMMANDS", "log");
        Database::initialization(dir.path());
        parameters = std::make_unique<Parameters>();
        for (int protocol = 0; protocol < protocolCount; ++protocol) {
            maps.emplace_back(createScadaMap(protocol, parameters.get(), nullptr));
            if (maps.back())
                maps.back()->buildTable();
        }
    }

    QTemporaryDir dir;
    std::unique_ptr<Parameters> parameters;
    std::vector<std::unique_ptr<Scada>> maps;
};

quint16 takeU16(const uint8_t *&data, size_t &size)
{
    if (size < 2)
        return 0;
    const quint16 value = quint16(data[0] << 8 | data[1]);
    data += 2;
    size -= 2;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    static Maps fixture;
    if (size < 2)
        return 0;
    Scada *map = fixture.maps[data[0] % protocolCount].get();
    const int operation = data[1] % 4;
    data += 2;
    size -= 2;
    if (!map)
        return 0;

    // A controller report of a parameter the map shows, then the refresh.
    const quint16 row = takeU16(data, size);
    const quint16 high = takeU16(data, size);
    const quint16 low = takeU16(data, size);
    const quint16 id = quint16(qMax<qint16>(0, map->row(row % map->count()).id));
    fixture.parameters->slotParamUpdated(id, quint32(high) << 16 | low, ParamCmd::Value);
    // The store's queued listeners run as in the panel's event loop.
    QCoreApplication::sendPostedEvents();
    map->calcParamsStart();

    const quint16 address = takeU16(data, size);
    const quint16 count = quint16(takeU16(data, size) % 126);
    // The stack's frame buffer: a request's data always fits in it.
    std::vector<unsigned char> buffer(256, 0);
    std::copy(data, data + std::min<size_t>(size, buffer.size()), buffer.begin());
    switch (operation) {
    case 0:
        map->readReg(buffer.data(), address, count);
        break;
    case 1:
        map->finishRequest(map->writeReg(buffer.data(), address, quint16(std::min<size_t>(count, size / 2))));
        break;
    case 2:
        map->finishRequest(map->writeCoils(buffer.data(), address, count));
        break;
    default: {
        quint16 length = 1;
        map->finishRequest(map->readInfo(buffer.data(), address, &length));
        break;
    }
    }
    return 0;
}

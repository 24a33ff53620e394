// Feeds arbitrary bytes to the NTP reply parser and, as the controller's
// memory, to the software update: selector, image header and image blocks
// in the order the update asks for them.

#include "fuzzapplication.h"
#include "NtpReply.h"
#include "parameters.h"
#include "update.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    static Parameters parameters;
    static QTemporaryDir dir;

    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const NtpReply reply(bytes.left(68), QDateTime::currentDateTimeUtc());
    reply.localClockOffset();
    reply.originTime();
    (void)reply.mode();

    // The memory is served in the sizes the update asks for; what it asks
    // for after a hostile header is its own business, but it must never
    // read past a block or write the image out of bounds.
    Update update(&parameters, SystemCommand(SystemCommand::Mode::Log), dir.path());
    int offset = 0;
    QList<QPair<quint32, quint16>> asked;
    QObject::connect(&update, &Update::signalRead, [&asked](quint32 address, quint16 length) {
        asked.append({ address, length });
    });
    update.slotStarted();
    for (int step = 0; step < 64 && !asked.isEmpty(); ++step) {
        const auto [address, length] = asked.takeFirst();
        QByteArray block = bytes.mid(offset, length);
        offset += length;
        block.resize(length);
        update.slotRead(address, length, reinterpret_cast<quint8 *>(block.data()));
    }
    return 0;
}

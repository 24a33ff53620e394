// Feeds arbitrary bytes to one command-socket connection as what its client
// typed, cut into reads by the first input byte. Every reply must be one of
// the console's lines, and no partial line may grow beyond the limit.

#include "commandsocket.h"
#include "fuzzapplication.h"
#include "parameters.h"

#include <cstdlib>
#include <QList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    // No database: every number reads as unknown, which is a read too.
    static Parameters *parameters = new Parameters;
    if (size == 0)
        return 0;

    const int segment = data[0] ? data[0] : int(size);
    CommandSocket connection(-1, parameters);
    QByteArray replies;
    for (size_t at = 1; at < size; at += size_t(segment))
        replies += connection.receive(
            QByteArray(reinterpret_cast<const char *>(data + at), int(qMin(size - at, size_t(segment)))));
    QCoreApplication::processEvents();

    if (!replies.isEmpty() && !replies.endsWith('\n'))
        std::abort();
    for (const QByteArray &line : replies.split('\n')) {
        if (!line.isEmpty() && !line.startsWith("El ") && !line.startsWith("[E] ")
            && line != "[I] added to queue" && line != "[I] Bye Bye")
            std::abort();
    }
    return 0;
}

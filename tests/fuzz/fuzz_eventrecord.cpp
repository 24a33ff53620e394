// Feeds arbitrary bytes to the event cache and the event decoder as records
// from the controller: any length, any class, identifier and values.

#include "fuzzapplication.h"
#include "log_event.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    static LogEvent log(nullptr);

    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    log.slotNewEvent(bytes);
    QString message;
    QString dateTime;
    log.getTextEvent(&bytes, message, dateTime);
    return 0;
}

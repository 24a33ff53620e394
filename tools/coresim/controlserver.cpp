/*
 * A line protocol on a local socket that lets a test or an operator drive the simulator: it reads
 * parameters, sets values, limits and physical codes, records events, starts, stops or trips the
 * station, injects faults into the SPI slave and saves the archive or the SCADA software.
 * acceptConnection hooks each client's readyRead to readLines, which takes every complete line,
 * passes it to execute and writes the answer back. execute dispatches on the first word to a
 * handler that returns text ending in an "OK" or "ERR" line; dump and frames put data lines before
 * that final OK, which carries their count. Queries are answered without logging, every other
 * command is logged before it runs, and "quit" answers OK before quitRequested is emitted.
 */
#include "controlserver.h"

#include "coresimulator.h"
#include "parameterdef.h"
#include "spislave.h"

#include <QFile>
#include <QLocalSocket>

namespace {

// A client that sends this much without a newline is not speaking lines.
constexpr qint64 maxLineLength = 4096;

// Zero-padded upper-case hex of fixed width, so that every word takes eight characters: 255 gives
// "000000FF".
QString hex8(quint32 word)
{
    return QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0')).toUpper();
}

QString okLine(const QString &text = QString())
{
    return text.isEmpty() ? QStringLiteral("OK\n") : QStringLiteral("OK %1\n").arg(text);
}

QString errorLine(const QString &reason)
{
    return QStringLiteral("ERR %1\n").arg(reason);
}

// Takes decimal, or hex after a "0x" or "0X" prefix, and refuses anything above max, leaving
// *value untouched: with max 0xFFFF, "0x1F" gives 31 and "70000" fails.
bool parseUnsigned(const QString &text, quint32 max, quint32 *value)
{
    bool ok = false;
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const quint32 parsed = hex ? text.mid(2).toUInt(&ok, 16) : text.toUInt(&ok, 10);
    if (!ok || parsed > max)
        return false;
    *value = parsed;
    return true;
}

// *value is written even when parsing fails; callers only use it on success.
bool parseFloat(const QString &text, float *value)
{
    bool ok = false;
    *value = text.toFloat(&ok);
    return ok;
}

} // namespace

ControlServer::ControlServer(CoreSimulator *core, SpiSlave *slave, QObject *parent)
    : QObject(parent)
    , m_core(core)
    , m_slave(slave)
    , m_server(this)
{
    // The server is a member parented to this object, so its connections end with it.
    connect(&m_server, &QLocalServer::newConnection, this, &ControlServer::acceptConnection);
}

bool ControlServer::listen(const QString &path, QString *error)
{
    // Removes a socket file left behind by an earlier run at the same path, which would otherwise
    // make listen fail.
    QLocalServer::removeServer(path);
    if (!m_server.listen(path)) {
        *error = m_server.errorString();
        return false;
    }
    return true;
}

void ControlServer::acceptConnection()
{
    // Several clients may be waiting by the time the signal is handled, so every pending one is
    // taken.
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        qInfo("Control: client connected");
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readLines(socket); });
        // The socket deletes itself once the client leaves, and its readyRead connection goes with
        // it.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void ControlServer::readLines(QLocalSocket *socket)
{
    // Only complete lines are handled; a partial line stays buffered until the next readyRead
    // brings its newline.
    while (socket->canReadLine()) {
        const QString line = QString::fromUtf8(socket->readLine()).trimmed();
        if (line.isEmpty())
            continue;
        socket->write(execute(line).toUtf8());
        // The OK for quit is written and flushed before quitRequested, so the client sees its
        // answer, and any lines after it are left unread.
        if (line == QLatin1String("quit")) {
            socket->flush();
            emit quitRequested();
            return;
        }
    }
    // Every complete line is gone by now, so what remains is one line without a newline; past 4096
    // bytes the client is dropped rather than buffered without end.
    if (socket->bytesAvailable() > maxLineLength) {
        qWarning("Control: line too long; client disconnected");
        socket->abort();
    }
}

QString ControlServer::execute(const QString &line)
{
    // Empty parts are skipped, so "get  13" with two spaces parses like "get 13".
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return errorLine(QStringLiteral("empty command"));
    const QString &command = words.first();
    if (command == QLatin1String("get"))
        return get(words);
    if (command == QLatin1String("dump"))
        return dump();
    if (command == QLatin1String("stats"))
        return stats();
    // lastwrite and frames take no arguments; with extra words they fall through to the logged
    // commands and end as an unknown command.
    if (command == QLatin1String("lastwrite") && words.size() == 1)
        return lastWrite();
    if (command == QLatin1String("frames") && words.size() == 1)
        return frames();

    // Queries above are not logged, so a client that polls them does not flood the log.
    qInfo("Control: %s", qUtf8Printable(line));
    if (command == QLatin1String("set") || command == QLatin1String("setu"))
        return set(words);
    if (command == QLatin1String("limits"))
        return setLimits(words);
    if (command == QLatin1String("physic"))
        return setPhysic(words);
    if (command == QLatin1String("event"))
        return recordEvent(words);
    if (command == QLatin1String("start") && words.size() == 1) {
        m_core->startStation(CoreSimulator::ReasonRemoteStart);
        return okLine();
    }
    if (command == QLatin1String("stop") && words.size() == 1) {
        m_core->stopStation(CoreSimulator::ReasonRemoteStop);
        return okLine();
    }
    if (command == QLatin1String("trip") && words.size() == 1)
        return m_core->tripMotorOverload()
            ? okLine()
            : errorLine(QStringLiteral("the motor is not running or its overload protection is off"));
    if (command == QLatin1String("fault"))
        return fault(words);
    if (command == QLatin1String("refuse"))
        return refuseWrites(words);
    if (command == QLatin1String("image"))
        return loadImage(words);
    if (command == QLatin1String("archive"))
        return saveArchive(words);
    if (command == QLatin1String("scadasw"))
        return saveScadaSoftware(words);
    if (command == QLatin1String("usb"))
        return setUsbFolder(words);
    if (command == QLatin1String("quit") && words.size() == 1)
        return okLine();
    return errorLine(QStringLiteral("unknown command %1").arg(command));
}

// ID, the value word, the minimum and maximum as float bit patterns in hex, then the physical code
// in decimal; the parameter must exist, which get checks and dump ensures by taking ids from the
// table.
QString ControlServer::parameterLine(quint16 id) const
{
    const ParameterTable::Parameter *parameter = m_core->parameters().find(id);
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(id)
        .arg(hex8(parameter->word), hex8(unTypeData::fromFloat(parameter->min).word),
             hex8(unTypeData::fromFloat(parameter->max).word))
        .arg(parameter->physic);
}

QString ControlServer::get(const QStringList &words) const
{
    quint32 id = 0;
    if (words.size() != 2 || !parseUnsigned(words.at(1), 0xFFFF, &id))
        return errorLine(QStringLiteral("usage: get ID"));
    if (!m_core->parameters().contains(quint16(id)))
        return errorLine(QStringLiteral("unknown parameter %1").arg(id));
    return okLine(parameterLine(quint16(id)));
}

QString ControlServer::dump() const
{
    QString text;
    const QList<quint16> ids = m_core->parameters().ids();
    for (quint16 id : ids)
        text += parameterLine(id) + QLatin1Char('\n');
    // The closing OK carries the number of parameter lines before it.
    return text + okLine(QString::number(ids.size()));
}

QString ControlServer::set(const QStringList &words)
{
    // "setu 13 0x3" stores the word 3 as it is, while "set 13 3" stores the bit pattern of the
    // float 3.0; setWord reports false for an unknown id.
    const bool raw = words.first() == QLatin1String("setu");
    quint32 id = 0;
    quint32 word = 0;
    if (words.size() != 3 || !parseUnsigned(words.at(1), 0xFFFF, &id))
        return errorLine(raw ? QStringLiteral("usage: setu ID WORD") : QStringLiteral("usage: set ID FLOAT"));
    float value = 0.0f;
    // Raw words may use the full 32 bits; floats go through parseFloat.
    if (raw ? !parseUnsigned(words.at(2), 0xFFFFFFFFu, &word) : !parseFloat(words.at(2), &value))
        return errorLine(QStringLiteral("bad value %1").arg(words.at(2)));
    if (!raw)
        word = unTypeData::fromFloat(value).word;
    if (!m_core->setWord(quint16(id), word))
        return errorLine(QStringLiteral("unknown parameter %1").arg(id));
    return okLine();
}

QString ControlServer::setLimits(const QStringList &words)
{
    quint32 id = 0;
    float min = 0.0f;
    float max = 0.0f;
    if (words.size() != 4 || !parseUnsigned(words.at(1), 0xFFFF, &id) || !parseFloat(words.at(2), &min)
        || !parseFloat(words.at(3), &max))
        return errorLine(QStringLiteral("usage: limits ID MIN MAX"));
    if (!m_core->parameters().contains(quint16(id)))
        return errorLine(QStringLiteral("unknown parameter %1").arg(id));
    // Reported even when unchanged, like a value set from here.
    m_core->parameters().setLimits(quint16(id), min, max);
    // Both limits are marked so the minimum and the maximum are each reported.
    m_core->parameters().markChanged(quint16(id), ParameterTable::Minimum);
    m_core->parameters().markChanged(quint16(id), ParameterTable::Maximum);
    return okLine();
}

QString ControlServer::setPhysic(const QStringList &words)
{
    quint32 id = 0;
    quint32 physic = 0;
    if (words.size() != 3 || !parseUnsigned(words.at(1), 0xFFFF, &id)
        || !parseUnsigned(words.at(2), 0xFF, &physic))
        return errorLine(QStringLiteral("usage: physic ID CODE"));
    if (!m_core->parameters().contains(quint16(id)))
        return errorLine(QStringLiteral("unknown parameter %1").arg(id));
    m_core->parameters().setPhysic(quint16(id), quint8(physic));
    m_core->parameters().markChanged(quint16(id), ParameterTable::Physic);
    return okLine();
}

QString ControlServer::recordEvent(const QStringList &words)
{
    quint32 eventClass = 0;
    quint32 id = 0;
    float value1 = 0.0f;
    float value2 = 0.0f;
    if (words.size() != 5 || !parseUnsigned(words.at(1), 0xFF, &eventClass)
        || !parseUnsigned(words.at(2), 0xFFFF, &id) || !parseFloat(words.at(3), &value1)
        || !parseFloat(words.at(4), &value2))
        return errorLine(QStringLiteral("usage: event CLASS ID VALUE1 VALUE2"));
    // The number that recordEvent returns is sent back after OK.
    const quint32 number
        = m_core->recordEvent({ quint8(eventClass), quint16(id), unTypeData::fromFloat(value1).word,
                                unTypeData::fromFloat(value2).word });
    return okLine(QString::number(number));
}

QString ControlServer::fault(const QStringList &words)
{
    // A reference, so each change here lands directly in the slave's fault settings.
    SpiSlave::Faults &faults = m_slave->faults();
    if (words.size() == 2 && words.at(1) == QLatin1String("clear")) {
        faults = SpiSlave::Faults();
        return okLine();
    }
    if (words.size() == 3 && words.at(1) == QLatin1String("silence")) {
        if (words.at(2) != QLatin1String("on") && words.at(2) != QLatin1String("off"))
            return errorLine(QStringLiteral("usage: fault silence on|off"));
        faults.silent = words.at(2) == QLatin1String("on");
        return okLine();
    }
    quint32 count = 0;
    // "fault crc 5" sets badCrc to 5; for "slow" the number is a delay in milliseconds. Counts
    // above 1000000 are refused.
    if (words.size() != 3 || !parseUnsigned(words.at(2), 1000000, &count))
        return errorLine(
            QStringLiteral("usage: fault silence on|off | crc|status|cmd|garbage|split N | slow MS | clear"));
    const QString &kind = words.at(1);
    int *target = kind == QLatin1String("crc") ? &faults.badCrc
        : kind == QLatin1String("status")      ? &faults.refuse
        : kind == QLatin1String("cmd")         ? &faults.wrongCommand
        : kind == QLatin1String("garbage")     ? &faults.garbage
        : kind == QLatin1String("split")       ? &faults.split
        : kind == QLatin1String("slow")        ? &faults.delayMs
                                               : nullptr;
    // Any other kind leaves every fault as it was.
    if (!target)
        return errorLine(QStringLiteral("unknown fault %1").arg(kind));
    *target = int(count);
    return okLine();
}

QString ControlServer::refuseWrites(const QStringList &words)
{
    if (words.size() == 2 && words.at(1) == QLatin1String("clear")) {
        m_core->clearRefusedWrites();
        return okLine();
    }
    quint32 id = 0;
    // "refuse 200" refuses writes to 200 and "refuse 200 off" accepts them again; the size check
    // comes first, so a bare "refuse" never reads a missing word.
    const bool off = words.size() == 3 && words.at(2) == QLatin1String("off");
    if ((words.size() != 2 && !off) || !parseUnsigned(words.at(1), 0xFFFF, &id))
        return errorLine(QStringLiteral("usage: refuse ID [off] | refuse clear"));
    if (!m_core->parameters().contains(quint16(id)))
        return errorLine(QStringLiteral("unknown parameter %1").arg(id));
    m_core->refuseWrites(quint16(id), !off);
    return okLine();
}

QString ControlServer::stats() const
{
    const SpiSlave::Statistics &statistics = m_slave->statistics();
    return okLine(QStringLiteral("requests=%1 replies=%2 refused=%3 writes=%4 scadasw=%5")
                      .arg(statistics.requests)
                      .arg(statistics.replies)
                      .arg(statistics.refused)
                      .arg(m_core->writesApplied())
                      .arg(m_core->scadaBlocks()));
}

QString ControlServer::lastWrite() const
{
    const CoreSimulator::AppliedWrite &write = m_core->lastWrite();
    return okLine(QStringLiteral("%1 %2 %3").arg(write.id).arg(hex8(write.word)).arg(write.eventType));
}

QString ControlServer::frames() const
{
    QString text;
    const std::deque<SpiSlave::Exchange> &exchanges = m_slave->exchanges();
    for (const SpiSlave::Exchange &exchange : exchanges)
        text += QStringLiteral("%1 %2 %3\n").arg(exchange.requestUs).arg(exchange.closeUs).arg(exchange.code);
    return text + okLine(QString::number(exchanges.size()));
}

QString ControlServer::loadImage(const QStringList &words)
{
    // Without a placement the image goes high: "image f" and "image f high" both pass true, "image
    // f low" passes false.
    const bool placed
        = words.size() == 3 && (words.at(2) == QLatin1String("high") || words.at(2) == QLatin1String("low"));
    if (words.size() != 2 && !placed)
        return errorLine(QStringLiteral("usage: image PATH [high|low]"));
    QFile file(words.at(1));
    if (!file.open(QIODevice::ReadOnly))
        return errorLine(QStringLiteral("cannot read %1: %2").arg(words.at(1), file.errorString()));
    // The whole file is passed to the core, and its byte count is returned on success.
    const QByteArray image = file.readAll();
    QString reason;
    if (!m_core->loadImage(image, !placed || words.at(2) == QLatin1String("high"), &reason))
        return errorLine(reason);
    return okLine(QString::number(image.size()));
}

// Succeeds only when every byte is written; Truncate makes an existing file lose its old content.
static bool saveFile(const QString &path, const QByteArray &data, QString *error)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size())
        return true;
    *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
}

QString ControlServer::saveArchive(const QStringList &words) const
{
    if (words.size() != 2)
        return errorLine(QStringLiteral("usage: archive PATH"));
    // The reply reports the archive's compressed size in bytes.
    const QByteArray &archive = m_core->archive().compressed();
    QString error;
    if (!saveFile(words.at(1), archive, &error))
        return errorLine(error);
    return okLine(QString::number(archive.size()));
}

QString ControlServer::setUsbFolder(const QStringList &words)
{
    if (words.size() != 2)
        return errorLine(QStringLiteral("usage: usb DIR"));
    // A folder that does not exist yet is a drive not plugged in yet.
    m_core->setUsbFolder(words.at(1));
    return okLine();
}

QString ControlServer::saveScadaSoftware(const QStringList &words) const
{
    if (words.size() != 2)
        return errorLine(QStringLiteral("usage: scadasw PATH"));
    const QList<QByteArray> &blocks = m_core->scadaSoftware();
    QString error;
    // The blocks are written back to back without separators; the reply counts blocks, not bytes.
    if (!saveFile(words.at(1), blocks.join(), &error))
        return errorLine(error);
    return okLine(QString::number(blocks.size()));
}

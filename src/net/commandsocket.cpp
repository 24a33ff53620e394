#include "commandsocket.h"

#include "clientbound.h"
#include "common.h"
#include "parameters.h"

#include <cmath>
#include <QStringList>
#include <QTcpSocket>

namespace {

// Lines are read 4 kB at a time, whose replies are at most some 40 kB.
// Lines wait while more than 64 kB of replies do; nothing is pushed to a
// console, so its output stays near that. A client that reads nothing for
// 20 s is gone.
const ClientBound::Limits clientLimits { 4 * 1024, 64 * 1024, 1024 * 1024, 20000 };

const char *const addedReply = "[I] added to queue\n";
const char *const queueFullReply = "[E] Not added: the write queue is full, try again later\n";

// A parameter number: decimal, 0 to 65535. A larger or negative number is
// refused rather than wrapped onto some other parameter.
bool parseId(const QString &text, quint16 *id)
{
    bool ok = false;
    const uint number = text.toUInt(&ok, 10);
    if (!ok || number > 0xFFFF)
        return false;
    *id = quint16(number);
    return true;
}

// Date-times (the clock, 562) hold seconds since 1970 as an unsigned word.
constexpr quint8 physicDateTime = 1;

// The value as the console shows it: a date-time as its seconds, since its
// word read as a float is meaningless; anything else as a float.
QString valueText(const Parameters &store, quint16 id)
{
    if (store.getPhysic(id) == physicDateTime)
        return QString::number(store.getU32(id));
    return QStringLiteral("%1").arg(double(store.get(id)), 0, 'g', 6);
}

// Truncation toward zero into the range of an unsigned 32-bit word.
quint32 toWord(float value)
{
    if (!(value > 0.0f))
        return 0;
    if (double(value) >= 4294967296.0)
        return 0xFFFFFFFF;
    return quint32(double(value));
}

} // namespace

CommandSocket::CommandSocket(qintptr descriptor, Parameters *parameters)
    : m_descriptor(descriptor)
    , m_parameters(parameters)
{ }

QByteArray CommandSocket::greeting()
{
    return QByteArrayLiteral("[I] Use close for close session.\n"
                             "[I] Use set param_id param_value for send register over SPI.\n"
                             "[I] Use setb param_id param_value for update register at bank.\n"
                             "[I] Use get param_id for get reg value\n");
}

void CommandSocket::process()
{
    m_socket = new QTcpSocket(this);
    if (!m_socket->setSocketDescriptor(m_descriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        qDebug() << "[E] CS[" << m_descriptor << "]:" << m_socket->errorString();
        emit finished();
        return;
    }
    m_bound = new ClientBound(m_socket, clientLimits, QStringLiteral("[W] CS[ %1 ]").arg(m_descriptor), this);
    connect(m_bound, &ClientBound::resumed, this, &CommandSocket::slotReadyRead);
    connect(m_socket, &QTcpSocket::readyRead, this, &CommandSocket::slotReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &CommandSocket::disconnected);
    connect(this, &CommandSocket::signalParamUpdated, m_parameters, &Parameters::slotParamUpdated);
    m_socket->write(greeting());
    qDebug() << "[I] CS[" << m_descriptor << "]: Client connected";
}

void CommandSocket::quit()
{
    // Aborted, not closed: a close waits for output that a client which
    // never reads would hold up for ever.
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        disconnect(m_socket, nullptr, this, nullptr);
        qDebug() << "[I] CS[" << m_descriptor << "]: Connection closed by the panel,"
                 << m_socket->bytesToWrite() << "unsent bytes dropped";
        m_socket->abort();
    }
    emit finished();
}

void CommandSocket::disconnected()
{
    qDebug() << "[I] CS[" << m_descriptor << "]: Client disconnected";
    emit finished();
}

void CommandSocket::slotReadyRead()
{
    if (!m_bound->acceptsRequests())
        return;
    const QByteArray replies = receive(m_socket->readAll());
    if (!replies.isEmpty()) {
        m_socket->write(replies);
        if (!m_bound->checkOutput())
            return;
    }
    if (m_closing)
        m_socket->close();
}

// Terminals end lines with LF, CR LF or CR alone; each becomes one LF. The
// LF of a CR LF split across two reads goes with its CR.
QByteArray CommandSocket::withLineFeeds(QByteArray bytes)
{
    if (m_afterCarriageReturn && bytes.startsWith('\n'))
        bytes.remove(0, 1);
    m_afterCarriageReturn = bytes.endsWith('\r');
    bytes.replace("\r\n", "\n");
    bytes.replace('\r', '\n');
    return bytes;
}

QByteArray CommandSocket::receive(const QByteArray &bytes)
{
    QByteArray replies;
    if (m_closing)
        return replies;
    m_pending.append(withLineFeeds(bytes));
    int end;
    while (!m_closing && (end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        if (m_discarding)
            m_discarding = false;
        else if (line.size() > maxLineLength)
            replies += QByteArrayLiteral("[E] Line too long\n");
        else
            replies += execute(line);
    }
    if (m_closing) {
        m_pending.clear();
    } else if (m_pending.size() > maxLineLength) {
        if (!m_discarding)
            replies += QByteArrayLiteral("[E] Line too long\n");
        m_discarding = true;
        m_pending.clear();
    }
    return replies;
}

// The store's range of a known parameter, as the screens and SCADA check
// it; a number the store does not know has no range to check.
QByteArray CommandSocket::outOfRange(quint16 id, float value) const
{
    const ParameterDef *def = m_parameters->getParameter(id);
    if (!def || Common::checkRange(value, def->min, def->max, static_cast<unsigned int>(def->discret)))
        return {};
    return QStringLiteral("[E] Value out of range %1 ... %2. ")
        .arg(double(def->min), 0, 'g', 6)
        .arg(double(def->max), 0, 'g', 6)
        .toLatin1();
}

QByteArray CommandSocket::execute(const QByteArray &line)
{
    const int zero = line.indexOf('\0');
    const QString text = QString::fromLatin1(zero < 0 ? line : line.left(zero));
    QStringList pieces = text.split(QLatin1Char(' '));
    for (QString &piece : pieces)
        piece = piece.trimmed();
    const QString command = pieces.takeFirst();

    if (command.compare(QLatin1String("close"), Qt::CaseInsensitive) == 0) {
        m_closing = true;
        return QByteArrayLiteral("[I] Bye Bye\n");
    }
    if (command.compare(QLatin1String("get"), Qt::CaseInsensitive) == 0) {
        if (pieces.size() != 1)
            return QByteArrayLiteral("[E] Not enough params. Use get param_id\n");
        quint16 id = 0;
        if (!parseId(pieces.at(0), &id))
            return QByteArrayLiteral("[E] Not recognized param_id. Use get param_id\n");
        return QStringLiteral("El %1 is %2\n").arg(id).arg(valueText(*m_parameters, id)).toLatin1();
    }
    const bool set = command.compare(QLatin1String("set"), Qt::CaseInsensitive) == 0;
    const bool setb = command.compare(QLatin1String("setb"), Qt::CaseInsensitive) == 0;
    if (!set && !setb)
        return {};
    const QByteArray usage = set ? "Use set param_id param_value\n" : "Use setb param_id param_value\n";
    if (pieces.size() != 2)
        return "[E] Not enough params. " + usage;
    quint16 id = 0;
    if (!parseId(pieces.at(0), &id))
        return "[E] Not recognized param_id. " + usage;
    bool ok = false;
    const float value = pieces.at(1).toFloat(&ok);
    if (!ok)
        return "[E] Not recognized param_value. " + usage;
    // setb stores a raw word in the image on purpose, unchecked.
    if (setb) {
        emit signalParamUpdated(id, toWord(value), ParamCmd::Value);
        return addedReply;
    }
    // A write to the controller is checked as the screens and SCADA check
    // theirs.
    if (!std::isfinite(value))
        return "[E] Not recognized param_value. " + usage;
    if (const QByteArray refusal = outOfRange(id, value); !refusal.isEmpty())
        return refusal + usage;
    // Queued from this thread, so the client learns whether the write was
    // taken.
    const ParamWrite write { id, unTypeData::fromFloat(value).toU32(), 3, WriteSource::Console };
    return m_parameters->set(write) == 0 ? addedReply : queueFullReply;
}

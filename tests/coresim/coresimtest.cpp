/*
 * Runs a fresh simulator process per test function in a temporary directory. The tests reach it
 * through two local sockets: a text control line and the SPI wire that SpiMaster speaks. The
 * helpers build either on command() and its variants or on m_spi->call(). Several of them poll
 * with deadlines instead of waiting for signals. cleanup() asks the simulator to quit, expects a
 * clean exit and prints its log only when the test failed.
 */
#include "coresimtest.h"

#include <QtTest>

using namespace CoreSimWire;

void CoreSimTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_process.reset(new QProcess);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // The USB drive is not plugged in until a test makes its folder.
    m_process->start(ZCU_CORE_SIM_EXECUTABLE,
                     { "--socket", m_dir->filePath("spi"), "--control", m_dir->filePath("control"), "--usb",
                       m_dir->filePath("usb") });
    QVERIFY(m_process->waitForStarted());
    m_control.reset(new QLocalSocket);
    // The control socket file exists only once the simulator is listening. So each attempt aborts
    // the previous one and waits 100 ms, retried for up to 10 s.
    const auto connectControl = [this] {
        m_control->abort();
        m_control->connectToServer(m_dir->filePath("control"));
        return m_control->waitForConnected(100);
    };
    QTRY_VERIFY_WITH_TIMEOUT(connectControl(), 10000);
    m_spi.reset(new SpiMaster);
    QVERIFY(m_spi->connectTo(m_dir->filePath("spi")));
}

void CoreSimTest::cleanup()
{
    // A simulator that already exited skips the quit; otherwise it must answer "OK" and exit
    // normally with code 0.
    if (m_process->state() == QProcess::Running) {
        QCOMPARE(command("quit"), QString("OK"));
        QVERIFY(m_process->waitForFinished(5000));
        QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_process->exitCode(), 0);
    }
    if (QTest::currentTestFailed())
        qWarning().noquote() << "Simulator log:\n" << m_process->readAll();
    m_spi.reset();
    m_control.reset();
    m_process.reset();
}

QString CoreSimTest::command(const QString &line)
{
    m_control->write((line + "\n").toUtf8());
    // Waits up to 5 s per chunk until a whole line is in. On a time-out the result is whatever
    // partial or empty text is there, trimmed.
    while (!m_control->canReadLine() && m_control->waitForReadyRead(5000)) { }
    return QString::fromUtf8(m_control->readLine()).trimmed();
}

QStringList CoreSimTest::listing(const QString &line, const QString &last)
{
    m_control->write((line + "\n").toUtf8());
    QStringList lines;
    // Stops once the last line read equals `last`, or after 5 s without data, returning the lines
    // gathered so far.
    while (!lines.endsWith(last) && m_control->waitForReadyRead(5000)) {
        while (m_control->canReadLine())
            lines << QString::fromUtf8(m_control->readLine()).trimmed();
    }
    return lines;
}

QStringList CoreSimTest::commands(const QStringList &lines)
{
    // Sent in one go: the answers keep the order of the lines.
    m_control->write((lines.join('\n') + '\n').toUtf8());
    QStringList answers;
    // A time-out breaks out early, so fewer answers than lines means some went unanswered.
    while (answers.size() < lines.size()) {
        if (!m_control->canReadLine() && !m_control->waitForReadyRead(5000))
            break;
        while (m_control->canReadLine())
            answers << QString::fromUtf8(m_control->readLine()).trimmed();
    }
    return answers;
}

// The value word through the control line "OK ID WORD MIN MAX PHYSIC".
quint32 CoreSimTest::getWord(quint16 id)
{
    const QStringList words = command(QString("get %1").arg(id)).split(' ');
    // 0xBADBAD00 marks a malformed reply or one about another id. Otherwise the third field is
    // parsed as hex.
    if (words.size() != 6 || words.at(0) != "OK" || words.at(1).toUInt() != id)
        return 0xBADBAD00;
    return words.at(2).toUInt(nullptr, 16);
}

quint32 CoreSimTest::readWord(quint8 code, quint16 id)
{
    const Reply reply = m_spi->call(code, be16(id));
    // A good reply carries 6 bytes: the id as big-endian 16 bits, then the 32-bit word.
    if (!reply.crcOk || reply.status != 0 || reply.data.size() != 6 || readBe16(reply.data, 0) != id)
        return 0xBADBAD00;
    return readBe32(reply.data, 2);
}

QHash<quint16, float> CoreSimTest::snapshot()
{
    QHash<quint16, float> values;
    for (const QString &line : listing("dump", "OK 2927")) {
        const QStringList words = line.split(' ');
        if (words.size() == 5)
            values.insert(quint16(words.at(0).toUInt()), wordFloat(words.at(1).toUInt(nullptr, 16)));
    }
    return values;
}

quint8 CoreSimTest::write(quint16 id, float value)
{
    return m_spi->call(WriteParams, be16(id) + be32(floatWord(value)) + char(1)).status;
}

// Polls with Status as the panel does; every pending code 4 fetches the
// change list. Returns the kinds reported for `id` once any were.
QVector<QPair<quint8, quint16>> CoreSimTest::waitForChanges(quint16 id, int timeoutMs)
{
    QVector<QPair<quint8, quint16>> found;
    QElapsedTimer timer;
    timer.start();
    while (found.isEmpty() && timer.elapsed() < timeoutMs) {
        // The change list is a run of 3-byte records: a kind byte, then the big-endian id. For
        // example, 01 00 2A reports kind 1 for id 42. The loop sleeps only when nothing is
        // pending.
        if (m_spi->call(Status).pending == 4) {
            const Reply update = m_spi->call(UpdateParams);
            for (int offset = 0; offset + 3 <= update.data.size(); offset += 3) {
                if (readBe16(update.data, offset + 1) == id)
                    found.append({ quint8(update.data.at(offset)), id });
            }
        } else {
            QTest::qWait(10);
        }
    }
    return found;
}

QVector<QByteArray> CoreSimTest::readEvents(const QVector<quint32> &addresses)
{
    QVector<QByteArray> records;
    // Addresses go 10 per request, so 25 addresses take three calls. Each reply is cut into
    // 21-byte records, and a partial tail is dropped.
    for (int first = 0; first < addresses.size(); first += 10) {
        QByteArray payload;
        for (quint32 address : addresses.mid(first, 10))
            payload += be32(address);
        const Reply reply = m_spi->call(ReadEvents, payload);
        for (int offset = 0; offset + 21 <= reply.data.size(); offset += 21)
            records << reply.data.mid(offset, 21);
    }
    return records;
}

QVector<EventRecord> CoreSimTest::fetchNewEvents()
{
    QVector<quint32> addresses;
    // NewEvents is called repeatedly until it returns no data, and every reply's addresses are
    // gathered before any record is read.
    for (;;) {
        const Reply reply = m_spi->call(NewEvents);
        if (reply.data.isEmpty())
            break;
        for (int offset = 0; offset + 4 <= reply.data.size(); offset += 4)
            addresses << readBe32(reply.data, offset);
    }
    QVector<EventRecord> events;
    for (const QByteArray &record : readEvents(addresses))
        events << parseEvent(record);
    return events;
}

QVector<EventRecord> CoreSimTest::serviceEvents()
{
    QVector<EventRecord> service;
    for (const EventRecord &event : fetchNewEvents()) {
        if (event.eventClass == 50)
            service << event;
    }
    return service;
}

QString CoreSimTest::valueSequence(quint16 id, int count, int timeoutMs)
{
    QStringList values;
    QDeadlineTimer deadline(timeoutMs);
    while (values.size() < count && !deadline.hasExpired()) {
        const QString value = QString::number(double(getFloat(id)));
        // Only a change is recorded, so reads of 0, 0, 5, 5, 10 with count 3 give "0 5 10".
        if (values.isEmpty() || values.last() != value)
            values << value;
        QTest::qWait(20);
    }
    return values.join(' ');
}

qint64 CoreSimTest::busyTime(quint16 id)
{
    QElapsedTimer timer;
    timer.start();
    while (getFloat(id) != 0.0f) {
        if (timer.elapsed() > 5000)
            return -1;
        QTest::qWait(20);
    }
    return timer.elapsed();
}

bool CoreSimTest::runMotor()
{
    // Both lines go out in one write, and each must answer "OK". The final re-read decides the
    // result even when the deadline ran out.
    if (commands({ "set 10002 10", "start" }) != QStringList({ "OK", "OK" }))
        return false;
    QDeadlineTimer deadline(3000);
    while (getFloat(13) != 3.0f && !deadline.hasExpired())
        QTest::qWait(20);
    return getFloat(13) == 3.0f;
}

QVector<quint16> CoreSimTest::protectionEvents()
{
    QVector<quint16> ids;
    for (const EventRecord &event : fetchNewEvents()) {
        if (event.eventClass == 3)
            ids << event.id;
    }
    return ids;
}

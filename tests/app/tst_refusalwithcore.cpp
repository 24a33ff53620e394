#include "libmodbusmaster.h"
#include "mainwindow.h"
#include "panelkeys.h"
#include "panelwithcore.h"
#include "parameters.h"
#include "spidriver.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <netinet/in.h>
#include <QMutex>
#include <QTcpSocket>
#include <QtTest>
#include <sys/socket.h>
#include <unistd.h>

using namespace PanelKeys;

namespace {

constexpr quint16 stationState = 13;
constexpr quint16 lastStopReason = 535;
constexpr quint16 setPoint = 10002;
constexpr quint16 minimumFrequency = 10025;
constexpr quint16 profileLoad = 1076;
// The simulator's reasons of a stop: a remote command (value 1) and the
// operator's Stop key (value 2).
constexpr int remoteStop = 28;
constexpr int operatorStop = 1;
// Registers and the coil of SCADA map 1: the set-point in 0.1 Hz, the
// minimum frequency in 0.1 Hz, the stop command, and the stop coil.
constexpr int setPointRegister = 11;
constexpr int minimumFrequencyRegister = 17;
constexpr int stopRegister = 121;
constexpr int stopCoil = 65;
// How soon the controller must have a stop and a set-point however many
// times it refuses the write before them.
constexpr int deliveryLimitMs = 1000;

// Every log line of the run: the link's refusal lines come from its thread.
QMutex loggedMutex;
QStringList loggedLines;
QtMessageHandler testHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&loggedMutex);
        loggedLines.append(message);
    }
    testHandler(type, context, message);
}

// The lines logged so far that hold every one of parts.
int loggedCount(const QStringList &parts)
{
    QMutexLocker lock(&loggedMutex);
    int count = 0;
    for (const QString &line : qAsConst(loggedLines))
        count += std::all_of(parts.cbegin(), parts.cend(),
                             [&](const QString &part) { return line.contains(part); })
            ? 1
            : 0;
    return count;
}

// A port nobody listens on at this moment, for the panel's Modbus server.
quint16 freePort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    socklen_t length = sizeof address;
    quint16 port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

enum class Source
{
    Console,
    ModbusRegister,
    ModbusCoil,
    Keypad,
};

} // namespace

Q_DECLARE_METATYPE(Source)

// The panel in this process against the simulated controller, with the
// motor running: a write the controller refuses, then a set-point change
// and a Stop, from each of the console, SCADA and the keypad. The refusal
// costs the writer that one write, said once in the log and counted; the
// link stays up, and the set-point and the Stop reach the controller at
// once, the Stop first.
class TstRefusalWithCore : public QObject
{
    Q_OBJECT
public:
    explicit TstRefusalWithCore(CoreSimProcess *core)
        : m_core(core)
    { }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusedWriteHoldsUpNeitherSetPointNorStop_data();
    void refusedWriteHoldsUpNeitherSetPointNorStop();
    void startKeyIsTakenAfterTheRefusals();

private:
    float simulatorValue(quint16 id) { return m_core->value(id); }
    bool runningOnBothSides();
    bool stoppedOnBothSides();
    // The link's count of dropped writes, read in the link's thread.
    qint64 droppedWrites();
    // Sends lines on a new console connection; true when each was queued.
    bool sendFromConsole(const QByteArray &lines);
    // A minimum frequency of 12 Hz (refused), the set-point and the stop;
    // what failed of them, empty when all were acknowledged.
    QString writeThroughModbus(int setPointValue, Source stop);

    CoreSimProcess *m_core;
    quint16 m_modbusPort = 0;
};

void TstRefusalWithCore::initTestCase()
{
    testHandler = qInstallMessageHandler(captureMessage);
    m_modbusPort = quint16(qEnvironmentVariableIntValue("ZCU_MODBUS_PORT"));
    QVERIFY(m_core->start());
    // SCADA map 1 from the first synchronisation on.
    QVERIFY(m_core->ok(QStringLiteral("set 578 1")));
    QVERIFY(startAtMainMenu());
    const bool served = inMasterThread([port = m_modbusPort] {
        for (int attempt = 0; attempt < 300; ++attempt) {
            LibModbusMaster master(port);
            uint16_t word;
            if (master.connected && modbus_read_registers(master.ctx, setPointRegister, 1, &word) == 1)
                return true;
            QThread::msleep(100);
        }
        return false;
    });
    QVERIFY(served);
}

void TstRefusalWithCore::cleanupTestCase()
{
    m_core->ok(QStringLiteral("refuse clear"));
    qInstallMessageHandler(testHandler);
}

bool TstRefusalWithCore::runningOnBothSides()
{
    return QTest::qWaitFor([this] { return simulatorValue(stationState) == 3.0f; }, 15000)
        && QTest::qWaitFor([] { return app()->parameters()->get(stationState) != 0.0f; }, 5000);
}

bool TstRefusalWithCore::stoppedOnBothSides()
{
    return QTest::qWaitFor([this] { return simulatorValue(stationState) == 0.0f; }, 30000)
        && QTest::qWaitFor([] { return app()->parameters()->get(stationState) == 0.0f; }, 5000);
}

qint64 TstRefusalWithCore::droppedWrites()
{
    // Never a blocking call into the link's thread: the link hands its
    // values to the store by one, and would wait on this thread for ever.
    auto seen = std::make_shared<std::atomic<qint64>>(-1);
    SpiDriver *link = app()->spiDriver();
    QMetaObject::invokeMethod(
        link, [link, seen] { *seen = qint64(link->statistics().droppedWrites); }, Qt::QueuedConnection);
    return QTest::qWaitFor([&] { return *seen >= 0; }, 5000) ? qint64(*seen) : -1;
}

bool TstRefusalWithCore::sendFromConsole(const QByteArray &lines)
{
    QTcpSocket console;
    console.connectToHost(QStringLiteral("127.0.0.1"),
                          quint16(qEnvironmentVariableIntValue("ZCU_COMMAND_PORT")));
    QByteArray replies;
    const auto received = [&](const char *text, int count) {
        return QTest::qWaitFor(
            [&] {
                replies += console.readAll();
                return replies.count(text) == count;
            },
            5000);
    };
    if (!received("get param_id", 1))
        return false;
    replies.clear();
    console.write(lines);
    return received("[I] added to queue", lines.count('\n'));
}

// The three writes of one SCADA master, each its own request, from a
// thread of their own while this one serves the panel.
QString TstRefusalWithCore::writeThroughModbus(int setPointValue, Source stop)
{
    return inMasterThread([=, port = m_modbusPort] {
        LibModbusMaster master(port);
        if (!master.connected)
            return QStringLiteral("not connected");
        QStringList failures;
        if (modbus_write_register(master.ctx, minimumFrequencyRegister, 120) != 1)
            failures << QStringLiteral("refused write: %1").arg(modbus_strerror(errno));
        if (modbus_write_register(master.ctx, setPointRegister, setPointValue) != 1)
            failures << QStringLiteral("set-point: %1").arg(modbus_strerror(errno));
        const int stopped = stop == Source::ModbusCoil ? modbus_write_bit(master.ctx, stopCoil, 1)
                                                       : modbus_write_register(master.ctx, stopRegister, 1);
        if (stopped != 1)
            failures << QStringLiteral("stop: %1").arg(modbus_strerror(errno));
        return failures.join(QStringLiteral("; "));
    });
}

void TstRefusalWithCore::refusedWriteHoldsUpNeitherSetPointNorStop_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<quint16>("refusedId");
    QTest::addColumn<QString>("writer");
    QTest::addColumn<float>("setPointHz");
    QTest::addColumn<int>("stopReason");

    // The console's refused write is one the controller refuses on its
    // merits (there is no profile 6); the others write a parameter it is
    // told to refuse.
    QTest::newRow("console") << Source::Console << profileLoad << "command console" << 31.5f << remoteStop;
    QTest::newRow("modbus register") << Source::ModbusRegister << minimumFrequency << "SCADA" << 32.5f
                                     << remoteStop;
    QTest::newRow("modbus coil") << Source::ModbusCoil << minimumFrequency << "SCADA" << 33.5f << remoteStop;
    QTest::newRow("keypad") << Source::Keypad << minimumFrequency << "panel" << 34.5f << operatorStop;
}

void TstRefusalWithCore::refusedWriteHoldsUpNeitherSetPointNorStop()
{
    QFETCH(Source, source);
    QFETCH(quint16, refusedId);
    QFETCH(QString, writer);
    QFETCH(float, setPointHz);
    QFETCH(int, stopReason);

    QVERIFY(stoppedOnBothSides());
    QVERIFY(m_core->ok(QStringLiteral("set %1 0").arg(lastStopReason)));
    QVERIFY(m_core->ok(QStringLiteral("refuse %1").arg(minimumFrequency)));
    QVERIFY(m_core->ok(QStringLiteral("start")));
    QVERIFY(runningOnBothSides());
    const float refusedBefore = simulatorValue(refusedId);
    const qint64 droppedBefore = droppedWrites();
    const QStringList refusalLine {
        QStringLiteral("[E] SPIDrive: the controller refused the write of parameter %1 = ").arg(refusedId),
        QStringLiteral(" from the %1 3 times; the write is dropped").arg(writer)
    };
    const int refusalLinesBefore = loggedCount(refusalLine);
    QSignalSpy linkStates(app()->parameters(), &Parameters::signalCoreConnected);

    QElapsedTimer sent;
    sent.start();
    switch (source) {
    case Source::Console:
        QVERIFY(sendFromConsole(QStringLiteral("set %1 6\r\nset %2 %3\r\nset 592 1\r\n")
                                    .arg(refusedId)
                                    .arg(setPoint)
                                    .arg(double(setPointHz))
                                    .toLatin1()));
        break;
    case Source::ModbusRegister:
    case Source::ModbusCoil: {
        const QString failures = writeThroughModbus(qRound(setPointHz * 10.0f), source);
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
        break;
    }
    case Source::Keypad:
        // As a settings row queues the operator's entries.
        QCOMPARE(app()->parameters()->set(refusedId, 12.0f), 0);
        QCOMPARE(app()->parameters()->set(setPoint, setPointHz), 0);
        press(Qt::Key_F10);
        break;
    }

    qint64 stopMs = -1;
    qint64 setPointMs = -1;
    const bool arrived = QTest::qWaitFor(
        [&] {
            if (stopMs < 0 && simulatorValue(lastStopReason) == float(stopReason))
                stopMs = sent.elapsed();
            if (setPointMs < 0 && simulatorValue(setPoint) == setPointHz)
                setPointMs = sent.elapsed();
            return stopMs >= 0 && setPointMs >= 0;
        },
        5000);
    qInfo("stop after %lld ms, set-point after %lld ms", stopMs, setPointMs);
    QVERIFY(arrived);
    QVERIFY2(stopMs >= 0 && stopMs <= deliveryLimitMs, qPrintable(QString::number(stopMs)));
    QVERIFY2(setPointMs >= 0 && setPointMs <= deliveryLimitMs, qPrintable(QString::number(setPointMs)));
    // The set-point waits behind the refused write; the Stop does not.
    QVERIFY(stopMs <= setPointMs);

    // The refused write alone is dropped, once, in the log and the count.
    QVERIFY(QTest::qWaitFor([&] { return loggedCount(refusalLine) > refusalLinesBefore; }, 3000));
    QTest::qWait(500);
    QCOMPARE(loggedCount(refusalLine) - refusalLinesBefore, 1);
    QCOMPARE(droppedWrites() - droppedBefore, 1);
    QCOMPARE(simulatorValue(refusedId), refusedBefore);

    // Refusals are answers: the link never went down.
    for (const QList<QVariant> &state : qAsConst(linkStates))
        QVERIFY(state.at(0).toBool());
    QVERIFY(!window()->property("stale").toBool());
    QVERIFY(app()->isCoreConnected());
}

// Nothing of the refusals is left that would keep the operator from
// starting the station again.
void TstRefusalWithCore::startKeyIsTakenAfterTheRefusals()
{
    QVERIFY(m_core->ok(QStringLiteral("refuse clear")));
    QVERIFY(stoppedOnBothSides());
    QSignalSpy messages(window(), &MainWindow::signalMessage);
    press(Qt::Key_F9);
    QVERIFY(runningOnBothSides());
    for (const QList<QVariant> &message : qAsConst(messages))
        QVERIFY2(!message.at(1).toString().contains(QStringLiteral("ПУСК ЗАПРЕЩЕН")),
                 qPrintable(message.at(1).toString()));
    press(Qt::Key_F10);
    QVERIFY(stoppedOnBothSides());
}

int main(int argc, char *argv[])
{
    qputenv("ZCU_MODBUS_PORT", QByteArray::number(freePort()));
    return execWithCore<TstRefusalWithCore>(argc, argv);
}

#include "tst_refusalwithcore.moc"

/*
 * Runs libmodbus calls in separate master threads against a fresh test slave and turns each call's
 * return code and values into strings. The test's thread then compares these strings and the
 * bank's recorded calls. Addresses reach the bank one higher than on the wire, and register n
 * holds n, so each expected value follows from the wire address. The test parts cover register and
 * coil functions, bank errors, unit identifiers and two masters working at once.
 */
#include "libmodbusmaster.h"
#include "modbustestslave.h"

#include <QtTest>

// Our slave against libmodbus, a real Modbus TCP client, over loopback.
// The slave runs in the test's thread; every master runs in a thread of its
// own and writes down what it saw, which the test's thread then checks.
class TstModbusClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void registerFunctions();
    void coilFunctions();
    void bankErrorsReachTheMaster_data();
    void bankErrorsReachTheMaster();
    void everyUnitIsAnswered_data();
    void everyUnitIsAnswered();
    void twoMastersInterleaving();

private:
    std::unique_ptr<ModbusTestSlave> m_slave;
};

void TstModbusClient::init()
{
    m_slave = std::make_unique<ModbusTestSlave>();
    QVERIFY(m_slave->start());
}

void TstModbusClient::cleanup()
{
    m_slave->stop();
    m_slave.reset();
}

void TstModbusClient::registerFunctions()
{
    const quint16 port = m_slave->port();
    // inMasterThread hands back whatever the lambda returns, here the outcome strings.
    const QStringList seen = inMasterThread([port] {
        LibModbusMaster master(port);
        // A failed connection comes back as a string, which the comparison below shows, since the
        // checks run in the test's thread.
        if (!master.connected)
            return QStringList { "not connected" };
        QStringList out;
        // 125 entries are enough for the largest read below.
        uint16_t values[125];
        int rc = modbus_read_registers(master.ctx, 16, 2, values);
        // outcome writes "rc", the return code and the first given number of values, so reading
        // registers 17 and 18 gives "rc 2 17 18".
        out << LibModbusMaster::outcome(rc, values, 2);
        rc = modbus_read_input_registers(master.ctx, 32, 3, values);
        out << LibModbusMaster::outcome(rc, values, 3);
        rc = modbus_write_register(master.ctx, 5, 0x1234);
        out << LibModbusMaster::outcome(rc, values, 0);
        const uint16_t written[] = { 1, 2, 3 };
        rc = modbus_write_registers(master.ctx, 100, 3, written);
        out << LibModbusMaster::outcome(rc, values, 0);
        // Writes 1 and 2 to wire 200 and 201 (bank 201 and 202), then reads wire 199 to 202 (bank
        // 200 to 203). The write goes first, so the read gives 200, 1, 2, 203.
        rc = modbus_write_and_read_registers(master.ctx, 200, 2, written, 199, 4, values);
        out << LibModbusMaster::outcome(rc, values, 4);
        // A full 125-register read from 0; only the last two values, 124 and 125, are checked.
        rc = modbus_read_registers(master.ctx, 0, 125, values);
        out << LibModbusMaster::outcome(rc, values + 123, 2);
        return out;
    });
    QCOMPARE(seen,
             (QStringList { "rc 2 17 18", "rc 3 33 34 35", "rc 1", "rc 3", "rc 4 200 1 2 203",
                            "rc 125 124 125" }));
    QCOMPARE(
        m_slave->bank.calls,
        (QStringList { "readReg(17,2)", "readReg(33,3)", "writeReg(6,1,1234)", "writeReg(101,3,000100020003)",
                       "writeReg(201,2,00010002)", "readReg(200,4)", "readReg(1,125)" }));
}

void TstModbusClient::coilFunctions()
{
    const quint16 port = m_slave->port();
    const QStringList seen = inMasterThread([port] {
        LibModbusMaster master(port);
        if (!master.connected)
            return QStringList { "not connected" };
        QStringList out;
        // outcome<uint8_t> names the element type, since nullptr gives none to deduce.
        out << LibModbusMaster::outcome<uint8_t>(modbus_write_bit(master.ctx, 0, TRUE), nullptr, 0);
        out << LibModbusMaster::outcome<uint8_t>(modbus_write_bit(master.ctx, 64, FALSE), nullptr, 0);
        // Packed least-significant bit first, these ten bits become 0xcd (1,0,1,1,0,0,1,1) and
        // 0x01 (1,0), the bytes the bank records.
        const uint8_t coils[] = { 1, 0, 1, 1, 0, 0, 1, 1, 1, 0 };
        out << LibModbusMaster::outcome<uint8_t>(modbus_write_bits(master.ctx, 3, 10, coils), nullptr, 0);
        uint8_t bits[10];
        // Coils cannot be read, so this gives exception 2.
        out << LibModbusMaster::outcome(modbus_read_bits(master.ctx, 0, 8, bits), bits, 8);
        // Filling the buffer with ones shows that the ten zeros come from the answer and not from
        // the buffer.
        std::fill(std::begin(bits), std::end(bits), 1);
        out << LibModbusMaster::outcome(modbus_read_input_bits(master.ctx, 0, 10, bits), bits, 10);
        return out;
    });
    QCOMPARE(seen, (QStringList { "rc 1", "rc 1", "rc 10", "exception 2", "rc 10 0 0 0 0 0 0 0 0 0 0" }));
    QCOMPARE(m_slave->bank.calls,
             (QStringList { "writeCoils(1,1,01)", "writeCoils(65,1,00)", "writeCoils(4,10,cd01)" }));
}

void TstModbusClient::bankErrorsReachTheMaster_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("seen");

    QTest::newRow("no such register") << int(MB_ENOREG) << "exception 2";
    QTest::newRow("invalid value") << int(MB_EINVAL) << "exception 4";
    QTest::newRow("timed out") << int(MB_ETIMEDOUT) << "exception 6";
}

void TstModbusClient::bankErrorsReachTheMaster()
{
    QFETCH(int, error);
    QFETCH(QString, seen);

    // Every bank call fails with this error, so all four functions get the same exception.
    m_slave->bank.error = eMBErrorCode(error);
    const quint16 port = m_slave->port();
    const QStringList outcomes = inMasterThread([port] {
        LibModbusMaster master(port);
        uint16_t values[4] = {};
        QStringList out;
        out << LibModbusMaster::outcome(modbus_read_registers(master.ctx, 1, 2, values), values, 2);
        out << LibModbusMaster::outcome(modbus_read_input_registers(master.ctx, 1, 2, values), values, 2);
        out << LibModbusMaster::outcome(modbus_write_registers(master.ctx, 1, 2, values), values, 0);
        out << LibModbusMaster::outcome<uint8_t>(modbus_write_bit(master.ctx, 1, TRUE), nullptr, 0);
        return out;
    });
    QCOMPARE(outcomes, QStringList() << seen << seen << seen << seen);
}

void TstModbusClient::everyUnitIsAnswered_data()
{
    QTest::addColumn<int>("unit");
    // The slave is expected to answer each of these units, including libmodbus's TCP unit
    // MODBUS_TCP_SLAVE.
    for (int unit : { 0, 1, 7, 247, MODBUS_TCP_SLAVE })
        QTest::addRow("unit %d", unit) << unit;
}

void TstModbusClient::everyUnitIsAnswered()
{
    QFETCH(int, unit);

    const quint16 port = m_slave->port();
    const QByteArray seen = inMasterThread([port, unit] {
        LibModbusMaster master(port, unit);
        // Wire address 6 is bank register 7, which holds 7.
        return master.rawRequest(quint8(unit), QByteArray::fromHex("03 0006 0001"));
    });
    QCOMPARE(seen.toHex(' '), QByteArray("03 02 00 07"));
}

void TstModbusClient::twoMastersInterleaving()
{
    // Each master reads its own block of registers and writes and reads
    // back one register of its own, many times over, both at once.
    const quint16 port = m_slave->port();
    auto work = [port](int base) {
        LibModbusMaster master(port);
        if (!master.connected)
            return QStringList { "not connected" };
        QStringList wrong;
        for (int i = 0; i < 300; ++i) {
            uint16_t values[10];
            // Addresses cycle through base to base+49, and each of the ten registers read must
            // hold its wire address + 1. The blocks 1000 to 1059 and 2000 to 2059 do not overlap,
            // so one master's writes never change what the other reads.
            const int address = base + i % 50;
            if (modbus_read_registers(master.ctx, address, 10, values) != 10) {
                wrong << LibModbusMaster::outcome(-1, values, 0);
                continue;
            }
            for (int k = 0; k < 10; ++k)
                if (values[k] != address + k + 1)
                    wrong << QStringLiteral("register %1 read %2").arg(address + k).arg(values[k]);
            // The mark changes on every pass, so a stale or crossed answer fails the read-back at
            // base + 100.
            const uint16_t mark = uint16_t(base + i);
            uint16_t back = 0;
            if (modbus_write_and_read_registers(master.ctx, base + 100, 1, &mark, base + 100, 1, &back) != 1
                || back != mark)
                wrong << QStringLiteral("register %1 read back %2 after writing %3")
                             .arg(base + 100)
                             .arg(back)
                             .arg(mark);
        }
        return wrong;
    };
    m_slave->bank.record = false;
    auto first = std::async(std::launch::async, work, 1000);
    auto second = std::async(std::launch::async, work, 2000);
    // The futures are polled instead of waited on in get(), which would stop this thread where the
    // slave serves. The wait is bounded at 60000 ms.
    QVERIFY(spinUntil(
        [&] {
            return first.wait_for(std::chrono::seconds(0)) == std::future_status::ready
                && second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        },
        60000));
    QCOMPARE(first.get(), QStringList());
    QCOMPARE(second.get(), QStringList());
}

QTEST_GUILESS_MAIN(TstModbusClient)
#include "tst_modbusclient.moc"

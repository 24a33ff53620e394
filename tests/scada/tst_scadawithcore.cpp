/*
 * Runs the real panel against the controller simulator and drives it as a Modbus master through
 * libmodbus and raw frames. initTestCase starts the simulator with parameter 578 at 0, then starts
 * a copy of zcu_gui whose SPI device is the simulator's socket and whose Modbus, service and
 * command ports are m_port, m_port + 1 and m_port + 2. Each test picks a map by setting 578 in the
 * simulator, and the panel's choice then stays for the tests after it. Results are checked through
 * the simulator's control lines: get, lastwrite, archive and scadasw.
 */
#include "coresimprocess.h"
#include "libmodbusmaster.h"
#include "rawmaster.h"
#include "scada.h"
#include "scadamaps.h"
#include "storefixture.h"

#include <memory>
#include <QtTest>

// The real zcu_gui against the simulated controller, read and written by
// libmodbus through every register map, the map chosen by parameter 578 as
// the controller reports it.
class TstScadaWithCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyMapServesItsRegisters_data();
    void everyMapServesItsRegisters();
    void velmoraControlRegisters();
    void logTransferReadsTheArchive();
    void softwareBlocksReachTheController();
    void protocolOffClosesThePort();

private:
    bool selectProtocol(int protocol);
    bool serveVelmora();
    std::unique_ptr<LibModbusMaster> connectMaster();
    QByteArray simulatorWord(quint16 id);
    float simulatorValue(quint16 id);

    // Holds the copied executable and the archive and software files that the tests have the
    // simulator write.
    QTemporaryDir m_dir;
    std::unique_ptr<CoreSimProcess> m_core;
    QProcess m_panel;
    quint16 m_port = 0;
};

void TstScadaWithCore::initTestCase()
{
    m_core = std::make_unique<CoreSimProcess>(QStringLiteral(ZCU_CORE_SIM));
    QVERIFY(m_core->start());
    QVERIFY(m_core->ok("set 578 0"));
    // The port comes from the process id and falls in 41000..48999, so m_port + 2 stays a valid
    // port; for example, pid 12345 gives 12345 % 8000 = 4345, so the port is 45345.
    m_port = quint16(41000 + QCoreApplication::applicationPid() % 8000);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ZCU_SYSTEM_COMMANDS", "log");
    environment.insert("ZCU_SPI_DEVICE", "unix:" + m_core->socketPath());
    environment.insert("ZCU_MODBUS_PORT", QString::number(m_port));
    environment.insert("ZCU_SERVICE_PORT", QString::number(m_port + 1));
    environment.insert("ZCU_COMMAND_PORT", QString::number(m_port + 2));
    m_panel.setProcessEnvironment(environment);
    m_panel.setProcessChannelMode(QProcess::ForwardedChannels);
    QVERIFY(QFile::copy(ZCU_GUI_EXECUTABLE, m_dir.filePath("zcu_gui")));
    m_panel.start(m_dir.filePath("zcu_gui"), QStringList());
    QVERIFY(m_panel.waitForStarted());
    // Startup counts as done once the simulator reports a nonzero value for parameter 541,
    // allowing up to a minute.
    QTRY_VERIFY_WITH_TIMEOUT(simulatorValue(541) != 0.0f, 60000);
}

void TstScadaWithCore::cleanupTestCase()
{
    m_panel.terminate();
    // The panel must end within 20 s of the terminate request and exit with code 0.
    QVERIFY(m_panel.waitForFinished(20000));
    QCOMPARE(m_panel.exitCode(), 0);
}

QByteArray TstScadaWithCore::simulatorWord(quint16 id)
{
    // Takes the third space-separated field of the last reply line as the value word; an ERR reply
    // or a missing field gives an empty string, which parses as 0.
    return m_core->command(QStringLiteral("get %1").arg(id)).last().split(' ').value(2).toLatin1();
}

float TstScadaWithCore::simulatorValue(quint16 id)
{
    return unTypeData::fromWord(simulatorWord(id).toUInt(nullptr, 16)).toFloat();
}

// The controller reports the protocol; the panel replaces the map.
bool TstScadaWithCore::selectProtocol(int protocol)
{
    return m_core->ok(QStringLiteral("set 578 %1").arg(protocol));
}

// Selects the station maker's map and waits until it serves: only it has
// the log-state register 4096.
bool TstScadaWithCore::serveVelmora()
{
    // Map 1 is chosen through the simulator and not on the panel, because the panel follows what
    // the controller reports.
    if (!selectProtocol(1))
        return false;
    QElapsedTimer waited;
    waited.start();
    // Opens a fresh connection on every try, because a connection made under the old map is closed
    // when the map is replaced.
    while (waited.elapsed() < 10000) {
        LibModbusMaster master(m_port);
        uint16_t state;
        if (modbus_read_registers(master.ctx, 4096, 1, &state) == 1)
            return true;
        QThread::msleep(50);
    }
    return false;
}

std::unique_ptr<LibModbusMaster> TstScadaWithCore::connectMaster()
{
    std::unique_ptr<LibModbusMaster> master;
    QElapsedTimer waited;
    waited.start();
    // Returns the last attempt even when it never connected, so callers must check connected
    // themselves.
    while (waited.elapsed() < 10000) {
        master = std::make_unique<LibModbusMaster>(m_port);
        if (master->connected)
            return master;
        QThread::msleep(50);
    }
    return master;
}

void TstScadaWithCore::everyMapServesItsRegisters_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("input");
    QTest::addColumn<int>("address");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<QVector<quint16>>("words");

    using W = QVector<quint16>;
    // Values are scaled to words; for example, 12.3 in tenths is 123, and 123456 = 0x1E240 is sent
    // high word first as {1, 0xE240}.
    QTest::newRow("Velmora current") << 1 << false << 13 << quint16(6) << 12.3f << W { 123 };
    QTest::newRow("Velmora active power")
        << 1 << false << 27 << quint16(10013) << 123456.0f << W { 1, 0xE240 };
    QTest::newRow("Region 3.0") << 2 << false << 264 << quint16(2) << 10.2f << W { 102 };
    QTest::newRow("Region 3.0 as 8") << 8 << false << 268 << quint16(709) << 381.0f << W { 381 };
    QTest::newRow("Region 3.0 as 12") << 12 << false << 265 << quint16(3) << 10.3f << W { 103 };
    QTest::newRow("Region 2000") << 3 << false << 258 << quint16(2) << 10.4f << W { 104 };
    QTest::newRow("Telescop holding 5") << 4 << false << 5 << quint16(58) << 2.0f << W { 2 };
    QTest::newRow("Vozavu") << 5 << false << 261 << quint16(2) << 10.5f << W { 105 };
    QTest::newRow("Vurizazud") << 6 << false << 258 << quint16(2) << 13.0f << W { 13 };
    // This row's map is read through input registers, not holding registers.
    QTest::newRow("Vazozuvazovazo") << 7 << true << 1 << quint16(2) << 10.7f << W { 107 };
    QTest::newRow("RiVade") << 9 << false << 47 << quint16(709) << 379.0f << W { 379 };
    QTest::newRow("ZozozudIrozor") << 10 << false << 9 << quint16(2) << 10.9f << W { 109 };
    // This map scales by hundredths: 12.34 becomes 1234.
    QTest::newRow("Dno") << 11 << false << 257 << quint16(10008) << 12.34f << W { 1234 };
}

// Each map serves the controller's values with its scaling, and accepts a
// write to its first writable parameter register, which reaches the
// controller as a SCADA write; one company's map refuses every write.
void TstScadaWithCore::everyMapServesItsRegisters()
{
    QFETCH(int, protocol);
    QFETCH(bool, input);
    QFETCH(int, address);
    QFETCH(quint16, id);
    QFETCH(float, value);
    QFETCH(QVector<quint16>, words);

    QVERIFY(m_core->ok(QStringLiteral("set %1 %2").arg(id).arg(double(value))));
    QVERIFY(selectProtocol(protocol));
    // A connection made before the map was replaced is closed with the old
    // map: each attempt connects anew.
    auto readWords = [&] {
        LibModbusMaster master(m_port);
        QVector<quint16> read(words.size());
        const int rc = input ? modbus_read_input_registers(master.ctx, address, read.size(), read.data())
                             : modbus_read_registers(master.ctx, address, read.size(), read.data());
        return rc == read.size() ? read : QVector<quint16>();
    };
    // Retries the read until it matches, because the panel replaces its map some time after 578
    // changes; a failed read returns an empty vector, which never matches.
    QTRY_COMPARE_WITH_TIMEOUT(readWords(), words, 10000);
    auto master = connectMaster();

    // The first writable 16-bit number register with a parameter behind it
    // that is a setting, not a command, written with the value it holds.
    StoreFixture store;
    // A local copy of the same map is built only to find the register to write; it is not the
    // panel's own instance.
    std::unique_ptr<Scada> map(createScadaMap(protocol, store.params.get(), nullptr));
    map->buildTable();
    int row = map->firstRegisterRow();
    // Skips rows until it finds one with operation 2, a parameter id, a range with min < max, a
    // 2-byte type and a type other than TypeBits16.
    while (row < map->count()
           && !(map->row(row).operation == 2 && map->row(row).id > 0 && map->row(row).min < map->row(row).max
                && Scada::sizeDataFromTypeData(map->row(row).typeData) == 2
                && map->row(row).typeData != Scada::TypeBits16))
        ++row;
    QVERIFY(row < map->count());
    const ScadaParameter &target = map->row(row);
    // Table addresses of map 4 carry a 30000 offset that is absent on the wire: 30005 is sent as
    // 5.
    const int wireAddress = protocol == 4 ? target.address - 30000 : target.address;
    uint16_t held = 0;
    QCOMPARE(modbus_read_registers(master->ctx, wireAddress, 1, &held), 1);
    // Writes back the held value when it is within [min, max], and min otherwise, so the write is
    // accepted and the setting changes as little as possible.
    const quint16 written = held >= target.min && held <= target.max ? held : quint16(target.min);
    if (protocol == 10) {
        QCOMPARE(modbus_write_register(master->ctx, wireAddress, written), -1);
        // libmodbus reports a Modbus exception in errno as MODBUS_ENOBASE plus the exception code.
        QCOMPARE(errno, int(MODBUS_ENOBASE + MODBUS_EXCEPTION_SLAVE_OR_SERVER_FAILURE));
        return;
    }
    QCOMPARE(modbus_write_register(master->ctx, wireAddress, written), 1);
    QTRY_VERIFY_WITH_TIMEOUT(
        m_core->command("lastwrite").last().startsWith(QStringLiteral("OK %1 ").arg(target.id)), 5000);
    // A trailing 3 in the lastwrite reply is what a write that came through SCADA shows.
    QVERIFY(m_core->command("lastwrite").last().endsWith(" 3"));
}

void TstScadaWithCore::velmoraControlRegisters()
{
    QVERIFY(serveVelmora());
    auto master = connectMaster();
    QVERIFY(master->connected);
    // Retried because the map may not be serving yet; register 11 is in tenths, so 455 sets
    // parameter 10002 to 45.5.
    QTRY_VERIFY_WITH_TIMEOUT(modbus_write_register(master->ctx, 11, 455) == 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(simulatorValue(10002), 45.5f, 5000);

    // The PWM frequency by its index in the protocol's list.
    QCOMPARE(modbus_write_register(master->ctx, 189, 5), 1);
    // Index 5 of the list maps to 3500, while index 15 lies outside the list and is refused as a
    // server failure.
    QTRY_COMPARE_WITH_TIMEOUT(simulatorValue(10228), 3500.0f, 5000);
    QCOMPARE(modbus_write_register(master->ctx, 189, 15), -1);
    QCOMPARE(errno, int(MODBUS_ENOBASE + MODBUS_EXCEPTION_SLAVE_OR_SERVER_FAILURE));

    // Coil 0 starts and stops the motor.
    QCOMPARE(modbus_write_bit(master->ctx, 0, 1), 1);
    QTRY_VERIFY_WITH_TIMEOUT(simulatorValue(13) != 0.0f, 10000);
    QCOMPARE(modbus_write_bit(master->ctx, 0, 0), 1);
    // The value may take a while to fall back to 0, so this wait allows up to 30 s.
    QTRY_COMPARE_WITH_TIMEOUT(simulatorValue(13), 0.0f, 30000);
}

// The master's log transfer: prepare, wait for the block count, read the
// archive by bytes (0x42) and by byte-swapped file records (0x14), end.
void TstScadaWithCore::logTransferReadsTheArchive()
{
    QVERIFY(serveVelmora());
    const QString archivePath = m_dir.filePath("archive");
    // The simulator writes its archive to this file so the bytes served over Modbus can be
    // compared with it.
    const QStringList saved = m_core->command("archive " + archivePath);
    QVERIFY2(saved.last().startsWith("OK"), qPrintable(saved.join('\n')));
    QFile archiveFile(archivePath);
    QVERIFY(archiveFile.open(QIODevice::ReadOnly));
    const QByteArray archive = archiveFile.readAll();
    QVERIFY(archive.size() > 1000);

    RawMaster master(m_port);
    QVERIFY(master.waitConnected());
    // Function 0x41 with word 0x0001 starts the transfer, and the reply echoes the request.
    QCOMPARE(master.request(QByteArray("\x41\x00\x01", 3)), QByteArray("\x41\x00\x01", 3));
    int blocks = 0;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QByteArray info = master.request(QByteArray("\x2B\x0E\x03\x00", 4));
            blocks = quint8(info.at(info.size() - 2)) | quint8(info.at(info.size() - 1)) << 8;
            return info.size() > 4 && info.at(info.size() - 4) == char(0x84) && blocks != 0;
        }(),
        10000);
    // Blocks hold 242 bytes and the count is always one more than size / 242; for example, 5000
    // bytes gives 20 + 1 = 21.
    QCOMPARE(blocks, archive.size() / 242 + 1);

    QByteArray byBytes;
    while (byBytes.size() < archive.size()) {
        // A request is 0x42, a 4-byte big-endian offset and a 2-byte count of at most 200; at
        // offset 400 the offset bytes are 00 00 01 90. The answer has 2 header bytes before the
        // data.
        const int count = qMin(200, archive.size() - byBytes.size());
        QByteArray request("\x42", 1);
        for (int shift : { 24, 16, 8, 0 })
            request.append(char(byBytes.size() >> shift));
        request.append('\0').append(char(count));
        const QByteArray answer = master.request(request);
        QVERIFY2(answer.size() == 2 + count, answer.toHex().constData());
        byBytes += answer.mid(2);
    }
    QCOMPARE(byBytes, archive);

    QByteArray byRecords;
    // Reads file record function 0x14 with byte count 7, reference type 6, a big-endian file
    // number, record 0 and length 0x79 = 121 words = 242 bytes. The answer has 4 header bytes, and
    // the bytes of each word are swapped back.
    for (int file = 0; file * 242 < archive.size(); ++file) {
        const QByteArray request("\x14\x07\x06", 3);
        const QByteArray reference
            = QByteArray(1, char(file >> 8)) + char(file) + QByteArray("\x00\x00\x00\x79", 4);
        const QByteArray answer = master.request(request + reference);
        QVERIFY2(answer.size() == 4 + 242, answer.left(8).toHex().constData());
        for (int i = 4; i < answer.size(); i += 2)
            byRecords.append(answer.at(i + 1)).append(answer.at(i));
    }
    // The last file is padded to 242 bytes, so only the archive's own length is compared.
    QCOMPARE(byRecords.left(archive.size()), archive);

    // Word 0x0002 ends the transfer, and the reply is the bare function code; parameter 1183 then
    // has to return to 0.
    QCOMPARE(master.request(QByteArray("\x41\x00\x02", 3)), QByteArray("\x41", 1));
    QTRY_COMPARE_WITH_TIMEOUT(simulatorValue(1183), 0.0f, 5000);
}

// Function 0x15 hands software to the controller as file blocks.
void TstScadaWithCore::softwareBlocksReachTheController()
{
    QVERIFY(serveVelmora());
    RawMaster master(m_port);
    QVERIFY(master.waitConnected());
    QByteArray data;
    for (int i = 0; i < 2 * 100; ++i)
        data.append(char(i * 7));
    QByteArray request("\x15", 1);
    // Write file record 0x15 carries a byte count of 207, reference type 6, file 3, record 9 and a
    // length of 100 words, followed by 200 data bytes; the request is echoed back.
    request.append(char(7 + 2 * 100)).append("\x06\x00\x03\x00\x09\x00\x64", 7).append(data);
    QCOMPARE(master.request(request), request);

    const QString path = m_dir.filePath("software");
    QVERIFY(m_core->ok("scadasw " + path));
    QFile blocks(path);
    QVERIFY(blocks.open(QIODevice::ReadOnly));
    // The controller receives two 100-byte blocks, each after 6 bytes holding file 3, block index
    // 0 or 1, and length 100 as little-endian words.
    QCOMPARE(blocks.readAll(),
             QByteArray("\x03\x00\x00\x00\x64\x00", 6) + data.left(100)
                 + QByteArray("\x03\x00\x01\x00\x64\x00", 6) + data.mid(100));
}

void TstScadaWithCore::protocolOffClosesThePort()
{
    QVERIFY(serveVelmora());
    QVERIFY(selectProtocol(0));
    // With protocol 0 the panel stops listening; each try uses a new temporary master until a
    // connection fails.
    QTRY_VERIFY_WITH_TIMEOUT(!LibModbusMaster(m_port).connected, 10000);
}

QTEST_GUILESS_MAIN(TstScadaWithCore)
#include "tst_scadawithcore.moc"

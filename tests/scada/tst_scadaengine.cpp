/*
 * Drives the Scada register map engine through ScadaFixture with the small TestMap table below.
 * Parameter values are reported into the store, wire requests are read or written through the map,
 * and the parameter writes the map queues are taken back and compared. Register and coil addresses
 * reach the map one higher than on the wire. Several tests cover the link to the controller:
 * answers arriving from another thread while the engine waits, busy answers (ETIMEDOUT, exception
 * 6) when the write queue is full or the link is lost, and waits that end after 5 s without an
 * answer.
 */
#include "scadafixture.h"

#include <QtTest>
#include <thread>

namespace {

// A small map with one register of every kind the engine treats apart.
// clang-format off
const ScadaRow testTable[] = {
    { 64, 593, 7, 2, 0, 0, 1, 1, 1 },          // coil entry
    { 0, -1, 4, 1, 0, 0, 1, 0, 0 },            // reserved
    { 1, 580, 4, 2, 0, 0, 1, 1, 247 },         // address, writable
    { 2, 6, 4, 1, 9, 0, 0.1f, 0, 1000 },       // motor current, read-only
    { 3, 10002, 4, 2, 7, 0, 0.1f, 0, 3000 },   // set-point frequency
    { 4, 10013, 5, 1, 10, 1, 0.001f, 0, 65535 }, // active power in kW, two registers
    { 6, 20, 3, 2, 19, 0, 1, -100000, 100000 }, // signed 32-bit, two registers
    { 8, 0, 13, 2, 0, 0, 1, 0, 4294967295.0f }, // computed pattern, two registers
    { 10, 0, 12, 1, 0, 0, 1, 0, 65535 },       // computed 16-bit pattern
    { 11, 21, 6, 2, 19, 1, 1, -100, 300 },     // float in °F
    { 13, 22, 16, 2, 0, 0, 1, 0, 10 },         // no register data
};
// clang-format on

class TestMap : public Scada
{
public:
    using Scada::Scada;

    // Each accepted new value goes straight to storeParameter.
    int setNewValue(ScadaParameter *row) override { return storeParameter(row); }

protected:
    void initParameters() override { loadTable(testTable); }
    void calcParams() override
    {
        setPattern(8, 0x7F800001); // a signalling NaN must survive as it is
        // Only the low 16 bits, 0x1234, fit the one-register row at address 10.
        setPattern(10, 0xABCD1234);
    }
};

using Fixture = ScadaFixture<TestMap>;

} // namespace

class TstEngine : public QObject
{
    Q_OBJECT

private slots:
    void lookupFindsRegistersAndCoils();
    void readEncodesEveryType_data();
    void readEncodesEveryType();
    void readOfHalfA32BitValueFails();
    void writeScalesAndConverts_data();
    void writeScalesAndConverts();
    void refusedWritesChangeNothing_data();
    void refusedWritesChangeNothing();
    void busyModeAnswersBusy();
    void fullWriteQueueAnswersBusy();
    void coilsStartAndStop_data();
    void coilsStartAndStop();
    void identificationBlocks();
    void logBlockCountFollowsLogState();
    void fileRecordSwapsBytesOfTheAnswer();
    void fileRecordBeyondTheLogFails();
    void softwareBlocksSplitAbove80Words();
    void lostLinkAnswersBusyAtOnce();
    void startOnALostLinkIsBusyAndStopGoesOut();
};

void TstEngine::lookupFindsRegistersAndCoils()
{
    Fixture f;
    // Row 0 is the coil entry, so register rows begin at row 1.
    QCOMPARE(f.map->firstRegisterRow(), 1);
    // Lookup takes the address plus one: 1 finds the row at address 0, and 14 the row at 13. Coil
    // 65 finds the coil row at 64, and 0 finds nothing.
    QCOMPARE(f.map->getIndexAtAddress(1, 0), 1);
    QCOMPARE(f.map->getIndexAtAddress(14, 0), 10);
    QCOMPARE(f.map->getIndexAtAddress(65, Scada::TypeCoil), 0);
    QCOMPARE(f.map->getIndexAtAddress(0, 0), -1);
    QCOMPARE(f.map->getIndexAtAddress(6, 0), -1); // second half of a 32-bit value
    // An unknown row index gives a spare parameter with id -1, which can be dereferenced.
    QCOMPARE(f.map->parameter(999)->id, qint16(-1)); // the spare sink
}

void TstEngine::readEncodesEveryType_data()
{
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("count");
    QTest::addColumn<QVector<quint16>>("words");

    QTest::newRow("reserved") << quint16(0) << quint16(1) << QVector<quint16> { 0 };
    // 12.34 / 0.1 = 123.4, sent as 123.
    QTest::newRow("coefficient 0.1") << quint16(2) << quint16(1) << QVector<quint16> { 123 };
    // 123456 = 0x0001E240, high word first.
    QTest::newRow("kW, high word first") << quint16(4) << quint16(2) << QVector<quint16> { 0x0001, 0xE240 };
    // -5 as a 32-bit two's complement value is 0xFFFFFFFB.
    QTest::newRow("negative 32-bit") << quint16(6) << quint16(2) << QVector<quint16> { 0xFFFF, 0xFFFB };
    // The stored pattern goes out bit for bit.
    QTest::newRow("32-bit pattern") << quint16(8) << quint16(2) << QVector<quint16> { 0x7F80, 0x0001 };
    // Only the low word of 0xABCD1234 fits.
    QTest::newRow("16-bit pattern") << quint16(10) << quint16(1) << QVector<quint16> { 0x1234 };
    // 40 becomes 40 × 9/5 + 32 = 104, sent as the float 0x42D00000.
    QTest::newRow("float in °F") << quint16(11) << quint16(2) << QVector<quint16> { 0x42D0, 0x0000 }; // 104
    // One read crosses four rows: reserved 0, 17, 123 and 50 / 0.1 = 500.
    QTest::newRow("run across rows") << quint16(0) << quint16(4) << QVector<quint16> { 0, 17, 123, 500 };
}

void TstEngine::readEncodesEveryType()
{
    QFETCH(quint16, address);
    QFETCH(quint16, count);
    QFETCH(QVector<quint16>, words);

    Fixture f;
    f.store.report(580, 17);
    f.store.report(6, 12.34f);
    f.store.report(10002, 50);
    f.store.report(10013, 123456);
    f.store.report(20, -5);
    f.store.report(21, 40);
    f.map->calcParamsStart();

    // error starts as MB_EIO, so the check below proves the read set it.
    eMBErrorCode error = MB_EIO;
    QCOMPARE(f.read(address, count, &error), words);
    QCOMPARE(error, MB_ENOERR);
}

void TstEngine::readOfHalfA32BitValueFails()
{
    Fixture f;
    eMBErrorCode error = MB_ENOERR;
    // Reading either register of the 32-bit pair alone is refused as ENOREG.
    f.read(4, 1, &error);
    QCOMPARE(error, MB_ENOREG);
    f.read(5, 1, &error);
    QCOMPARE(error, MB_ENOREG);
    // The no-data row at 13 exists, but it is refused with EINVAL rather than ENOREG.
    f.read(13, 1, &error);
    QCOMPARE(error, MB_EINVAL);
}

void TstEngine::writeScalesAndConverts_data()
{
    QTest::addColumn<quint16>("address");
    QTest::addColumn<QVector<quint16>>("words");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("stored");

    // 1234 × 0.1 = 123.4 goes to parameter 10002.
    QTest::newRow("coefficient 0.1") << quint16(3) << QVector<quint16> { 1234 } << quint16(10002) << 123.4f;
    QTest::newRow("signed 32-bit") << quint16(6) << QVector<quint16> { 0xFFFF, 0xFFFB } << quint16(20)
                                   << -5.0f;
    // 0x43540000 is 212.0 °F, stored as (212 − 32) × 5/9 = 100.
    QTest::newRow("float from °F") << quint16(11) << QVector<quint16> { 0x4354, 0x0000 } << quint16(21)
                                   << 100.0f;
}

void TstEngine::writeScalesAndConverts()
{
    QFETCH(quint16, address);
    QFETCH(QVector<quint16>, words);
    QFETCH(quint16, id);
    QFETCH(float, stored);

    Fixture f;
    QCOMPARE(f.write(address, words), MB_ENOERR);
    const auto writes = f.takeWrites();
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.first().first, id);
    // Scaled floats are compared within 0.01.
    QVERIFY(qAbs(writes.first().second - stored) < 0.01f);
}

void TstEngine::refusedWritesChangeNothing_data()
{
    QTest::addColumn<quint16>("address");
    QTest::addColumn<QVector<quint16>>("words");
    QTest::addColumn<int>("error");

    QTest::newRow("reserved") << quint16(0) << QVector<quint16> { 1 } << int(MB_EINVAL);
    QTest::newRow("read-only") << quint16(2) << QVector<quint16> { 1 } << int(MB_EINVAL);
    // The address row accepts 1 to 247, so 0 is below its range.
    QTest::newRow("below range") << quint16(1) << QVector<quint16> { 0 } << int(MB_EINVAL);
    // Raw 3001 is above the row's limit of 3000.
    QTest::newRow("above range") << quint16(3) << QVector<quint16> { 3001 } << int(MB_EINVAL);
    QTest::newRow("half a 32-bit value") << quint16(6) << QVector<quint16> { 0 } << int(MB_ENOREG);
    QTest::newRow("no such register") << quint16(12) << QVector<quint16> { 0 } << int(MB_ENOREG);
    QTest::newRow("no register data") << quint16(13) << QVector<quint16> { 0 } << int(MB_EINVAL);
    QTest::newRow("computed, refused by the map")
        << quint16(8) << QVector<quint16> { 0, 1 } << int(MB_EINVAL);
    // Writing 5 to address 1 would be valid, but the run goes on into read-only address 2. The
    // whole write is therefore refused, and register 1 still reads 17.
    QTest::newRow("valid register before a read-only one")
        << quint16(1) << QVector<quint16> { 5, 1 } << int(MB_EINVAL);
}

void TstEngine::refusedWritesChangeNothing()
{
    QFETCH(quint16, address);
    QFETCH(QVector<quint16>, words);
    QFETCH(int, error);

    Fixture f;
    // The reported 17 is read back after each refusal to show the register kept its value.
    f.report(580, 17);
    QCOMPARE(int(f.write(address, words)), error);
    QVERIFY(f.takeWrites().isEmpty());
    QCOMPARE(f.read(1, 1), QVector<quint16> { 17 });
}

void TstEngine::busyModeAnswersBusy()
{
    Fixture f;
    QVector<quint8> request { 0x61, 0x00, 0x01 }; // address low byte and count still in the frame
    // Register 354 does not exist until parameter 757 reports 3; after that it is answered busy.
    QCOMPARE(f.map->readReg(request.data(), 354, 1), MB_ENOREG);
    f.report(757, 3);
    QCOMPARE(f.map->readReg(request.data(), 354, 1), MB_ETIMEDOUT);
    quint8 on = 1;
    // A coil write to 43606 is accepted in this mode but queues no parameter write.
    QCOMPARE(f.map->finishRequest(f.map->writeCoils(&on, 43606, 1)), MB_ENOERR);
    QVERIFY(f.takeWrites().isEmpty());
}

void TstEngine::fullWriteQueueAnswersBusy()
{
    Fixture f;
    ParamWriteQueue &queue = f.store.params->writeQueue();
    // Fills the queue to its capacity with dummy writes.
    while (queue.size() < ParamWriteQueue::capacity)
        queue.push(ParamWrite { 1, 0, 1 });

    // Busy (answered as exception 6), nothing queued; accepted again once
    // the link has taken a frame.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("write queue is full"));
    QCOMPARE(f.write(3, { 1234 }), MB_ETIMEDOUT);
    quint8 on = 1;
    // A coil start is refused the same way, and the queue counts both refusals.
    QCOMPARE(f.map->finishRequest(f.map->writeCoils(&on, 1, 1)), MB_ETIMEDOUT);
    QVERIFY(f.takeWrites().isEmpty());
    QCOMPARE(queue.refusedCount(), 2u);

    ParamWrite frame[35];
    // Taking 35 entries frees room, so the same register write is then accepted and queued.
    queue.take(frame, 35);
    QCOMPARE(f.write(3, { 1234 }), MB_ENOERR);
    QCOMPARE(f.takeWrites().size(), 1);
}

void TstEngine::coilsStartAndStop_data()
{
    QTest::addColumn<quint16>("coil");
    QTest::addColumn<quint8>("value");
    QTest::addColumn<quint16>("count");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("written");

    // On 1, coils 0 and 64 start (parameter 593); on 0 they stop (592), and 513 also stops on 0.
    // Coil 65 stops on 1 and does nothing on 0. Any other coil, or more than one coil, is ENOREG.
    // The value written is always 1.0.
    QTest::newRow("0 on starts") << quint16(0) << quint8(1) << quint16(1) << int(MB_ENOERR) << 593;
    QTest::newRow("0 off stops") << quint16(0) << quint8(0) << quint16(1) << int(MB_ENOERR) << 592;
    QTest::newRow("64 on starts") << quint16(64) << quint8(1) << quint16(1) << int(MB_ENOERR) << 593;
    QTest::newRow("513 off stops") << quint16(513) << quint8(0) << quint16(1) << int(MB_ENOERR) << 592;
    QTest::newRow("65 on stops") << quint16(65) << quint8(1) << quint16(1) << int(MB_ENOERR) << 592;
    QTest::newRow("65 off does nothing") << quint16(65) << quint8(0) << quint16(1) << int(MB_ENOERR) << 0;
    QTest::newRow("two coils") << quint16(64) << quint8(1) << quint16(2) << int(MB_ENOREG) << 0;
    QTest::newRow("other coil") << quint16(66) << quint8(1) << quint16(1) << int(MB_ENOREG) << 0;
}

void TstEngine::coilsStartAndStop()
{
    QFETCH(quint16, coil);
    QFETCH(quint8, value);
    QFETCH(quint16, count);
    QFETCH(int, error);
    QFETCH(int, written);

    Fixture f;
    // coil + 1 is the address the map receives for that wire coil.
    QCOMPARE(int(f.map->finishRequest(f.map->writeCoils(&value, quint16(coil + 1), count))), error);
    const auto writes = f.takeWrites();
    QCOMPARE(writes.size(), written ? 1 : 0);
    if (written) {
        QCOMPARE(int(writes.first().first), written);
        QCOMPARE(writes.first().second, 1.0f);
    }
}

void TstEngine::identificationBlocks()
{
    Fixture f;
    f.store.report(541, 3.39f);
    f.store.report(1104, 77);
    f.store.reportWord(546, 1767225600); // 2026-01-01

    auto block = [&f](quint16 code, eMBErrorCode *error) {
        QByteArray buffer(256, '\0');
        // length starts at 1, and readInfo adds the bytes it writes. left(length - 1) therefore
        // keeps just the object data written into the buffer.
        quint16 length = 1;
        *error = f.map->finishRequest(
            f.map->readInfo(reinterpret_cast<quint8 *>(buffer.data()), quint16(code + 1), &length));
        return buffer.left(length - 1);
    };
    eMBErrorCode error;
    // The two blocks are compared byte for byte. A third code and code 0 are refused with EINVAL.
    QCOMPARE(block(0x0E01, &error),
             QByteArray("\x0E\x01\x01\x00\x00\x03\x00\x07VELMORA\x01\x04-05 \x02\x02V3", 25));
    QCOMPARE(block(0x0E04, &error), QByteArray("\x0E\x04\x01\x00\x00\x01\x02\x15v3.39.0.77 01.01.2026", 29));
    QCOMPARE(error, MB_ENOERR);
    block(0x0E02, &error);
    QCOMPARE(error, MB_EINVAL);
    block(0, &error);
    QCOMPARE(error, MB_EINVAL);
}

void TstEngine::logBlockCountFollowsLogState()
{
    Fixture f;
    // The last object of the block is expected as 0x84 with length 2, followed by a little-endian
    // 16-bit block count. -1 means that object is missing.
    auto blocks = [&f] {
        QByteArray buffer(256, '\0');
        quint16 length = 1;
        f.map->finishRequest(f.map->readInfo(reinterpret_cast<quint8 *>(buffer.data()), 0x0E04, &length));
        // length - 1 - 4 starts four bytes before the end of the written data.
        const QByteArray object = buffer.mid(length - 1 - 4);
        return object.startsWith("\x84\x02") ? quint8(object.at(2)) | quint8(object.at(3)) << 8 : -1;
    };

    // State 2 with 2420 reports 11 blocks and queues no writes.
    f.store.report(1182, 2);
    f.store.report(1183, 2420);
    QCOMPARE(blocks(), 11);
    QVERIFY(f.takeWrites().isEmpty());

    // State 1 reports no blocks.
    f.store.report(1182, 1);
    QCOMPARE(blocks(), 0);
    QVERIFY(f.takeWrites().isEmpty());

    // State 0 also reports no blocks, but queues two writes: 3 to parameter 1181 and 0 to 1183.
    f.store.report(1182, 0);
    QCOMPARE(blocks(), 0);
    const auto writes = f.takeWrites();
    QCOMPARE(writes.size(), 2);
    QCOMPARE(writes.at(0), qMakePair(quint16(1181), 3.0f));
    QCOMPARE(writes.at(1), qMakePair(quint16(1183), 0.0f));
}

void TstEngine::fileRecordSwapsBytesOfTheAnswer()
{
    Fixture f;
    f.store.report(1183, 2420);
    QSignalSpy requests(f.map.get(), &Scada::signalScadaRequestCompressLogRN);
    // The link answers from its own thread while the engine waits.
    QByteArray header = Scada::logDescriptor(242, 4);
    // The thread answers after 30 ms, while readFileRecord is still blocked waiting in this
    // thread.
    std::thread link([&f, header] {
        QThread::msleep(30);
        f.map->slotScadaResiveCompressLogRN(header, QByteArray("\x01\x02\x03\x04", 4));
    });
    QByteArray buffer(4, '\0');
    const eMBErrorCode error = f.map->readFileRecord(reinterpret_cast<quint8 *>(buffer.data()), 242, 4);
    link.join();
    QCOMPARE(error, MB_ENOERR);
    // Each byte pair of the answer is swapped: 01 02 03 04 becomes 02 01 04 03.
    QCOMPARE(buffer, QByteArray("\x02\x01\x04\x03", 4));
    QCOMPARE(requests.size(), 1);
    // The one request sent carries logDescriptor(242, 4), the same descriptor the answer came
    // with.
    QCOMPARE(requests.first().first().toByteArray(), header);
}

void TstEngine::fileRecordBeyondTheLogFails()
{
    Fixture f;
    // The log holds 100, so address 101 is refused at once and no request goes out.
    f.store.report(1183, 100);
    QSignalSpy requests(f.map.get(), &Scada::signalScadaRequestCompressLogRN);
    QByteArray buffer(4, '\0');
    QCOMPARE(f.map->readFileRecord(reinterpret_cast<quint8 *>(buffer.data()), 101, 4), MB_EINVAL);
    QCOMPARE(requests.size(), 0);
    // Unanswered: refused after the 5 s wait.
    QCOMPARE(f.map->readFileRecord(reinterpret_cast<quint8 *>(buffer.data()), 0, 4), MB_EINVAL);
    QCOMPARE(requests.size(), 1);
}

void TstEngine::softwareBlocksSplitAbove80Words()
{
    Fixture f;
    QSignalSpy blocks(f.map.get(), &Scada::signalSoftwareWrite);
    QByteArray data;
    // 2 × 81 = 162 bytes, which is 81 words.
    for (int i = 0; i < 2 * 81; ++i)
        data.append(char(i));
    auto *bytes = reinterpret_cast<quint8 *>(data.data());

    // Without a controller the queue never drains: refused after 5 s.
    QCOMPARE(f.map->slotSoftwareWrite(7, 9, 81, bytes), MB_EINVAL);
    // The 162 bytes go out as two blocks of 80 and 82 bytes. The headers carry 0x50 and 0x52, and
    // 00 then 01 in the field after 07.
    QCOMPARE(blocks.size(), 2);
    QCOMPARE(blocks.at(0).first().toByteArray(), QByteArray("\x07\x00\x00\x00\x50\x00", 6) + data.left(80));
    QCOMPARE(blocks.at(1).first().toByteArray(), QByteArray("\x07\x00\x01\x00\x52\x00", 6) + data.mid(80));
}

// Neither request asks the controller, so neither waits for it.
void TstEngine::lostLinkAnswersBusyAtOnce()
{
    Fixture f;
    f.store.report(1183, 2420);
    QSignalSpy logRequests(f.map.get(), &Scada::signalScadaRequestCompressLogRN);
    QSignalSpy blocks(f.map.get(), &Scada::signalSoftwareWrite);
    // Marks the controller link as lost.
    f.map->slotConnectCore(false);
    QByteArray buffer(4, '\0');
    // Both calls return ETIMEDOUT at once, and no signal is emitted.
    QCOMPARE(f.map->readFileRecord(reinterpret_cast<quint8 *>(buffer.data()), 242, 4), MB_ETIMEDOUT);
    QCOMPARE(f.map->slotSoftwareWrite(7, 9, 2, reinterpret_cast<quint8 *>(buffer.data())), MB_ETIMEDOUT);
    QCOMPARE(logRequests.size(), 0);
    QCOMPARE(blocks.size(), 0);

    // With the link back, a file record is requested once and answered normally.
    f.map->slotConnectCore(true);
    const QByteArray header = Scada::logDescriptor(242, 4);
    std::thread link([&f, header] {
        QThread::msleep(30);
        f.map->slotScadaResiveCompressLogRN(header, QByteArray(4, '\1'));
    });
    QCOMPARE(f.map->readFileRecord(reinterpret_cast<quint8 *>(buffer.data()), 242, 4), MB_ENOERR);
    link.join();
    QCOMPARE(logRequests.size(), 1);
}

// Coil 1: 1 starts, 0 stops.
void TstEngine::startOnALostLinkIsBusyAndStopGoesOut()
{
    Fixture f;
    f.map->slotConnectCore(false);
    quint8 on = 0x01;
    quint8 off = 0x00;
    // With the link lost, a start is answered busy and queues nothing.
    QCOMPARE(f.map->finishRequest(f.map->writeCoils(&on, 1, 1)), MB_ETIMEDOUT);
    QVERIFY(f.takeWrites().isEmpty());
    // A stop still goes out, as parameter 592 with value 1.
    QCOMPARE(f.map->finishRequest(f.map->writeCoils(&off, 1, 1)), MB_ENOERR);
    QCOMPARE(f.takeWrites(), (QVector<QPair<quint16, float>> { { 592, 1.0f } }));

    f.map->slotConnectCore(true);
    // Once the link is back, the start goes out as parameter 593.
    QCOMPARE(f.map->finishRequest(f.map->writeCoils(&on, 1, 1)), MB_ENOERR);
    QCOMPARE(f.takeWrites(), (QVector<QPair<quint16, float>> { { 593, 1.0f } }));
}

QTEST_GUILESS_MAIN(TstEngine)
#include "tst_scadaengine.moc"

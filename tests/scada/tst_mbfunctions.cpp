/*
 * Drives the Modbus TCP slave stack over loopback with hand-built request PDUs, then checks the
 * bytes answered and the calls the test register bank received. init() gives each test a fresh
 * ModbusTestSlave, which must start before any master connects, and cleanup() stops and drops it.
 * Each row of functionCodes_data gives a protocol type, a request, the expected answer and the
 * expected bank calls. functionCodes sends the request through libmodbus when libmodbus can frame
 * the answer, and through the raw master otherwise. The other tests cover how bank errors map to
 * exceptions, PDU size limits, a missing bank, and the order of enable, disable, close and reopen.
 */
#include "libmodbusmaster.h"
#include "mb.h"
#include "modbustestslave.h"
#include "platformconfig.h"
#include "rawmaster.h"

#include <QtTest>

// The stack's function table, handlers, callbacks and lifecycle over
// loopback. Requests go out through libmodbus, sent byte for byte as given;
// answers that libmodbus cannot frame (this system's own functions) are
// read by a raw master that frames them by their MBAP length.
class TstMbFunctions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void functionCodes_data();
    void functionCodes();
    void bankErrorsMapToExceptions_data();
    void bankErrorsMapToExceptions();
    void bankOverrunningThePduIsRefused();
    void withoutABankRequestsFail();

    void lifecycle();
    void disabledStackAnswersNothing();
    void openFailuresArePortErrors();
    void listensOnTheConfiguredPort();

private:
    // Recreated for every test function. openFailuresArePortErrors destroys it mid-test and builds
    // a new one, so cleanup() always finds a slave to stop.
    std::unique_ptr<ModbusTestSlave> m_slave;
};

namespace {

// Turns the spaced hex strings of the tables into bytes. fromHex skips the spaces, so "03 0010
// 0002" gives the five bytes 03 00 10 00 02.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Builds big-endian 16-bit words first, first+1, and so on, as they appear on the wire;
// registerValues(1, 2) gives 00 01 00 02. This matches the test bank, where register n holds n.
QByteArray registerValues(int first, int count)
{
    QByteArray bytes;
    for (int value = first; value < first + count; ++value)
        bytes.append(char(value >> 8)).append(char(value));
    return bytes;
}

// One byte per value, keeping only the low eight bits; byteRamp(1, 3) gives 01 02 03. The log and
// file-record rows expect this pattern from the bank.
QByteArray byteRamp(int first, int count)
{
    QByteArray bytes;
    for (int value = first; value < first + count; ++value)
        bytes.append(char(value));
    return bytes;
}

} // namespace

void TstMbFunctions::init()
{
    m_slave = std::make_unique<ModbusTestSlave>();
    // QVERIFY returns from init() on failure, so a slave that cannot listen fails the test before
    // anything is sent.
    QVERIFY(m_slave->start());
}

void TstMbFunctions::cleanup()
{
    m_slave->stop();
    m_slave.reset();
}

// An exception answer is the function code | 0x80 followed by the exception: 01 for an unknown
// function, 02 for a refused address, 03 for a bad count, length or value. A request whose length
// does not match its function is refused with 03 before the bank is asked, so those rows expect no
// calls.
void TstMbFunctions::functionCodes_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("calls");

    // Register n of the test bank holds n; the bank sees wire address + 1.
    QTest::newRow("01 read coils is refused") << 0 << hex("01 0000 0008") << hex("81 02") << QStringList();
    // 0x07cf = 1999 coils still passes the count check and fails only on the refused address (02).
    // Counts 0 and 2000 fail the count check first (03).
    QTest::newRow("01 count 1999 passes the checks")
        << 0 << hex("01 0000 07cf") << hex("81 02") << QStringList();
    QTest::newRow("01 count 0") << 0 << hex("01 0000 0000") << hex("81 03") << QStringList();
    QTest::newRow("01 count 2000") << 0 << hex("01 0000 07d0") << hex("81 03") << QStringList();
    QTest::newRow("01 length 6") << 0 << hex("01 0000 0008 00") << hex("81 03") << QStringList();

    // Discrete inputs are answered as zeros without asking the bank. 10 inputs need ceil(10/8) = 2
    // bytes, and 1999 inputs need ceil(1999/8) = 250 = 0xfa bytes.
    QTest::newRow("02 inputs read 0") << 0 << hex("02 0000 000a") << hex("02 02 0000") << QStringList();
    QTest::newRow("02 count 1999") << 0 << hex("02 0000 07cf") << hex("02 fa") + QByteArray(250, '\0')
                                   << QStringList();
    QTest::newRow("02 count 0") << 0 << hex("02 0000 0000") << hex("82 03") << QStringList();
    QTest::newRow("02 count 2000") << 0 << hex("02 0000 07d0") << hex("82 03") << QStringList();
    QTest::newRow("02 length 4") << 0 << hex("02 0000 00") << hex("82 03") << QStringList();

    // Address 0x0010 = 16 reaches the bank as 17, and registers 17 and 18 hold 0x0011 and 0x0012.
    QTest::newRow("03 two registers")
        << 0 << hex("03 0010 0002") << hex("03 04 0011 0012") << QStringList { "readReg(17,2)" };
    // These rows expect function 03 to serve count 0x0101 as one register and to refuse 0x0100.
    // Function 04 refuses 0x0101 further down.
    QTest::newRow("03 count 0x0101 is 1")
        << 0 << hex("03 0010 0101") << hex("03 02 0011") << QStringList { "readReg(17,1)" };
    QTest::newRow("03 count 0x0100 is 0") << 0 << hex("03 0010 0100") << hex("83 03") << QStringList();
    // 125 registers is the largest read: 0xfa = 250 data bytes. Count 126 is refused.
    QTest::newRow("03 count 125") << 0 << hex("03 0000 007d") << hex("03 fa") + registerValues(1, 125)
                                  << QStringList { "readReg(1,125)" };
    QTest::newRow("03 count 126") << 0 << hex("03 0000 007e") << hex("83 03") << QStringList();
    // A read with bytes past its count is refused, unlike function 10 further down.
    QTest::newRow("03 trailing bytes in the length")
        << 0 << hex("03 0000 0001 aabb") << hex("83 03") << QStringList();
    // 0xffff + 1 wraps to bank address 0, whose register holds 0.
    QTest::newRow("03 address 0xffff wraps")
        << 0 << hex("03 ffff 0001") << hex("03 02 0000") << QStringList { "readReg(0,1)" };

    QTest::newRow("04 two registers")
        << 0 << hex("04 0010 0002") << hex("04 04 0011 0012") << QStringList { "readReg(17,2)" };
    QTest::newRow("04 count 125") << 0 << hex("04 0000 007d") << hex("04 fa") + registerValues(1, 125)
                                  << QStringList { "readReg(1,125)" };
    QTest::newRow("04 count 0x0101") << 0 << hex("04 0010 0101") << hex("84 03") << QStringList();
    QTest::newRow("04 count 0") << 0 << hex("04 0010 0000") << hex("84 03") << QStringList();
    QTest::newRow("04 length 4") << 0 << hex("04 0010 00") << hex("84 03") << QStringList();

    // Only ff00 and 0000 are accepted coil values. ff00 reaches the bank as the packed bit 01 and
    // 0000 as 00, and address 0x0040 = 64 arrives as 65.
    QTest::newRow("05 on") << 0 << hex("05 0000 ff00") << hex("05 0000 ff00")
                           << QStringList { "writeCoils(1,1,01)" };
    QTest::newRow("05 off") << 0 << hex("05 0040 0000") << hex("05 0040 0000")
                            << QStringList { "writeCoils(65,1,00)" };
    QTest::newRow("05 value 0xff01") << 0 << hex("05 0000 ff01") << hex("85 03") << QStringList();
    QTest::newRow("05 value 0x0100") << 0 << hex("05 0000 0100") << hex("85 03") << QStringList();
    QTest::newRow("05 length 6") << 0 << hex("05 0000 ff00 00") << hex("85 03") << QStringList();

    QTest::newRow("06 one register") << 0 << hex("06 0005 1234") << hex("06 0005 1234")
                                     << QStringList { "writeReg(6,1,1234)" };
    QTest::newRow("06 length 4") << 0 << hex("06 0005 12") << hex("86 03") << QStringList();

    // Ten coils need ceil(10/8) = 2 data bytes. The packed bytes cd 01 pass to the bank unchanged
    // at address 3 + 1 = 4.
    QTest::newRow("0f ten coils") << 0 << hex("0f 0003 000a 02 cd01") << hex("0f 0003 000a")
                                  << QStringList { "writeCoils(4,10,cd01)" };
    QTest::newRow("0f byte count not ceil(count/8)")
        << 0 << hex("0f 0003 000a 01 cd") << hex("8f 03") << QStringList();
    QTest::newRow("0f coil bytes missing") << 0 << hex("0f 0003 000a 02 cd") << hex("8f 03") << QStringList();
    QTest::newRow("0f count 0") << 0 << hex("0f 0003 0000 00") << hex("8f 03") << QStringList();
    // 0x07b1 = 1969 coils is refused even though its byte count, ceil(1969/8) = 247 = 0xf7,
    // matches.
    QTest::newRow("0f count 1969") << 0 << hex("0f 0000 07b1 f7") << hex("8f 03") << QStringList();
    QTest::newRow("0f length 5") << 0 << hex("0f 0003 000a") << hex("8f 03") << QStringList();

    QTest::newRow("10 two registers") << 0 << hex("10 0001 0002 04 000a 0102") << hex("10 0001 0002")
                                      << QStringList { "writeReg(2,2,000a0102)" };
    // Bytes after the declared values are ignored here. Only 000a is written, and the answer
    // echoes the address and count.
    QTest::newRow("10 trailing bytes in the length")
        << 0 << hex("10 0001 0001 02 000a ffff") << hex("10 0001 0001")
        << QStringList { "writeReg(2,1,000a)" };
    // 0x78 = 120 registers with byte count 0xf0 = 240 is accepted. 121 registers with 0xf2 = 242
    // is refused.
    QTest::newRow("10 count 120") << 0 << hex("10 0000 0078 f0") + registerValues(7, 120)
                                  << hex("10 0000 0078")
                                  << QStringList { "writeReg(1,120," + registerValues(7, 120).toHex() + ")" };
    QTest::newRow("10 count 121") << 0 << hex("10 0000 0079 f2") + registerValues(7, 121) << hex("90 03")
                                  << QStringList();
    QTest::newRow("10 byte count not 2 x count")
        << 0 << hex("10 0001 0002 03 000a01") << hex("90 03") << QStringList();
    QTest::newRow("10 values missing") << 0 << hex("10 0001 0002 04 000a") << hex("90 03") << QStringList();
    QTest::newRow("10 length 5") << 0 << hex("10 0001 0002") << hex("90 03") << QStringList();

    // The write of abcd to register 17 happens before the read of registers 17 and 18, so the read
    // returns abcd in place of 0x0011.
    QTest::newRow("17 writes before it reads")
        << 0 << hex("17 0010 0002 0010 0001 02 abcd") << hex("17 04 abcd 0012")
        << QStringList { "writeReg(17,1,abcd)", "readReg(17,2)" };
    QTest::newRow("17 length 9 comes back unchanged")
        << 0 << hex("17 0000 0001 0000 00") << hex("17 0000 0001 0000 00") << QStringList();
    QTest::newRow("17 read count 126")
        << 0 << hex("17 0000 007e 0000 0001 02 0000") << hex("97 03") << QStringList();
    QTest::newRow("17 read count 0") << 0 << hex("17 0000 0000 0000 0001 02 0000") << hex("97 03")
                                     << QStringList();
    QTest::newRow("17 write count 121")
        << 0 << hex("17 0000 0001 0000 0079 f2") + registerValues(0, 121) << hex("97 03") << QStringList();
    QTest::newRow("17 byte count not 2 x count")
        << 0 << hex("17 0000 0001 0000 0001 04 0000 0000") << hex("97 03") << QStringList();
    QTest::newRow("17 values missing")
        << 0 << hex("17 0000 0001 0000 0002 04 0000") << hex("97 03") << QStringList();

    // 0x0e01 = 3585 reaches the bank as 3586, the same +1 that register addresses get.
    QTest::newRow("2b identification")
        << 0 << hex("2b 0e01 00") << hex("2b 0e0101000001000454455354") << QStringList { "readInfo(3586,1)" };
    QTest::newRow("2b length 5") << 0 << hex("2b 0e01 0000") << hex("ab 03") << QStringList();
    QTest::newRow("2b length 3") << 0 << hex("2b 0e01") << hex("ab 03") << QStringList();

    // The two bytes 0x0102 reach the bank as 258.
    QTest::newRow("41 log command") << 0 << hex("41 0102") << hex("41 4c4f47")
                                    << QStringList { "commandLog(258,1)" };
    QTest::newRow("41 length 4") << 0 << hex("41 0102 00") << hex("c1 03") << QStringList();

    // The four-byte address 0x00000010 = 16 reaches the bank as 17, and the last byte is the
    // count. Log byte n holds the low byte of n, so bytes 17 to 20 read 0x11 to 0x14. 200 = 0xc8
    // is accepted; 201 and 0 are refused.
    QTest::newRow("42 four log bytes")
        << 0 << hex("42 00000010 00 04") << hex("42 04 11121314") << QStringList { "readLog(17,4)" };
    QTest::newRow("42 count 200") << 0 << hex("42 00000000 00 c8") << hex("42 c8") + byteRamp(1, 200)
                                  << QStringList { "readLog(1,200)" };
    QTest::newRow("42 count 201") << 0 << hex("42 00000000 00 c9") << hex("c2 03") << QStringList();
    QTest::newRow("42 count 0") << 0 << hex("42 00000000 00 00") << hex("c2 03") << QStringList();
    QTest::newRow("42 length 8") << 0 << hex("42 00000000 00 04 00") << hex("c2 03") << QStringList();

    // Any data after the function code is ignored, and the answer is the function code alone.
    QTest::newRow("11 empty identifier") << 0 << hex("11") << hex("11") << QStringList();
    QTest::newRow("11 with data") << 0 << hex("11 0102") << hex("11") << QStringList();

    // The request carries byte count 7, reference type 6, file 2, record 9 and length 3 registers.
    // The bank is asked for 3 × 2 = 6 bytes and supplies bytes 0x0c to 0x11. These come back after
    // response length 8, sub-response length 7 and type 6.
    QTest::newRow("14 one record") << 0 << hex("14 07 06 0002 0009 0003") << hex("14 08 07 06 0c0d0e0f1011")
                                   << QStringList { "readFileRecord(12,6)" };
    // 0x79 = 121 registers is accepted: 242 bytes, sub-response length 243 = 0xf3 and response
    // length 244 = 0xf4. Lengths 122 and 0 are refused.
    QTest::newRow("14 record length 121")
        << 0 << hex("14 07 06 0000 0000 0079") << hex("14 f4 f3 06") + byteRamp(0, 242)
        << QStringList { "readFileRecord(0,242)" };
    QTest::newRow("14 record length 122")
        << 0 << hex("14 07 06 0000 0000 007a") << hex("94 03") << QStringList();
    QTest::newRow("14 record length 0")
        << 0 << hex("14 07 06 0000 0000 0000") << hex("94 03") << QStringList();
    QTest::newRow("14 length 10") << 0 << hex("14 07 06 0000 0000 0001 00") << hex("94 03") << QStringList();

    // Byte count 9 covers the 7 header bytes after it plus the 2 data bytes. A valid request is
    // echoed whole, and its file, record, length and data reach the bank.
    QTest::newRow("15 software piece")
        << 0 << hex("15 09 06 0001 0002 0001 abcd") << hex("15 09 06 0001 0002 0001 abcd")
        << QStringList { "softwareWrite(1,2,1,abcd)" };
    QTest::newRow("15 byte count not length - 2")
        << 0 << hex("15 0a 06 0001 0002 0001 abcd") << hex("95 03") << QStringList();
    QTest::newRow("15 reference type 5")
        << 0 << hex("15 09 05 0001 0002 0001 abcd") << hex("95 03") << QStringList();
    QTest::newRow("15 data shorter than the record")
        << 0 << hex("15 09 06 0001 0002 0002 abcd") << hex("95 03") << QStringList();
    QTest::newRow("15 length 8") << 0 << hex("15 06 06 0001 0002 00") << hex("95 03") << QStringList();

    // Unknown functions get exception 01. For ff the 0x80 bit is already set, so the function code
    // in the answer stays ff.
    QTest::newRow("07 unknown") << 0 << hex("07") << hex("87 01") << QStringList();
    QTest::newRow("00 unknown") << 0 << hex("00 0000") << hex("80 01") << QStringList();
    QTest::newRow("ff unknown") << 0 << hex("ff") << hex("ff 01") << QStringList();

    // Protocol type 4 publishes holding registers from 30001 and input
    // registers from 40001 of its map on.
    QTest::newRow("protocol 4 reads holding")
        << 4 << hex("03 0000 0001") << hex("03 02 7531") << QStringList { "readReg(30001,1)" };
    QTest::newRow("protocol 4 writes holding")
        << 4 << hex("06 0000 0005") << hex("06 0000 0005") << QStringList { "writeReg(30001,1,0005)" };
    QTest::newRow("protocol 4 reads input")
        << 4 << hex("04 0000 0001") << hex("04 02 9c41") << QStringList { "readReg(40001,1)" };
    // Input address 0x7530 = 30000 plus 40001 gives 70001, which wraps to 70001 − 65536 = 4465 =
    // 0x1171.
    QTest::newRow("protocol 4 input wraps")
        << 4 << hex("04 7530 0001") << hex("04 02 1171") << QStringList { "readReg(4465,1)" };
    // The write of 0009 goes to register 1 + 30001 = 30002 before 30001 is read.
    QTest::newRow("protocol 4 read/write") << 4 << hex("17 0000 0001 0001 0001 02 0009") << hex("17 02 7531")
                                           << QStringList { "writeReg(30002,1,0009)", "readReg(30001,1)" };
    // Protocol 4 does not move coil addresses.
    QTest::newRow("protocol 4 coils stay")
        << 4 << hex("05 0000 ff00") << hex("05 0000 ff00") << QStringList { "writeCoils(1,1,01)" };
}

void TstMbFunctions::functionCodes()
{
    QFETCH(int, protocol);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, calls);

    // Set before connecting, so the first request already sees the row's protocol.
    m_slave->bank.protocol = protocol;
    QByteArray seen;
    // The libmodbus master runs in its own thread because the slave serves from this one; a
    // blocking libmodbus call here would keep the slave from answering. Answers that libmodbus
    // cannot frame go through RawMaster instead.
    if (LibModbusMaster::framesAnswer(answer)) {
        const quint16 port = m_slave->port();
        seen = inMasterThread([port, request] {
            LibModbusMaster master(port);
            return master.rawRequest(MODBUS_TCP_SLAVE, request);
        });
    } else {
        RawMaster master(m_slave->port());
        QVERIFY(master.waitConnected());
        seen = master.request(request);
    }
    // Comparing spaced hex strings makes a mismatch print as readable bytes.
    QCOMPARE(seen.toHex(' '), answer.toHex(' '));
    // The bank records its calls in order as name(address,count[,hex data]). An empty list shows
    // the request was refused before it reached the bank.
    QCOMPARE(m_slave->bank.calls, calls);
}

// ENOREG becomes exception 02 and ETIMEDOUT becomes 06. Every other code listed, including the
// unknown value 9, becomes 04.
void TstMbFunctions::bankErrorsMapToExceptions_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("answer");

    QTest::newRow("no such register") << int(MB_ENOREG) << hex("83 02");
    QTest::newRow("invalid value") << int(MB_EINVAL) << hex("83 04");
    QTest::newRow("port error") << int(MB_EPORTERR) << hex("83 04");
    QTest::newRow("no resources") << int(MB_ENORES) << hex("83 04");
    QTest::newRow("input/output") << int(MB_EIO) << hex("83 04");
    QTest::newRow("illegal state") << int(MB_EILLSTATE) << hex("83 04");
    QTest::newRow("timed out") << int(MB_ETIMEDOUT) << hex("83 06");
    QTest::newRow("unknown code") << 9 << hex("83 04");
}

void TstMbFunctions::bankErrorsMapToExceptions()
{
    QFETCH(int, error);
    QFETCH(QByteArray, answer);

    // The bank returns this error for the request; every row uses a read of one holding register.
    m_slave->bank.error = eMBErrorCode(error);
    RawMaster master(m_slave->port());
    QVERIFY(master.waitConnected());
    QCOMPARE(master.request(hex("03 0000 0001")).toHex(' '), answer.toHex(' '));
}

void TstMbFunctions::bankOverrunningThePduIsRefused()
{
    RawMaster master(m_slave->port());
    QVERIFY(master.waitConnected());
    // The function code and 252 bytes fill a PDU; one byte more does not fit.
    m_slave->bank.infoBlock = QByteArray(252, 'i');
    // 252 info bytes plus the function code 2b make 253 bytes, which are answered whole.
    QCOMPARE(master.request(hex("2b 0e01 00")), hex("2b") + m_slave->bank.infoBlock);
    m_slave->bank.logReply = QByteArray(253, 'l');
    // 253 log bytes plus the function code make 254, which does not fit. The stack logs a critical
    // message and answers exception 04 instead.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("log command reply of 254 bytes does not fit"));
    QCOMPARE(master.request(hex("41 0001")).toHex(' '), QByteArray("c1 04"));
}

void TstMbFunctions::withoutABankRequestsFail()
{
    // Clearing the bank keeps the slave listening, but the request below fails with exception 04
    // and a warning.
    vMBSetRegisterBank(nullptr);
    RawMaster master(m_slave->port());
    QVERIFY(master.waitConnected());
    QTest::ignoreMessage(QtWarningMsg, "Modbus: no register bank behind the slave, request refused");
    QCOMPARE(master.request(hex("03 0000 0001")).toHex(' '), QByteArray("83 04"));
}

void TstMbFunctions::lifecycle()
{
    // Enabled by init().
    QCOMPARE(eMBEnable(), MB_EILLSTATE);
    // Close is refused on an enabled stack, while polling an enabled stack succeeds.
    QCOMPARE(eMBClose(), MB_EILLSTATE);
    QCOMPARE(eMBPoll(), MB_ENOERR);

    QTest::ignoreMessage(QtCriticalMsg, "vMBTCPPortDisable");
    // Disabling logs vMBTCPPortDisable at critical level, which ignoreMessage expects. A second
    // disable is also accepted.
    QCOMPARE(eMBDisable(), MB_ENOERR);
    QCOMPARE(eMBDisable(), MB_ENOERR);
    // Poll is refused while the stack is disabled.
    QCOMPARE(eMBPoll(), MB_EILLSTATE);
    QCOMPARE(eMBEnable(), MB_ENOERR);
    QTest::ignoreMessage(QtCriticalMsg, "vMBTCPPortDisable");
    QCOMPARE(eMBDisable(), MB_ENOERR);

    RawMaster master(m_slave->port());
    QVERIFY(master.waitConnected());
    // Close stops the listener and drops the open connection. After that, enable, disable, close
    // and poll are all refused with EILLSTATE.
    QCOMPARE(eMBClose(), MB_ENOERR);
    QVERIFY(!m_slave->server.isListening());
    QVERIFY(master.waitClosed());
    QCOMPARE(eMBEnable(), MB_EILLSTATE);
    QCOMPARE(eMBDisable(), MB_EILLSTATE);
    QCOMPARE(eMBClose(), MB_EILLSTATE);
    QCOMPARE(eMBPoll(), MB_EILLSTATE);

    // Opened again, the stack starts disabled and serves once enabled.
    QCOMPARE(eMBTCPInit(0), MB_ENOERR);
    // Init leaves the stack disabled, so poll is refused until eMBEnable.
    QCOMPARE(eMBPoll(), MB_EILLSTATE);
    QCOMPARE(eMBEnable(), MB_ENOERR);
    RawMaster again(m_slave->port());
    QVERIFY(again.waitConnected());
    // Wire register 0 is bank register 1, which holds 1.
    QCOMPARE(again.request(hex("03 0000 0001")).toHex(' '), QByteArray("03 02 00 01"));
}

void TstMbFunctions::disabledStackAnswersNothing()
{
    RawMaster master(m_slave->port());
    QVERIFY(master.waitConnected());
    QTest::ignoreMessage(QtCriticalMsg, "vMBTCPPortDisable");
    QCOMPARE(eMBDisable(), MB_ENOERR);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stack is not enabled, request from .* dropped"));
    // The framed request is sent without waiting for an answer, and the 100 ms wait gives the
    // slave time to drop it.
    const QByteArray dropped = RawMaster::frame(1, hex("03 0000 0001"));
    master.send(dropped);
    QTest::qWait(100);

    // Had the dropped request been answered, its answer would come first.
    QCOMPARE(eMBEnable(), MB_ENOERR);
    QCOMPARE(master.request(hex("03 0000 0001")).toHex(' '), QByteArray("03 02 00 01"));
}

void TstMbFunctions::openFailuresArePortErrors()
{
    QTcpServer occupant;
    // The occupant holds a free port, so init on that port cannot listen and returns EPORTERR.
    QVERIFY(occupant.listen(QHostAddress::Any));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ScadaServer: cannot listen on port"));
    QCOMPARE(eMBTCPInit(occupant.serverPort()), MB_EPORTERR);

    const quint16 port = m_slave->port();
    // With the slave gone, init has no server to listen with, which is also EPORTERR.
    m_slave->stop();
    m_slave.reset();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ScadaServer: no server to listen on port"));
    QCOMPARE(eMBTCPInit(port), MB_EPORTERR);
    // A new slave is started so that cleanup() has one to stop.
    m_slave = std::make_unique<ModbusTestSlave>();
    QVERIFY(m_slave->start());
}

void TstMbFunctions::listensOnTheConfiguredPort()
{
    // Listening on any free port and closing it again finds a port the stack can then take.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::Any));
    const quint16 port = probe.serverPort();
    probe.close();
    // The configuration is read once per process, here for the first time.
    qputenv("ZCU_MODBUS_PORT", QByteArray::number(port));
    QCOMPARE(PlatformConfig::instance().modbusPort(), port);

    // The test slave stops first, so eMBTCPInit without a port argument opens the stack on the
    // configured port.
    m_slave->stop();
    QCOMPARE(eMBTCPInit(), MB_ENOERR);
    QCOMPARE(eMBEnable(), MB_ENOERR);
    // The slave's server must now listen on the port set in the environment.
    QCOMPARE(m_slave->server.serverPort(), port);
    RawMaster master(port);
    QVERIFY(master.waitConnected());
    QCOMPARE(master.request(hex("03 0000 0001")).toHex(' '), QByteArray("03 02 00 01"));
}

QTEST_GUILESS_MAIN(TstMbFunctions)
#include "tst_mbfunctions.moc"

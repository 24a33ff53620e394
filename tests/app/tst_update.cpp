/*
 * Tests the Update object against a fake controller memory and no controller at all. Each test
 * first lays out a selector, a header and an image with load(), then creates the update with
 * start(). The fake memory answers each read the update emits with bytes from its preset regions.
 * The test then checks the requested addresses and sizes, the file written into a temporary
 * directory, the values written to parameter 763 and the captured log. Messages are collected in
 * one global list, so tests can assert on the text the update prints.
 */
#include "common.h"
#include "storefixture.h"
#include "update.h"

#include <QtTest>

namespace {
QStringList capturedLog;
// Installed as the Qt message handler in init(), so every logged text lands in capturedLog instead
// of the console. cleanup() restores the default handler.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog << message;
}
} // namespace

// The controller's memory as the update reads it through the link: every
// request is answered with the bytes at that address, as the link would
// deliver them.
class FakeControllerMemory
{
public:
    QMap<quint32, QByteArray> regions;
    QList<QPair<quint32, quint16>> requests;
    int answerSizeDelta = 0;

    // The request is recorded first, so a range that no region fully covers still shows up in
    // requests but gets no answer. The first region that holds the whole range [address, address +
    // size) supplies the slice. answerSizeDelta lets a test report a size other than the one
    // asked; -1 answers a 3-byte request as 2 bytes.
    void serve(Update *update, quint32 address, quint16 size)
    {
        requests.append({ address, size });
        for (auto it = regions.cbegin(); it != regions.cend(); ++it) {
            if (address >= it.key() && address + size <= it.key() + quint32(it.value().size())) {
                m_block = it.value().mid(int(address - it.key()), size);
                update->slotRead(address, quint16(size + answerSizeDelta),
                                 reinterpret_cast<quint8 *>(m_block.data()));
                return;
            }
        }
    }

private:
    // Kept as a member so the pointer handed to slotRead still points at live bytes after serve()
    // returns.
    QByteArray m_block;
};

class TstUpdate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void imageIsReadWrittenAndHandedOver_data();
    void imageIsReadWrittenAndHandedOver();
    void blockOfAnotherSizeIsIgnored();
    void failures_data();
    void failures();

private:
    static QByteArray header(quint32 dataOffset, quint32 size, quint16 crc);
    static QByteArray image(int size);
    void load(bool high, const QByteArray &image, quint32 dataOffset = 10);
    std::unique_ptr<Update> start();
    QList<float> stateWrites() const;

    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSignalSpy> m_writes;
    FakeControllerMemory m_memory;
};

// Each test starts from a fresh store and an empty fake memory. Its temporary directory holds an
// owner-executable file named zcu_gui, which the "copy" failure case deletes.
void TstUpdate::init()
{
    m_store = std::make_unique<StoreFixture>();
    m_dir = std::make_unique<QTemporaryDir>();
    QFile running(m_dir->filePath("zcu_gui"));
    QVERIFY(running.open(QIODevice::WriteOnly));
    running.write("old executable");
    running.close();
    QFile::setPermissions(running.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_memory.regions.clear();
    m_memory.requests.clear();
    m_memory.answerSizeDelta = 0;
    m_writes = std::make_unique<QSignalSpy>(m_store->params.get(), &Parameters::signalParamWrite);
    capturedLog.clear();
    qInstallMessageHandler(captureMessage);
}

void TstUpdate::cleanup()
{
    // The message handler goes first, and the spy is dropped before the store whose Parameters
    // object it watches.
    qInstallMessageHandler(nullptr);
    m_writes.reset();
    m_store.reset();
    m_dir.reset();
}

// Fields are written little endian, lowest byte first. A size of 10000 (0x2710) becomes 10 27 00
// 00 at offsets 18 to 21, and every other header byte stays zero.
QByteArray TstUpdate::header(quint32 dataOffset, quint32 size, quint16 crc)
{
    QByteArray bytes(Update::headerSize, '\0');
    auto put = [&bytes](int offset, quint32 value, int width) {
        for (int i = 0; i < width; ++i)
            bytes[offset + i] = char(value >> (8 * i));
    };
    put(0, 2048, 4); // progress base
    put(14, dataOffset, 4);
    put(18, size, 4);
    put(24, crc, 2);
    return bytes;
}

QByteArray TstUpdate::image(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

// The header carries crc16 of the content alone, seeded with 0xFFFF. The selector's third byte
// picks the header: 1 for the high address, 0 for the low one. The content starts dataOffset bytes
// past the end of the header, 10 by default.
void TstUpdate::load(bool high, const QByteArray &content, quint32 dataOffset)
{
    const quint32 headerAddress = high ? Update::highHeaderAddress : Update::lowHeaderAddress;
    const quint16 crc = Common::crc16(reinterpret_cast<const quint8 *>(content.constData()),
                                      unsigned(content.size()), 0xFFFF);
    m_memory.regions[Update::selectorAddress] = QByteArray(high ? "\x00\x00\x01" : "\x00\x00\x00", 3);
    m_memory.regions[headerAddress] = header(dataOffset, quint32(content.size()), crc);
    m_memory.regions[headerAddress + Update::headerSize + dataOffset] = content;
}

std::unique_ptr<Update> TstUpdate::start()
{
    auto update = std::make_unique<Update>(m_store->params.get(), SystemCommand(SystemCommand::Mode::Log),
                                           m_dir->path());
    Update *raw = update.get();
    // The connection is queued, so each answer reaches slotRead from the event loop after the
    // emitting call has returned, never nested inside it. This is why the tests use QTRY_ or qWait
    // to let the exchange run.
    connect(
        raw, &Update::signalRead, raw,
        [this, raw](quint32 address, quint16 size) { m_memory.serve(raw, address, size); },
        Qt::QueuedConnection);
    return update;
}

QList<float> TstUpdate::stateWrites() const
{
    QList<float> values;
    for (const QVariantList &write : *m_writes) {
        // Only writes to parameter 763 are kept, each decoded from its word to a float. A finished
        // update leaves {0}, and each failure case leaves {2}.
        if (write.at(0).value<quint16>() == 763)
            values << unTypeData::fromWord(write.at(1).toUInt()).toFloat();
    }
    return values;
}

void TstUpdate::imageIsReadWrittenAndHandedOver_data()
{
    QTest::addColumn<bool>("high");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("blocks");

    QTest::newRow("low header, 10000 bytes") << false << 10000 << QList<int> { 4096, 4096, 1808 };
    QTest::newRow("high header, exact blocks") << true << 8192 << QList<int> { 4096, 4096 };
    QTest::newRow("image below one block") << false << 1000 << QList<int> { 1000 };
}

void TstUpdate::imageIsReadWrittenAndHandedOver()
{
    QFETCH(bool, high);
    QFETCH(int, size);
    QFETCH(QList<int>, blocks);

    const QByteArray content = image(size);
    load(high, content);
    auto update = start();
    QTRY_VERIFY(capturedLog.contains("Update finish"));

    const quint32 headerAddress = high ? Update::highHeaderAddress : Update::lowHeaderAddress;
    // The selector is read first, then the header it chooses, then the image blocks in ascending
    // order starting 10 bytes past the header. The count check below rules out any extra request.
    QCOMPARE(m_memory.requests.value(0), qMakePair(Update::selectorAddress, Update::selectorSize));
    QCOMPARE(m_memory.requests.value(1), qMakePair(headerAddress, Update::headerSize));
    quint32 address = headerAddress + Update::headerSize + 10;
    for (int i = 0; i < blocks.size(); ++i) {
        QCOMPARE(m_memory.requests.value(2 + i), qMakePair(address, quint16(blocks.at(i))));
        address += quint32(blocks.at(i));
    }
    QCOMPARE(m_memory.requests.size(), 2 + blocks.size());

    QFile written(m_dir->filePath("zcu_gui_tmp"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), content);
    QVERIFY(written.permissions() & QFile::ExeOwner);
    QCOMPARE(stateWrites(), QList<float> { 0.0f });
    QVERIFY(update->isHandedOver());
    QVERIFY(capturedLog.contains("SystemCommand: not run here: ./zcu_updater_new"));

    // Progress goes to 724 every second: (base + bytes) / 1024.
    update->setValueProgress();
    QCOMPARE(m_writes->last().at(0).value<quint16>(), quint16(724));
    // For 10000 bytes this is (2048 + 10000) / 1024 = 11.765625.
    QCOMPARE(unTypeData::fromWord(m_writes->last().at(1).toUInt()).toFloat(), float(2048 + size) / 1024.0f);
}

// The selector answer claims 2 bytes instead of 3, and the update then asks for nothing more. A
// fixed wait is used because no event marks that nothing happened.
void TstUpdate::blockOfAnotherSizeIsIgnored()
{
    load(false, image(5000));
    m_memory.answerSizeDelta = -1;
    auto update = start();
    QTest::qWait(100);
    QCOMPARE(m_memory.requests.size(), 1);
    QCOMPARE(update->bytesReceived(), 0u);
    QVERIFY(stateWrites().isEmpty());
}

void TstUpdate::failures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message");
    QTest::newRow("image crc") << "crc"
                               << "Error CRC:";
    QTest::newRow("running executable unreadable") << "copy"
                                                   << "Error copying file:";
    QTest::newRow("size 0") << "size 0"
                            << "Update. Image header refused: size 0";
    QTest::newRow("size beyond 64 MiB") << "huge"
                                        << "Update. Image header refused: size 67108865";
    QTest::newRow("address overflow") << "overflow"
                                      << "Update. Image header refused: size 5000, data offset 4294967000";
}

void TstUpdate::failures()
{
    QFETCH(QString, failure);
    QFETCH(QString, message);

    load(false, image(5000));
    // This is a reference into the map, so the edits below change what the fake memory serves.
    // Flipping bit 0 of byte 24 makes the stored CRC disagree with the content.
    QByteArray &head = m_memory.regions[Update::lowHeaderAddress];
    if (failure == "crc")
        head[24] = char(head.at(24) ^ 0x01);
    else if (failure == "copy")
        QFile::remove(m_dir->filePath("zcu_gui"));
    else if (failure == "size 0")
        head = header(10, 0, 0);
    else if (failure == "huge")
        head = header(10, Update::maxImageSize + 1, 0);
    else if (failure == "overflow")
        head = header(4294967000u, 5000, 0);

    auto update = start();
    // After the 2 appears, the extra 150 ms gives a run that wrongly went on the time to log
    // "Update finish" or hand over before the negative checks.
    QTRY_COMPARE(stateWrites(), QList<float> { 2.0f });
    QTest::qWait(150);
    QVERIFY2(!capturedLog.filter(message).isEmpty(), qPrintable(capturedLog.join('\n')));
    QVERIFY(!capturedLog.contains("Update finish"));
    QVERIFY(!update->isHandedOver());
}

QTEST_GUILESS_MAIN(TstUpdate)
#include "tst_update.moc"

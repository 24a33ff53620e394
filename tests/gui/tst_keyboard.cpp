/*
 * Tests the keypad scanner over GPIO value files it reads and writes under a temporary root named
 * by ZCU_SYSFS_ROOT, and tests the on-screen keyboard placed in a fixed main window. ClockedPool
 * replaces the scanner's clock and records its key events. scanMatrix steps a scan by hand: after
 * each row is driven, it writes the column lines as a matrix with the given cells pressed would,
 * then lets the pool read them. init puts every line back high before each test. The
 * VirtualKeyboard tests set its position with mousePress or keys and watch the entered and
 * rejected signals.
 */
#include "keyboard.h"
#include "keyboardbutton.h"
#include "keyboardpool.h"
#include "virtualkeyboard.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <QDir>
#include <QPointer>
#include <QtTest>

namespace {

// GPIO lines of the keypad matrix: rows are driven, columns are read.
const int outputLines[4] = { 135, 136, 137, 129 };
// A row index selects from outputLines and a column index from inputLines.
const int inputLines[5] = { 134, 133, 132, 128, 138 };

// A pressed key, by its row and column indices into outputLines and inputLines.
struct Cell
{
    int row;
    int column;
};

// One sendEvent as received: the Qt key code and its text, which is empty for function keys.
struct KeyEvent
{
    int key;
    QString text;
};

// The scanner on a clock the test sets.
class ClockedPool : public KeyBoardPool
{
public:
    ClockedPool()
    {
        connect(this, &KeyBoardPool::sendEvent, [this](int key, const QString &text) {
            // Appended in order, so events[0] is the first key sent.
            events.append({ key, text });
        });
        // The timers are created but never run: the tests step the scan.
        process();
    }

    // The tests move this forward in milliseconds to check the spacing between repeats.
    qint64 clock = 1'600'000'000'000;
    QVector<KeyEvent> events;

protected:
    // The scanner's time source, returning the test's clock in place of the real time.
    qint64 now() const override { return clock; }
};

} // namespace

// The keypad scanner over GPIO value files in a private sysfs root, and the
// on-screen keyboard.
class TstKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void scanFindsEveryKey_data();
    void scanFindsEveryKey();
    void heldKeyIsSpacedBy201ms();
    void keysInOneScanShareTheSpacing();
    void inputLineState_data();
    void inputLineState();
    void missingOutputLinesAreNotCreated();
    void keyBoardDeliversKeysFromItsThread();

    void navigation_data();
    void navigation();
    void focusFollowsThePosition();
    void showPlacesItAboveTheFooter();
    void enterOnFocusedKey_data();
    void enterOnFocusedKey();
    void mouseChoosesKey();
    void typedKeys_data();
    void typedKeys();
    void closeKeysReject_data();
    void closeKeysReject();

private:
    QString valuePath(int line) const
    {
        return m_root.filePath(QStringLiteral("sys/class/gpio/gpio%1/value").arg(line));
    }
    void writeLine(int line, const QByteArray &value) const;
    QByteArray readLine(int line) const;
    int drivenRow() const;
    void scanStatic(ClockedPool &pool) const;
    bool scanMatrix(ClockedPool &pool, const QVector<Cell> &pressed) const;
    std::unique_ptr<VirtualKeyboard> shownKeyboard();

    QTemporaryDir m_root;
    QWidget m_mainWindow;
};

void TstKeyboard::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Set before any scanner is built, so every pool and KeyBoard here opens its lines under the
    // temporary root.
    qputenv("ZCU_SYSFS_ROOT", m_root.path().toLocal8Bit());
    // The keyboard places itself against this geometry, which showPlacesItAboveTheFooter checks.
    m_mainWindow.setGeometry(100, 50, 640, 480);
}

void TstKeyboard::init()
{
    // Every line exported and high: no key down, no row driven.
    QList<int> lines;
    std::copy(std::begin(outputLines), std::end(outputLines), std::back_inserter(lines));
    std::copy(std::begin(inputLines), std::end(inputLines), std::back_inserter(lines));
    // This runs before every test, so files removed or replaced by one test are back for the next.
    for (int line : lines) {
        QVERIFY(QDir().mkpath(QFileInfo(valuePath(line)).path()));
        writeLine(line, "1");
    }
}

// Opened write-only, the file is truncated, so "1" replaces an earlier "0\n". A failed open fails
// the test, but it returns only from this helper.
void TstKeyboard::writeLine(int line, const QByteArray &value) const
{
    QFile file(valuePath(line));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(value);
}

QByteArray TstKeyboard::readLine(int line) const
{
    QFile file(valuePath(line));
    // A missing or unreadable file reads as empty, which drivenRow counts as not driven.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the one row whose file reads exactly "0", or -1 when none or more than one does. Rows
// reading 1, 0, 1, 1 give 1; rows reading 0, 0, 1, 1 give -1.
int TstKeyboard::drivenRow() const
{
    int driven = -1;
    for (int row = 0; row < 4; ++row) {
        if (readLine(outputLines[row]) == "0") {
            if (driven != -1)
                return -1;
            driven = row;
        }
    }
    return driven;
}

// One pass over the four rows with the input lines as they are.
void TstKeyboard::scanStatic(ClockedPool &pool) const
{
    // Follows the call pattern the scanner expects: one slotSetPinOut to drive the next row, then
    // five slotSetPinIn, one per column. Nothing is written in between, so a column held low reads
    // as a key in every row.
    for (int row = 0; row < 4; ++row) {
        pool.slotSetPinOut();
        for (int column = 0; column < 5; ++column)
            pool.slotSetPinIn();
    }
}

// One pass over the four rows as the keypad wires them: a column reads low
// while the row of a pressed key in it is the one driven low.
bool TstKeyboard::scanMatrix(ClockedPool &pool, const QVector<Cell> &pressed) const
{
    // With {1, 2} pressed, when the pool drives row 1 the column 2 line, 132, is written "0" and
    // the other four "1". Every other row sees all columns high.
    for (int row = 0; row < 4; ++row) {
        pool.slotSetPinOut();
        const int driven = drivenRow();
        // Returning false lets the caller fail instead of reading columns against no row or two.
        if (driven == -1)
            return false;
        for (int column = 0; column < 5; ++column) {
            const bool down = std::any_of(pressed.begin(), pressed.end(), [&](const Cell &cell) {
                return cell.row == driven && cell.column == column;
            });
            // Each row rewrites every line, so a key in one row does not carry into the next.
            writeLine(inputLines[column], down ? "0" : "1");
        }
        for (int column = 0; column < 5; ++column)
            pool.slotSetPinIn();
    }
    return true;
}

void TstKeyboard::scanFindsEveryKey_data()
{
    // One row per cell of the 4 by 5 matrix. Function keys carry empty text; the digit and period
    // keys carry their character.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    // clang-format off
    const struct
    {
        int key;
        const char *text;
    } keys[4][5] = {
        { { Qt::Key_4, "4" }, { Qt::Key_8, "8" }, { Qt::Key_F11, "" },     { Qt::Key_F10, "" }, { Qt::Key_F4, "" } },
        { { Qt::Key_3, "3" }, { Qt::Key_7, "7" }, { Qt::Key_Period, "." }, { Qt::Key_F6, "" },  { Qt::Key_F7, "" } },
        { { Qt::Key_2, "2" }, { Qt::Key_6, "6" }, { Qt::Key_0, "0" },      { Qt::Key_F5, "" },  { Qt::Key_F8, "" } },
        { { Qt::Key_1, "1" }, { Qt::Key_5, "5" }, { Qt::Key_9, "9" },      { Qt::Key_F9, "" },  { Qt::Key_F3, "" } },
    };
    // clang-format on
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            QTest::addRow("row %d column %d", row, column)
                << row << column << keys[row][column].key << QString::fromLatin1(keys[row][column].text);
        }
    }
}

void TstKeyboard::scanFindsEveryKey()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(QString, text);

    ClockedPool pool;
    // A single pass must send the key exactly once, and lastKey must hold it.
    QVERIFY(scanMatrix(pool, { { row, column } }));
    QCOMPARE(pool.events.size(), 1);
    QCOMPARE(pool.events[0].key, key);
    QCOMPARE(pool.events[0].text, text);
    QCOMPARE(pool.lastKey(), key);
}

void TstKeyboard::heldKeyIsSpacedBy201ms()
{
    // Scan times after the first event: the spacing counts from the last
    // event sent, not from the last time the key was seen.
    const struct
    {
        qint64 offset;
        bool sent;
    } scans[] = { { 0, true },    { 140, false }, { 200, false }, { 201, true },
                  { 401, false }, { 402, true },  { 1000, true } };

    ClockedPool pool;
    // Traced from scans: a key is sent at 0. At 140 and 200 it is under 201 ms since then. At 201
    // it is sent. At 401 it is only 200 after that. At 402 it is sent, and at 1000 it is well
    // past.
    const qint64 start = pool.clock;
    int expected = 0;
    for (const auto &scan : scans) {
        pool.clock = start + scan.offset;
        // Cell (1, 2) is the period key.
        QVERIFY(scanMatrix(pool, { { 1, 2 } }));
        expected += scan.sent ? 1 : 0;
        QVERIFY2(pool.events.size() == expected, qPrintable(QStringLiteral("at +%1 ms").arg(scan.offset)));
    }
    for (const KeyEvent &event : pool.events) {
        QCOMPARE(event.key, int(Qt::Key_Period));
        QCOMPARE(event.text, QStringLiteral("."));
    }
}

void TstKeyboard::keysInOneScanShareTheSpacing()
{
    // Rows are scanned 1, 2, 3, 0: Left (row 2) is found before "4" (row 0),
    // and "4" is remembered as the last key although it is not sent.
    ClockedPool pool;
    // Both keys are down in the same pass; only the first one found is sent.
    QVERIFY(scanMatrix(pool, { { 0, 0 }, { 2, 3 } }));
    QCOMPARE(pool.events.size(), 1);
    QCOMPARE(pool.events[0].key, int(Qt::Key_F5));
    QCOMPARE(pool.lastKey(), int(Qt::Key_4));

    // 201 ms later the remaining key alone goes out.
    pool.clock += 201;
    QVERIFY(scanMatrix(pool, { { 0, 0 } }));
    QCOMPARE(pool.events.size(), 2);
    QCOMPARE(pool.events[1].key, int(Qt::Key_4));
}

void TstKeyboard::inputLineState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("down");

    // A trailing newline still reads as low. Empty, missing and directory all read as not pressed.
    QTest::newRow("low") << "file" << QByteArray("0") << true;
    QTest::newRow("low with newline") << "file" << QByteArray("0\n") << true;
    QTest::newRow("high") << "file" << QByteArray("1\n") << false;
    QTest::newRow("empty") << "file" << QByteArray() << false;
    QTest::newRow("missing") << "missing" << QByteArray() << false;
    QTest::newRow("directory") << "directory" << QByteArray() << false;
}

void TstKeyboard::inputLineState()
{
    QFETCH(QString, state);
    QFETCH(QByteArray, content);
    QFETCH(bool, down);

    const QString path = valuePath(inputLines[0]);
    // The file made by init is removed first, so each state starts from nothing.
    QVERIFY(QFile::remove(path));
    if (state == "file")
        writeLine(inputLines[0], content);
    else if (state == "directory")
        QVERIFY(QDir().mkpath(path));

    // Column 0 held low reads as a key in every row; the first one found
    // (row 1, "3") is the one sent.
    ClockedPool pool;
    scanStatic(pool);
    QCOMPARE(pool.events.size(), down ? 1 : 0);
    if (down)
        QCOMPARE(pool.events[0].key, int(Qt::Key_3));

    if (state == "directory")
        QVERIFY(QDir(path).removeRecursively());
}

void TstKeyboard::missingOutputLinesAreNotCreated()
{
    for (int line : outputLines)
        QVERIFY(QFile::remove(valuePath(line)));
    // rmpath removes the now empty directory of the first row's line; the parents still hold other
    // lines and stay.
    QVERIFY(QDir().rmpath(QFileInfo(valuePath(outputLines[0])).path()));
    writeLine(inputLines[4], "0");

    ClockedPool pool;
    scanStatic(pool);
    for (int line : outputLines)
        QVERIFY2(!QFileInfo::exists(valuePath(line)), qPrintable(valuePath(line)));
    QCOMPARE(pool.events.size(), 1);
    // F7 is column 4 of row 1, the first row in scan order, because the column reads low with no
    // row driven.
    QCOMPARE(pool.events[0].key, int(Qt::Key_F7));
}

void TstKeyboard::keyBoardDeliversKeysFromItsThread()
{
    // Column 4 held low: Enter, Right, Down or Back, whichever row comes first.
    writeLine(inputLines[4], "0");
    // Unlike ClockedPool, KeyBoard runs its own scan in real time.
    auto keyboard = std::make_unique<KeyBoard>();
    // Connected directly: records the thread the signal is emitted in.
    QThread *emittedIn = nullptr;
    connect(keyboard.get(), &KeyBoard::sendEvent, [&] { emittedIn = QThread::currentThread(); });
    QSignalSpy spy(keyboard.get(), &KeyBoard::sendEvent);

    // The scan has up to 2 s to find the held column.
    QVERIFY(spy.wait(2000));
    QCOMPARE(emittedIn, QThread::currentThread());
    // Column 4's keys for rows 0 to 3, from the table; which one comes first depends on where the
    // scan stands when it starts.
    const QList<int> columnKeys { Qt::Key_F4, Qt::Key_F7, Qt::Key_F8, Qt::Key_F3 };
    QVERIFY(columnKeys.contains(spy.at(0).at(0).toInt()));
    QCOMPARE(spy.at(0).at(1).toString(), QString());
    // The scanner drives exactly one row at a time.
    QTRY_VERIFY(drivenRow() != -1);

    // The destructor prints this debug line; ignoreMessage also fails the test if the line is not
    // printed.
    QTest::ignoreMessage(QtDebugMsg, "~KeyBoard()");
    keyboard.reset();
}

std::unique_ptr<VirtualKeyboard> TstKeyboard::shownKeyboard()
{
    auto keyboard = std::make_unique<VirtualKeyboard>(&m_mainWindow);
    // The tests own it; a rejection must not delete it under them.
    keyboard->setAttribute(Qt::WA_DeleteOnClose, false);
    keyboard->show();
    // Null when the window never becomes active; callers fail on that with QVERIFY.
    if (!QTest::qWaitForWindowActive(keyboard.get()))
        return nullptr;
    return keyboard;
}

void TstKeyboard::navigation_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toColumn");
    QTest::addColumn<QString>("text");

    // The grid is 4 rows of 10 cells. In row 3, cells 6 and 7 are one Del key and cells 8 and 9
    // one Enter key. Moving left lands on a wide key's right cell and moving right on its left
    // cell. F5, F6, F7 and F8 move like Left, Up, Right and Down, and every direction wraps.
    QTest::newRow("left wraps row 0") << 0 << 0 << int(Qt::Key_Left) << 0 << 9 << "9";
    QTest::newRow("F5 is left") << 1 << 3 << int(Qt::Key_F5) << 1 << 2 << "C";
    QTest::newRow("left from Enter (right cell)") << 3 << 9 << int(Qt::Key_Left) << 3 << 7 << "Del";
    QTest::newRow("left from Enter (left cell)") << 3 << 8 << int(Qt::Key_F5) << 3 << 7 << "Del";
    QTest::newRow("left from Del (right cell)") << 3 << 7 << int(Qt::Key_Left) << 3 << 5 << "Z";
    QTest::newRow("left from Del (left cell)") << 3 << 6 << int(Qt::Key_Left) << 3 << 5 << "Z";
    QTest::newRow("left wraps row 3 to Enter") << 3 << 0 << int(Qt::Key_Left) << 3 << 9 << "Enter";
    QTest::newRow("right wraps row 0") << 0 << 9 << int(Qt::Key_Right) << 0 << 0 << "0";
    QTest::newRow("F7 is right") << 2 << 4 << int(Qt::Key_F7) << 2 << 5 << "P";
    QTest::newRow("right from Z") << 3 << 5 << int(Qt::Key_Right) << 3 << 6 << "Del";
    QTest::newRow("right from Del (left cell)") << 3 << 6 << int(Qt::Key_Right) << 3 << 8 << "Enter";
    QTest::newRow("right from Del (right cell)") << 3 << 7 << int(Qt::Key_F7) << 3 << 8 << "Enter";
    QTest::newRow("right from Enter (left cell)") << 3 << 8 << int(Qt::Key_Right) << 3 << 0 << "U";
    QTest::newRow("right from Enter (right cell)") << 3 << 9 << int(Qt::Key_Right) << 3 << 0 << "U";
    QTest::newRow("up wraps") << 0 << 4 << int(Qt::Key_Up) << 3 << 4 << "Y";
    QTest::newRow("F6 is up") << 2 << 9 << int(Qt::Key_F6) << 1 << 9 << "J";
    QTest::newRow("down wraps") << 3 << 4 << int(Qt::Key_Down) << 0 << 4 << "4";
    QTest::newRow("F8 down onto Del") << 2 << 7 << int(Qt::Key_F8) << 3 << 7 << "Del";
    QTest::newRow("down from Enter") << 3 << 8 << int(Qt::Key_Down) << 0 << 8 << "8";
}

void TstKeyboard::navigation()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(int, toRow);
    QFETCH(int, toColumn);
    QFETCH(QString, text);

    VirtualKeyboard keyboard(&m_mainWindow);
    QCOMPARE(keyboard.currentRow(), 0);
    QCOMPARE(keyboard.currentColumn(), 0);
    // A new keyboard is at row 0, column 0; mousePress puts the position on the given cell before
    // the key is sent.
    keyboard.mousePress(row, column);
    QTest::keyClick(&keyboard, Qt::Key(key));
    QCOMPARE(keyboard.currentRow(), toRow);
    QCOMPARE(keyboard.currentColumn(), toColumn);
    QCOMPARE(keyboard.currentButton()->text(), text);
}

void TstKeyboard::focusFollowsThePosition()
{
    auto keyboard = shownKeyboard();
    QVERIFY(keyboard);
    // The "state" property is 1 on the current key and 0 on a key it has left.
    KeyboardButton *first = keyboard->currentButton();
    QCOMPARE(first->text(), QStringLiteral("0"));
    QTRY_COMPARE(QApplication::focusWidget(), first);
    QCOMPARE(first->property("state").toInt(), 1);

    // Keys typed on the focused key reach the keyboard.
    QTest::keyClick(first, Qt::Key_F8);
    KeyboardButton *below = keyboard->currentButton();
    // F8 moves down from "0" to "A", and focus and state follow.
    QCOMPARE(below->text(), QStringLiteral("A"));
    QTRY_COMPARE(QApplication::focusWidget(), below);
    QCOMPARE(below->property("state").toInt(), 1);
    QCOMPARE(first->property("state").toInt(), 0);
}

void TstKeyboard::showPlacesItAboveTheFooter()
{
    auto keyboard = shownKeyboard();
    QVERIFY(keyboard);
    QCOMPARE(keyboard->objectName(), QStringLiteral("VirtualKeyboard"));
    QVERIFY(keyboard->isModal());
    QVERIFY(keyboard->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(keyboard->width() >= 640);
    const QRect main = m_mainWindow.geometry();
    // The keyboard's left edge must match the main window's, at x 100.
    QCOMPARE(keyboard->geometry().left(), main.left());
    // The main window starts at y 50 and is 480 high, so its bottom is 529 and the keyboard's
    // bottom must be 491.
    QCOMPARE(keyboard->geometry().bottom(), main.bottom() - 38);
}

void TstKeyboard::enterOnFocusedKey_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("Return on a digit") << 0 << 0 << int(Qt::Key_Return) << "0";
    QTest::newRow("Enter on a letter") << 1 << 4 << int(Qt::Key_Enter) << "E";
    // Return, Enter and F4 each press the focused key, Del and Enter included, and emit its text.
    QTest::newRow("F4 on Del") << 3 << 6 << int(Qt::Key_F4) << "Del";
    QTest::newRow("F4 on Enter") << 3 << 9 << int(Qt::Key_F4) << "Enter";
}

void TstKeyboard::enterOnFocusedKey()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(QString, text);

    auto keyboard = shownKeyboard();
    QVERIFY(keyboard);
    keyboard->mousePress(row, column);
    // Waits for focus to reach the key at the new position before sending to it.
    QTRY_COMPARE(QApplication::focusWidget(), keyboard->currentButton());
    QSignalSpy entered(keyboard.get(), &VirtualKeyboard::entered);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(entered.size(), 1);
    QCOMPARE(entered.at(0).at(0).toString(), text);
}

void TstKeyboard::mouseChoosesKey()
{
    auto keyboard = shownKeyboard();
    QVERIFY(keyboard);
    QSignalSpy entered(keyboard.get(), &VirtualKeyboard::entered);
    KeyboardButton *key = nullptr;
    for (KeyboardButton *button : keyboard->findChildren<KeyboardButton *>()) {
        if (button->text() == QLatin1String("K"))
            key = button;
    }
    QVERIFY(key);

    // Pressing only moves the position to K at row 2, column 0; the release is what enters it.
    QTest::mousePress(key, Qt::LeftButton);
    QCOMPARE(keyboard->currentRow(), 2);
    QCOMPARE(keyboard->currentColumn(), 0);
    QCOMPARE(entered.size(), 0);
    QTest::mouseRelease(key, Qt::LeftButton);
    QCOMPARE(entered.size(), 1);
    QCOMPARE(entered.at(0).at(0).toString(), QStringLiteral("K"));
}

void TstKeyboard::typedKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entered");

    // Small letters are entered as capitals and digits as themselves, while Backspace and Delete
    // are both entered as "Del". The point, Cyrillic text, two characters and a function key enter
    // nothing, shown by a null entered.
    QTest::newRow("small letter") << int(Qt::Key_Q) << "q"
                                  << "Q";
    QTest::newRow("capital letter") << int(Qt::Key_Z) << "Z"
                                    << "Z";
    QTest::newRow("keypad digit") << int(Qt::Key_7) << "7"
                                  << "7";
    QTest::newRow("point") << int(Qt::Key_Period) << "." << QString();
    QTest::newRow("cyrillic letter") << int(Qt::Key_unknown) << QString::fromUtf8("ж") << QString();
    QTest::newRow("two characters") << int(Qt::Key_unknown) << "ab" << QString();
    QTest::newRow("function key") << int(Qt::Key_F11) << "" << QString();
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b"
                               << "Del";
    QTest::newRow("delete") << int(Qt::Key_Delete) << ""
                            << "Del";
}

void TstKeyboard::typedKeys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, entered);

    VirtualKeyboard keyboard(&m_mainWindow);
    QSignalSpy spy(&keyboard, &VirtualKeyboard::entered);
    QSignalSpy rejected(&keyboard, &QDialog::rejected);
    // Sent to the key, as the focus would have it: the key passes it on.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(keyboard.currentButton(), &event);

    // A null entered expects no signal at all.
    QCOMPARE(spy.size(), entered.isNull() ? 0 : 1);
    if (!entered.isNull())
        QCOMPARE(spy.at(0).at(0).toString(), entered);
    QCOMPARE(rejected.size(), 0);
    // Typing never moves the position or closes the keyboard.
    QCOMPARE(keyboard.currentRow(), 0);
    QCOMPARE(keyboard.currentColumn(), 0);
}

void TstKeyboard::closeKeysReject_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("F3") << int(Qt::Key_F3);
}

void TstKeyboard::closeKeysReject()
{
    QFETCH(int, key);

    // Made on the heap and watched through a QPointer, since with its default close behaviour a
    // rejection deletes it.
    QPointer<VirtualKeyboard> keyboard = new VirtualKeyboard(&m_mainWindow);
    keyboard->show();
    QVERIFY(QTest::qWaitForWindowActive(keyboard));
    QSignalSpy rejected(keyboard.data(), &QDialog::rejected);
    QSignalSpy entered(keyboard.data(), &VirtualKeyboard::entered);

    QTest::keyClick(keyboard, Qt::Key(key));
    // Escape and F3 each reject once and enter nothing.
    QCOMPARE(rejected.size(), 1);
    QCOMPARE(entered.size(), 0);
    // Closed for good: the keyboard deletes itself.
    QTRY_VERIFY(keyboard.isNull());
}

QTEST_MAIN(TstKeyboard)
#include "tst_keyboard.moc"

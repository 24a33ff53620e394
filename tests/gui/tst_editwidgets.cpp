/*
 * Checks the parameter edit rows (numeric, time-interval and date-time edits, password, four-part
 * address, two-word string, UUID text, and bound and unbound combo boxes) and the form factories
 * that build them. Each test reports values, limits and raw words into a fresh StoreFixture, then
 * hands a new row to show, which parents it under a plain host widget and pulls in the current
 * value. The row is then driven by key clicks, keypad-style presses or direct slot calls. A shown
 * MainWindow supplies the footer, read through textInfo, and the parent for message dialogs.
 * Results come from spies on signalParamWrite, whose second argument is the value as a 32-bit
 * word, and on the editing signals.
 */
#include "baseaddreditwidget.h"
#include "basecombobox.h"
#include "basecombobox2.h"
#include "baseeditwidget.h"
#include "baseform.h"
#include "basepasseditwidget.h"
#include "basestringeditwidget.h"
#include "baseuuidwidget.h"
#include "combobox.h"
#include "common.h"
#include "delegatewithoutfocus.h"
#include "guicontext.h"
#include "itemview.h"
#include "lineedit.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "pushbutton.h"
#include "storefixture.h"

#include <memory>
#include <QLabel>
#include <QtTest>
#include <QVBoxLayout>

namespace {

// Plain numbers: 514 has three decimals, 515 none.
constexpr quint16 decimalParam = 514;
constexpr quint16 integerParam = 515;
constexpr quint16 dateTimeParam = 532;
constexpr quint16 passwordParam = 573;
// One time interval per form the rows show.
constexpr quint16 secondsMillisParam = 10103; // s:mmm, kept in ms
constexpr quint16 minutesParam = 2155; // whole minutes
constexpr quint16 minutesSecondsParam = 28; // m:ss
constexpr quint16 hoursParam = 518; // whole hours
constexpr quint16 hoursMinutesParam = 49; // h:mm
constexpr quint16 hoursMinutesSecondsParam = 47; // h:mm:ss
// How long storeChangeDuringEditShowsAfter waits after a store change, so any refresh of the row
// would already have happened when the text is checked.
constexpr int refreshWindowMs = 700;

// The 32-bit word a float is written as, so write spies can be compared exactly against an
// expected value.
quint32 floatWord(float value)
{
    return unTypeData::fromFloat(value).toU32();
}

// Three listed values, 10, 20 and 30, in that order. Tests move through them by row index, with
// row 0 being 10.
PairList frequencies()
{
    PairList list;
    list.append(10, QStringLiteral("10 Гц"));
    list.append(20, QStringLiteral("20 Гц"));
    list.append(30, QStringLiteral("30 Гц"));
    return list;
}

// A form built from the row factories.
class FactoryForm : public BaseForm
{
public:
    // Builds six rows in this order: an untitled edit, a titled edit, a combo bound to
    // integerParam, a titled unbound combo preset to 20, a password edit, and a UUID text over
    // words 520 to 523. factoriesBuildRowsInOrder checks them by index.
    void createForm() override
    {
        addEdit(integerParam);
        addEdit(QStringLiteral("Коэффициент"), decimalParam);
        addComboBox(integerParam, frequencies());
        addComboBox(QStringLiteral("Частота"), frequencies(), 20);
        addPassEdit(passwordParam);
        addUuidText(QStringLiteral("Идентификатор"), 520, 521, 522, 523);
    }
    using BaseForm::createForm;
    void returnBackForm() override { }
};

// The two ways keys reach an edit: the keypad's (a press without release
// or modifiers, sent to the focus widget, Left for a correction) and a
// keyboard's (press and release, digits from the numeric block, Backspace).
enum class KeyPath
{
    Keypad,
    Keyboard,
};

// A press with no matching release, a count of 1 and no autorepeat, sent straight to the current
// focus widget. Callers must first put the focus where the key should land.
void keypadPress(int key, const QString &text = QString())
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

// Types digits, and "<" for taking the last one back, into a row whose
// edit is open.
void typeKeys(KeyPath path, BaseEditWidget *row, const QString &keys)
{
    // Example: on the keyboard path, "12<3" becomes 1 and 2 with KeypadModifier, then Backspace,
    // then 3. On the keypad path it becomes presses of 1 and 2 carrying their text, then F5, then
    // 3.
    for (const QChar c : keys) {
        const bool takeBack = c == QLatin1Char('<');
        const auto key = takeBack ? Qt::Key_Backspace : Qt::Key(Qt::Key_0 + c.digitValue());
        if (path == KeyPath::Keyboard)
            QTest::keyClick(row->lineEdit(), key, takeBack ? Qt::NoModifier : Qt::KeypadModifier);
        else if (takeBack)
            keypadPress(Qt::Key_F5);
        else
            keypadPress(key, QString(c));
    }
}

// On the keyboard path, Return goes to target. On the keypad path, F4 goes to the focus widget and
// target is ignored.
void pressEnter(KeyPath path, QWidget *target)
{
    if (path == KeyPath::Keyboard)
        QTest::keyClick(target, Qt::Key_Return);
    else
        keypadPress(Qt::Key_F4);
}

// A qInstallMessageHandler handler is a plain function with no context argument, so it reaches its
// list through this pointer. The pointer must point at a live list whenever captureMessage is
// installed.
QStringList *capturedLog = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog->append(message);
}

} // namespace

// The edit rows on the shipped store, offscreen, with a shown main window
// for the footer.
class TstEditWidgets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstKeyReplacesValue_data();
    void firstKeyReplacesValue();
    void commitWritesOnlyValidChanges_data();
    void commitWritesOnlyValidChanges();
    void storeChangeDuringEditShowsAfter();
    void refusedAccessBeginsNoEdit();
    void footerShowsRangeWhileEditing();
    void rangeHintInTheFieldsForm_data();
    void rangeHintInTheFieldsForm();
    void timeEntersFromTheRight_data();
    void timeEntersFromTheRight();
    void backCancelsTimeEntry();
    void outOfRangeSaidInWords_data();
    void outOfRangeSaidInWords();
    void passwordNeverLogged();
    void addressWrittenWholeOrNotAtAll();
    void stringFillsBothWords_data();
    void stringFillsBothWords();
    void uuidText();
    void comboShowsUnlistedValue_data();
    void comboShowsUnlistedValue();
    void comboChoiceCommitsOnce();
    void comboEscapeCancelsWithoutWrite();
    void comboRefusalSaysWhyAndKeepsValue_data();
    void comboRefusalSaysWhyAndKeepsValue();
    void unboundComboKeepsCurrentValue();
    void factoriesBuildRowsInOrder();
    void editMovesToNextRow_data();
    void editMovesToNextRow();

private:
    // Parenting the row to the host makes the host own and delete it. The final slotUpdateValue
    // makes values reported before construction appear at once.
    template<typename Row> Row *show(Row *row)
    {
        row->setParent(m_host.get());
        m_host->layout()->addWidget(row);
        row->show();
        row->slotUpdateValue();
        return row;
    }

    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QWidget> m_host;
};

// The main window is shown so edits have a footer and a parent for message dialogs. The host gets
// a vertical layout because show adds rows to it.
void TstEditWidgets::init()
{
    m_store = std::make_unique<StoreFixture>();
    GuiContext::setParameters(m_store->params.get());
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    m_host = std::make_unique<QWidget>();
    new QVBoxLayout(m_host.get());
    m_host->show();
}

// The host goes first, so its rows are destroyed while the window and the store's Parameters still
// exist. The access hook is cleared because tests install lambdas that capture locals by
// reference.
void TstEditWidgets::cleanup()
{
    m_host.reset();
    m_window.reset();
    GuiContext::isAccess = nullptr;
    GuiContext::setParameters(nullptr);
    m_store.reset();
}

void TstEditWidgets::firstKeyReplacesValue_data()
{
    QTest::addColumn<quint16>("id");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    // integerParam has no decimals, so the point is refused and typing "1.5" leaves "15".
    QTest::newRow("number replaced") << decimalParam << "2.5"
                                     << "2.5";
    QTest::newRow("point refused without decimals") << integerParam << "1.5"
                                                    << "15";
}

void TstEditWidgets::firstKeyReplacesValue()
{
    QFETCH(quint16, id);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    m_store->report(id, 7.0f);
    auto *row = show(new BaseEditWidget(id, 0));
    // The text is parsed back to a float, so the shown number of decimals does not matter.
    QCOMPARE(row->lineEdit()->text().toFloat(), 7.0f);

    // Return starts the edit, and the first typed key replaces the shown 7 instead of appending to
    // it.
    QTest::keyClick(row, Qt::Key_Return);
    QVERIFY(row->isEditing());
    QTest::keyClicks(row->lineEdit(), keys);
    QCOMPARE(row->lineEdit()->text(), expected);
}

void TstEditWidgets::commitWritesOnlyValidChanges_data()
{
    // Columns: the typed text, the result flag carried by signalEditingEnd, the expected counts of
    // signalParamWrite and signalSetValue, and how many slots stay free in the link's write queue.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("writes");
    QTest::addColumn<int>("setValues");
    QTest::addColumn<int>("queueRoom");
    // 55 differs from the stored 42 and is within the maximum of 100, so it is written. 42 is
    // accepted but not written, since nothing changed. 500 exceeds 100 and emits neither signal.
    // With the queue full, 55 still emits signalSetValue but no write, and the edit ends as
    // failed.
    QTest::newRow("changed") << "55" << true << 1 << 1 << ParamWriteQueue::capacity;
    QTest::newRow("unchanged") << "42" << true << 0 << 1 << ParamWriteQueue::capacity;
    QTest::newRow("above maximum") << "500" << false << 0 << 0 << ParamWriteQueue::capacity;
    QTest::newRow("link's write queue full") << "55" << false << 0 << 1 << 0;
}

void TstEditWidgets::commitWritesOnlyValidChanges()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(int, writes);
    QFETCH(int, setValues);
    QFETCH(int, queueRoom);
    ParamWriteQueue &queue = m_store->params->writeQueue();
    // Pushes filler writes until only queueRoom slots remain; a queueRoom equal to capacity leaves
    // the queue untouched.
    while (queue.size() < ParamWriteQueue::capacity - queueRoom)
        queue.push(ParamWrite { 1, 0, 1 });
    m_store->report(integerParam, 100.0f, ParamCmd::Max);
    m_store->report(integerParam, 42.0f);
    auto *row = show(new BaseEditWidget(integerParam, 0));
    QSignalSpy writeSpy(row, &BaseParamWidget::signalParamWrite);
    QSignalSpy setSpy(row, &BaseParamWidget::signalSetValue);
    QSignalSpy endSpy(row, &BaseEditWidget::signalEditingEnd);

    QTest::keyClick(row, Qt::Key_Return);
    QTest::keyClicks(row->lineEdit(), typed);
    QTest::keyClick(row->lineEdit(), Qt::Key_Return);

    // Every commit ends the edit with exactly one signalEditingEnd, and a failed one also leaves
    // the row in its warning state.
    QVERIFY(!row->isEditing());
    QCOMPARE(endSpy.size(), 1);
    QCOMPARE(endSpy.at(0).at(0).toBool(), ok);
    QCOMPARE(writeSpy.size(), writes);
    QCOMPARE(setSpy.size(), setValues);
    QCOMPARE(row->isWarning(), !ok);
    if (!ok) {
        // The stored value again, in red while focused and after.
        QCOMPARE(row->lineEdit()->text(), QStringLiteral("42"));
        QCOMPARE(row->lineEdit()->property("state").toInt(), 4);
        row->setState(0);
        QCOMPARE(row->lineEdit()->property("state").toInt(), 3);
    }
}

void TstEditWidgets::storeChangeDuringEditShowsAfter()
{
    m_store->report(integerParam, 42.0f);
    auto *row = show(new BaseEditWidget(integerParam, 0));
    QTest::keyClick(row, Qt::Key_Return);
    QTest::keyClicks(row->lineEdit(), "7");

    // The new value arrives mid-edit. After the wait, the typed 7 is still shown, so the store did
    // not overwrite the edit.
    m_store->report(integerParam, 43.0f);
    QTest::qWait(refreshWindowMs);
    QCOMPARE(row->lineEdit()->text(), QStringLiteral("7"));

    // Escape cancels the edit, and the row shows 43, the value that arrived during the edit,
    // rather than the 42 it started from.
    QTest::keyClick(row->lineEdit(), Qt::Key_Escape);
    QVERIFY(!row->isEditing());
    QCOMPARE(row->lineEdit()->text(), QStringLiteral("43"));
}

void TstEditWidgets::refusedAccessBeginsNoEdit()
{
    QList<quint16> asked;
    GuiContext::isAccess = [&asked](QWidget *, quint16 id, int, const QString &) {
        asked.append(id);
        return false;
    };
    m_store->report(integerParam, 42.0f);
    auto *row = show(new BaseEditWidget(integerParam, 0));
    QSignalSpy beginSpy(row, &BaseEditWidget::signalEditingBegin);

    QTest::keyClick(row, Qt::Key_Return);
    // The hook is asked exactly once, with the row's parameter id. Its refusal leaves the row out
    // of editing, with state 0 and no signalEditingBegin.
    QCOMPARE(asked, QList<quint16>({ integerParam }));
    QVERIFY(!row->isEditing());
    QCOMPARE(beginSpy.size(), 0);
    QCOMPARE(row->state(), 0);
}

void TstEditWidgets::footerShowsRangeWhileEditing()
{
    m_window->setTextInfo(QStringLiteral("form"));
    m_store->report(integerParam, 100.0f, ParamCmd::Max);
    m_store->report(integerParam, 42.0f);
    m_store->reportWord(dateTimeParam, 1700000000u);
    // Only the maximum is reported, so the footer range shows the default minimum of 0.
    auto *number = show(new BaseEditWidget(integerParam, 0));
    auto *dateTime = show(new BaseEditWidget(dateTimeParam, 1));

    QTest::keyClick(number, Qt::Key_Return);
    QCOMPARE(m_window->textInfo(), QStringLiteral("Диапазон допустимых значений [0 ... 100]"));
    QTest::keyClick(number->lineEdit(), Qt::Key_Escape);
    // Leaving the edit restores whatever footer text was there before it began.
    QCOMPARE(m_window->textInfo(), QStringLiteral("form"));

    // A date-time keeps its text on the first key and shows no range.
    QTest::keyClick(dateTime, Qt::Key_Return);
    // A date-time edit empties the footer instead of showing a range.
    QCOMPARE(m_window->textInfo(), QString());
    const QString before = dateTime->lineEdit()->displayText();
    QTest::keyClick(dateTime->lineEdit(), Qt::Key_1);
    QCOMPARE(dateTime->lineEdit()->displayText().size(), before.size());
    QTest::keyClick(dateTime->lineEdit(), Qt::Key_Escape);
    QCOMPARE(m_window->textInfo(), QStringLiteral("form"));
}

void TstEditWidgets::rangeHintInTheFieldsForm_data()
{
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<QString>("range");
    // Bounds are given in the parameter's stored unit and shown in the row's form. 359999 s is
    // 5999:59 because 5999 * 60 + 59 = 359999; 600 s is 10:00; 86400 s is 24:00 on an h:mm row;
    // 99999 ms is 99:999 on s:mmm; and 599940 s is 9999 whole minutes.
    QTest::newRow("number with decimals") << decimalParam << -5.0f << 10.0f << "[-5.000 ... 10.000]";
    QTest::newRow("m:ss") << minutesSecondsParam << 0.0f << 359999.0f << "[0:00 ... 5999:59]";
    QTest::newRow("m:ss, minimum not zero")
        << minutesSecondsParam << 600.0f << 3599.0f << "[10:00 ... 59:59]";
    QTest::newRow("h:mm:ss") << hoursMinutesSecondsParam << 5.0f << 359999.0f << "[0:00:05 ... 99:59:59]";
    QTest::newRow("h:mm") << hoursMinutesParam << 60.0f << 86400.0f << "[0:01 ... 24:00]";
    QTest::newRow("s:mmm") << secondsMillisParam << 0.0f << 99999.0f << "[0:000 ... 99:999]";
    QTest::newRow("minutes") << minutesParam << 60.0f << 599940.0f << "[1 ... 9999]";
}

void TstEditWidgets::rangeHintInTheFieldsForm()
{
    QFETCH(quint16, id);
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(QString, range);
    m_store->report(id, min, ParamCmd::Min);
    m_store->report(id, max, ParamCmd::Max);
    m_store->report(id, min);
    auto *row = show(new BaseEditWidget(id, 0));

    QTest::keyClick(row, Qt::Key_Return);
    QCOMPARE(m_window->textInfo(), QStringLiteral("Диапазон допустимых значений ") + range);
}

void TstEditWidgets::timeEntersFromTheRight_data()
{
    QTest::addColumn<quint16>("id");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("committed");
    // The value written in the parameter's unit; negative: refused.
    QTest::addColumn<float>("written");
    auto addRow = [](const char *name, quint16 id, const char *keys, const char *typed, const char *committed,
                     float written) {
        QTest::newRow(name) << id << QString::fromLatin1(keys) << QString::fromLatin1(typed)
                            << QString::fromLatin1(committed) << written;
    };
    // Digits enter from the right. On m:ss, "130" reads 1:30 and writes 90 s, while "190" shows
    // 1:90 and is carried to 2:30, or 150 s, on commit. m:ss takes at most six digits, so a
    // seventh is ignored and 1234:56 writes 1234 * 60 + 56 = 74096. 5999:60 is 360000 s, above the
    // maximum of 359999, so nothing is written and the stored 1 s shows again as 0:01.
    const quint16 mss = minutesSecondsParam;
    addRow("m:ss 1 3 0", mss, "130", "1:30", "1:30", 90.0f);
    addRow("m:ss 5", mss, "5", "0:05", "0:05", 5.0f);
    addRow("m:ss leading zeros", mss, "0012", "0:12", "0:12", 12.0f);
    addRow("m:ss digit taken back", mss, "12<3", "0:13", "0:13", 13.0f);
    addRow("m:ss take-back first", mss, "<", "0:00", "0:00", 0.0f);
    addRow("m:ss seconds carried", mss, "190", "1:90", "2:30", 150.0f);
    addRow("m:ss full, next digit ignored", mss, "1234567", "1234:56", "1234:56", 74096.0f);
    addRow("m:ss above maximum", mss, "599960", "5999:60", "0:01", -1.0f);
    const quint16 hmmss = hoursMinutesSecondsParam;
    // On h:mm:ss, the five digits "13000" fill 1:30:00, which is 5400 s, and "9000" shows 0:90:00
    // and carries to 1:30:00.
    addRow("h:mm:ss 1 3 0", hmmss, "130", "0:01:30", "0:01:30", 90.0f);
    addRow("h:mm:ss 1 3 0 0 0", hmmss, "13000", "1:30:00", "1:30:00", 5400.0f);
    addRow("h:mm:ss minutes carried", hmmss, "9000", "0:90:00", "1:30:00", 5400.0f);
    addRow("h:mm 1 3 0", hoursMinutesParam, "130", "1:30", "1:30", 5400.0f);
    addRow("h:mm 5", hoursMinutesParam, "5", "0:05", "0:05", 300.0f);
    // s:mmm is kept in milliseconds, so 1:500 writes 1500. The minutes and hours rows write
    // seconds: 15 minutes as 900 and 12 hours as 43200.
    addRow("s:mmm 1 5 0 0", secondsMillisParam, "1500", "1:500", "1:500", 1500.0f);
    addRow("s:mmm 5", secondsMillisParam, "5", "0:005", "0:005", 5.0f);
    addRow("minutes", minutesParam, "12<5", "15", "15", 900.0f);
    addRow("hours", hoursParam, "12", "12", "12", 43200.0f);
}

void TstEditWidgets::timeEntersFromTheRight()
{
    QFETCH(quint16, id);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, committed);
    QFETCH(float, written);
    // 5999:59, 99:59:59, 99:59, 99:999, 9999 minutes and 9999 hours.
    const QHash<quint16, float> maxima {
        { minutesSecondsParam, 359999.0f }, { hoursMinutesSecondsParam, 359999.0f },
        { hoursMinutesParam, 359940.0f },   { secondsMillisParam, 99999.0f },
        { minutesParam, 599940.0f },        { hoursParam, 35996400.0f }
    };
    // Each row gets the largest value of its form as its maximum and a stored value of 1.
    m_store->report(id, maxima.value(id), ParamCmd::Max);
    m_store->report(id, 1.0f);
    auto *row = show(new BaseEditWidget(id, 0));
    // The host is made the active window so setFocus takes effect and keypad presses reach the
    // row.
    QApplication::setActiveWindow(m_host.get());
    QSignalSpy writeSpy(row, &BaseParamWidget::signalParamWrite);

    // Both key paths run on the same row, one after the other, and both must produce the same
    // typed text, committed text and written value.
    for (const KeyPath path : { KeyPath::Keypad, KeyPath::Keyboard }) {
        const QByteArray pathName = path == KeyPath::Keypad ? "keypad" : "keyboard";
        row->setFocus();
        QTRY_VERIFY(row->hasFocus());
        // Cleared for each pass, so each pass's write is counted on its own.
        writeSpy.clear();
        pressEnter(path, row);
        QVERIFY2(row->isEditing(), pathName);
        typeKeys(path, row, keys);
        QVERIFY2(row->lineEdit()->text() == typed, pathName + ": " + row->lineEdit()->text().toUtf8());
        pressEnter(path, row->lineEdit());

        QVERIFY2(!row->isEditing(), pathName);
        QVERIFY2(row->lineEdit()->text() == committed, pathName + ": " + row->lineEdit()->text().toUtf8());
        QCOMPARE(writeSpy.size(), written < 0 ? 0 : 1);
        QCOMPARE(row->isWarning(), written < 0);
        if (written >= 0)
            QCOMPARE(unTypeData::fromWord(writeSpy.at(0).at(1).toUInt()).toFloat(), written);
        // A refused value opens a message dialog; closing it means the next pass starts with none
        // open.
        for (MessageDialog *message : m_window->findChildren<MessageDialog *>())
            message->close();
    }
}

void TstEditWidgets::backCancelsTimeEntry()
{
    m_store->report(minutesSecondsParam, 359999.0f, ParamCmd::Max);
    m_store->report(minutesSecondsParam, 600.0f);
    auto *row = show(new BaseEditWidget(minutesSecondsParam, 0));
    QApplication::setActiveWindow(m_host.get());
    row->setFocus();
    QTRY_VERIFY(row->hasFocus());
    QSignalSpy writeSpy(row, &BaseParamWidget::signalParamWrite);

    pressEnter(KeyPath::Keypad, row);
    typeKeys(KeyPath::Keypad, row, QStringLiteral("130"));
    // F3 on the keypad ends the edit without a write, and the stored 600 s shows again as 10:00.
    keypadPress(Qt::Key_F3);

    QVERIFY(!row->isEditing());
    QCOMPARE(row->lineEdit()->text(), QStringLiteral("10:00"));
    QCOMPARE(writeSpy.size(), 0);
}

void TstEditWidgets::outOfRangeSaidInWords_data()
{
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("max");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("queueRoom");
    // The message, or empty when none should show.
    QTest::addColumn<QString>("message");
    const QString heading = QStringLiteral("Значение вне диапазона\nДиапазон допустимых значений\n");
    QTest::newRow("number") << integerParam << 100.0f << "500" << ParamWriteQueue::capacity
                            << heading + "[0 ... 100]";
    QTest::newRow("m:ss") << minutesSecondsParam << 359999.0f << "599960" << ParamWriteQueue::capacity
                          << heading + "[0:00 ... 5999:59]";
    // Here 50 is within range but the queue is full, so no range message is expected.
    QTest::newRow("in range, link's write queue full") << integerParam << 100.0f << "50" << 0 << QString();
}

void TstEditWidgets::outOfRangeSaidInWords()
{
    QFETCH(quint16, id);
    QFETCH(float, max);
    QFETCH(QString, keys);
    QFETCH(int, queueRoom);
    QFETCH(QString, message);
    ParamWriteQueue &queue = m_store->params->writeQueue();
    while (queue.size() < ParamWriteQueue::capacity - queueRoom)
        queue.push(ParamWrite { 1, 0, 1 });
    m_store->report(id, max, ParamCmd::Max);
    m_store->report(id, 1.0f);
    auto *row = show(new BaseEditWidget(id, 0));
    // Set after the row is shown, so the footer can be checked as restored once the dialog is
    // dismissed.
    m_window->setTextInfo(QStringLiteral("form"));

    QTest::keyClick(row, Qt::Key_Return);
    typeKeys(KeyPath::Keyboard, row, keys);
    QTest::keyClick(row->lineEdit(), Qt::Key_Return);

    // Red, whether or not words say why.
    QVERIFY(row->isWarning());
    QCOMPARE(row->lineEdit()->property("state").toInt(), 4);
    auto *dialog = m_window->findChild<MessageDialog *>();
    QCOMPARE(dialog != nullptr, !message.isEmpty());
    if (!dialog)
        return;
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("dialogMessageLabel_"))->text(), message);
    // Acknowledged with the keypad's Enter; the value stays red.
    QTest::keyClick(dialog->button(0), Qt::Key_F4);
    QTRY_VERIFY(m_window->findChild<MessageDialog *>() == nullptr);
    QVERIFY(row->isWarning());
    QCOMPARE(m_window->textInfo(), QStringLiteral("form"));
}

void TstEditWidgets::passwordNeverLogged()
{
    m_store->report(passwordParam, 1234.0f);
    auto *row = show(new BasePassEditWidget(passwordParam, 0));
    QSignalSpy writeSpy(row, &BaseParamWidget::signalParamWrite);
    QStringList log;
    // The pointer is set before the handler is installed and cleared only after the previous
    // handler is back, so captureMessage never sees it null.
    capturedLog = &log;
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);

    QTest::keyClick(row, Qt::Key_Return);
    QTest::keyClicks(row->lineEdit(), "5678");
    QTest::keyClick(row->lineEdit(), Qt::Key_Return);

    qInstallMessageHandler(previous);
    capturedLog = nullptr;
    QCOMPARE(writeSpy.size(), 1);
    QCOMPARE(writeSpy.at(0).at(1).toUInt(), floatWord(5678.0f));
    // The edit is logged, with one end line and two setValue lines, yet neither the old 1234 nor
    // the new 5678 appears in any captured message.
    QVERIFY(log.filter(QStringLiteral("End edit param id:")).size() == 1);
    QCOMPARE(log.filter(QStringLiteral("BaseParamWidget::setValue")).size(), 2);
    for (const QString &line : log) {
        QVERIFY2(!line.contains(QLatin1String("5678")) && !line.contains(QLatin1String("1234")),
                 qPrintable(line));
    }
}

void TstEditWidgets::addressWrittenWholeOrNotAtAll()
{
    // Each octet is its own parameter, limited to 0 to 255 and holding 1, and is shown zero-padded
    // to three digits.
    const QList<quint16> ids { 515, 516, 517, 502 };
    for (quint16 id : ids) {
        m_store->report(id, 0.0f, ParamCmd::Min);
        m_store->report(id, 255.0f, ParamCmd::Max);
        m_store->report(id, 1.0f);
    }
    auto *row = show(new BaseAddrEditWidget(ids.at(0), ids.at(1), ids.at(2), ids.at(3), 0));
    QCOMPARE(row->lineEdit()->text(), QStringLiteral("001.001.001.001"));
    QSignalSpy writeSpy(row, &BaseParamWidget::signalParamWrite);

    QTest::keyClick(row, Qt::Key_Return);
    // The text is set directly. Since 300 is above 255, no octet is written, not even the three
    // valid ones, and the old text returns.
    row->lineEdit()->setText(QStringLiteral("192.168.001.300"));
    QTest::keyClick(row->lineEdit(), Qt::Key_Return);
    QCOMPARE(writeSpy.size(), 0);
    QVERIFY(row->isWarning());
    QCOMPARE(row->lineEdit()->text(), QStringLiteral("001.001.001.001"));

    QTest::keyClick(row, Qt::Key_Return);
    row->lineEdit()->setText(QStringLiteral("192.168.001.010"));
    QTest::keyClick(row->lineEdit(), Qt::Key_Return);
    // A valid address writes all four octets in the order of the ids, each as its float word.
    QCOMPARE(writeSpy.size(), 4);
    const QList<float> octets { 192, 168, 1, 10 };
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(writeSpy.at(i).at(0).toUInt(), uint(ids.at(i)));
        QCOMPARE(writeSpy.at(i).at(1).toUInt(), floatWord(octets.at(i)));
    }
}

void TstEditWidgets::stringFillsBothWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("first");
    QTest::addColumn<quint32>("second");
    // Characters are packed four to a 32-bit word. A text shorter than eight is padded with zero
    // bytes, so "AB1" leaves the top byte of the first word 0 and the whole second word 0.
    QTest::newRow("eight characters") << "ABCDEFGH" << 0x44434241u << 0x48474645u;
    QTest::newRow("zero padded") << "AB1" << 0x00314241u << 0u;
}

void TstEditWidgets::stringFillsBothWords()
{
    QFETCH(QString, text);
    QFETCH(quint32, first);
    QFETCH(quint32, second);
    auto *row = show(new BaseStringEditWidget(520, 521, 0));
    QSignalSpy writeSpy(row, &BaseParamWidget::signalParamWrite);
    // Words not reported yet show no letters.
    row->slotUpdateValue();
    QCOMPARE(row->lineEdit()->text(), QString());

    QTest::keyClick(row, Qt::Key_Return);
    QVERIFY(row->isEditing());
    QCOMPARE(row->lineEdit()->text(), QString());
    // Z followed by Del leaves the text empty again before the row's characters are entered.
    row->slotKeyboardEntered(QStringLiteral("Z"));
    row->slotKeyboardEntered(QStringLiteral("Del"));
    for (const QChar c : text)
        row->slotKeyboardEntered(QString(c));
    // Enter commits and writes both words, even when the second holds only padding.
    row->slotKeyboardEntered(QStringLiteral("Enter"));

    QVERIFY(!row->isEditing());
    QCOMPARE(writeSpy.size(), 2);
    QCOMPARE(writeSpy.at(0).at(1).toUInt(), first);
    QCOMPARE(writeSpy.at(1).at(1).toUInt(), second);

    // The store's words read back as the same text.
    m_store->reportWord(520, first);
    m_store->reportWord(521, second);
    row->slotUpdateValue();
    QCOMPARE(row->lineEdit()->text(), text);
}

void TstEditWidgets::uuidText()
{
    auto *row = show(new BaseUuidWidget(520, 521, 522, 523, 0));
    // With the first word 0 the text is empty, even though 521 holds a value.
    m_store->reportWord(520, 0u);
    m_store->reportWord(521, 0x12345678u);
    row->slotUpdateValue();
    QCOMPARE(row->text(), QString());

    m_store->reportWord(520, 0xdeadbeefu);
    m_store->reportWord(522, 0x0000abcdu);
    m_store->reportWord(523, 0x1u);
    // The text is uppercase hex, every group zero-padded: 520 as eight digits, 521 as two groups
    // of four, the high half of 522, then its low half joined to the eight digits of 523.
    row->slotUpdateValue();
    QCOMPARE(row->text(), QStringLiteral("DEADBEEF-1234-5678-0000-ABCD00000001"));
}

void TstEditWidgets::comboShowsUnlistedValue_data()
{
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("count");
    // An unlisted value is added as an extra item, so the count rises from 3 to 4. 15.7 shows as
    // 15, without the fraction, and takes its unit from the first item when that item's text is
    // two words, as "10 Гц" is. With one word or three, the number is followed only by a space.
    QTest::newRow("listed") << "10 Гц" << 20.0f << "20 Гц" << 3;
    QTest::newRow("unlisted, unit of the list") << "10 Гц" << 15.7f << "15 Гц" << 4;
    QTest::newRow("unlisted, one word") << "Выкл" << 5.0f << "5 " << 4;
    QTest::newRow("unlisted, three words") << "10 Гц max" << 5.0f << "5 " << 4;
}

void TstEditWidgets::comboShowsUnlistedValue()
{
    QFETCH(QString, firstText);
    QFETCH(float, value);
    QFETCH(QString, shown);
    QFETCH(int, count);
    PairList list;
    list.append(10, firstText);
    list.append(20, QStringLiteral("20 Гц"));
    list.append(30, QStringLiteral("30 Гц"));
    auto *row = show(new BaseComboBox(integerParam, list, 0));
    QCOMPARE(row->comboBox()->objectName(), QStringLiteral("valueComboBox_"));

    m_store->report(integerParam, value);
    row->slotUpdateValue();
    QCOMPARE(row->comboBox()->currentText(), shown);
    QCOMPARE(row->comboBox()->count(), count);

    // A later listed value drops the extra item.
    m_store->report(integerParam, 30.0f);
    row->slotUpdateValue();
    QCOMPARE(row->comboBox()->currentText(), QStringLiteral("30 Гц"));
    QCOMPARE(row->comboBox()->count(), 3);
}

void TstEditWidgets::comboChoiceCommitsOnce()
{
    m_window->setTextInfo(QStringLiteral("form"));
    m_store->report(integerParam, 100.0f, ParamCmd::Max);
    m_store->report(integerParam, 10.0f);
    auto *row = show(new BaseComboBox(integerParam, frequencies(), 0));
    QSignalSpy writeSpy(row, &BaseParamWidget::signalParamWrite);
    QSignalSpy endSpy(row, &BaseComboBox::signalEditingEnd);

    // Return opens the list at once and blanks the footer while it is shown.
    QTest::keyClick(row, Qt::Key_Return);
    QVERIFY(row->isEditing());
    QVERIFY(row->comboBox()->isPopupOpen());
    QCOMPARE(m_window->textInfo(), QString());
    ItemView *view = row->comboBox()->itemView();
    QVERIFY(qobject_cast<DelegateWithoutFocus *>(view->itemDelegate()));
    // The list opens on the current value's item, which is row 0 for 10.
    QCOMPARE(view->currentIndex().row(), 0);
    // No wrap-around at either end.
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(view->currentIndex().row(), 0);
    QTest::keyClick(view, Qt::Key_F8);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), 2);
    // F6 steps up one row, from 30 to 20, and F4 accepts it. The result is one write of 20's word,
    // a successful end, and the footer restored.
    QTest::keyClick(view, Qt::Key_F6);
    QTest::keyClick(view, Qt::Key_F4);

    QVERIFY(!row->isEditing());
    QVERIFY(!row->comboBox()->isPopupOpen());
    QCOMPARE(writeSpy.size(), 1);
    QCOMPARE(writeSpy.at(0).at(1).toUInt(), floatWord(20.0f));
    QCOMPARE(endSpy.size(), 1);
    QCOMPARE(endSpy.at(0).at(0).toBool(), true);
    QCOMPARE(row->comboBox()->currentText(), QStringLiteral("20 Гц"));
    QCOMPARE(m_window->textInfo(), QStringLiteral("form"));
    QCOMPARE(row->state(), 1);
}

void TstEditWidgets::comboEscapeCancelsWithoutWrite()
{
    m_store->report(integerParam, 100.0f, ParamCmd::Max);
    m_store->report(integerParam, 10.0f);
    auto *row = show(new BaseComboBox(integerParam, frequencies(), 0));
    QSignalSpy writeSpy(row, &BaseParamWidget::signalParamWrite);
    QSignalSpy endSpy(row, &BaseComboBox::signalEditingEnd);

    // F4 on the row opens the list as Return does. After one step down, both Escape and F3 close
    // it with a failed end and no write, leaving 10 selected.
    for (const Qt::Key key : { Qt::Key_Escape, Qt::Key_F3 }) {
        QTest::keyClick(row, Qt::Key_F4);
        QVERIFY(row->isEditing());
        QTest::keyClick(row->comboBox()->itemView(), Qt::Key_Down);
        QTest::keyClick(row->comboBox()->itemView(), key);
        QVERIFY(!row->isEditing());
        QVERIFY(!row->comboBox()->isPopupOpen());
    }
    QCOMPARE(writeSpy.size(), 0);
    QCOMPARE(endSpy.size(), 2);
    QCOMPARE(endSpy.at(0).at(0).toBool(), false);
    QCOMPARE(row->comboBox()->currentText(), QStringLiteral("10 Гц"));

    // Refused access opens nothing.
    GuiContext::isAccess = [](QWidget *, quint16, int, const QString &) { return false; };
    QTest::keyClick(row, Qt::Key_Return);
    QVERIFY(!row->isEditing());
    QVERIFY(!row->comboBox()->isPopupOpen());
}

void TstEditWidgets::comboRefusalSaysWhyAndKeepsValue_data()
{
    QTest::addColumn<int>("queueRoom");
    // The message, or empty when none should show.
    QTest::addColumn<QString>("message");
    // The list offers 30 Hz; the controller's maximum is 25.
    QTest::newRow("outside the limits")
        << ParamWriteQueue::capacity
        << QStringLiteral("Значение вне диапазона\nДиапазон допустимых значений\n[0 ... 25]");
    QTest::newRow("within the limits, link's write queue full") << 0 << QString();
}

void TstEditWidgets::comboRefusalSaysWhyAndKeepsValue()
{
    QFETCH(int, queueRoom);
    QFETCH(QString, message);
    ParamWriteQueue &queue = m_store->params->writeQueue();
    while (queue.size() < ParamWriteQueue::capacity - queueRoom)
        queue.push(ParamWrite { 1, 0, 1 });
    m_store->report(integerParam, 25.0f, ParamCmd::Max);
    m_store->report(integerParam, 10.0f);
    auto *row = show(new BaseComboBox(integerParam, frequencies(), 0));
    QSignalSpy writeSpy(row, &BaseParamWidget::signalParamWrite);
    QSignalSpy endSpy(row, &BaseComboBox::signalEditingEnd);

    QTest::keyClick(row, Qt::Key_Return);
    // 20 Hz for the full queue, 30 Hz past the maximum.
    QTest::keyClick(row->comboBox()->itemView(), Qt::Key_Down);
    if (!message.isEmpty())
        QTest::keyClick(row->comboBox()->itemView(), Qt::Key_Down);
    // Return on the list attempts the commit. Both refusals end the edit as failed and keep 10
    // shown, but only the range refusal opens a modal dialog.
    QTest::keyClick(row->comboBox()->itemView(), Qt::Key_Return);

    QCOMPARE(writeSpy.size(), 0);
    QCOMPARE(endSpy.size(), 1);
    QCOMPARE(endSpy.at(0).at(0).toBool(), false);
    QCOMPARE(row->comboBox()->currentText(), QStringLiteral("10 Гц"));
    auto *dialog = m_window->findChild<MessageDialog *>();
    QCOMPARE(dialog != nullptr, !message.isEmpty());
    if (!dialog)
        return;
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("dialogMessageLabel_"))->text(), message);
}

void TstEditWidgets::unboundComboKeepsCurrentValue()
{
    auto *row = show(new BaseComboBox2(0));
    // The row is built without a parameter id and gets its list and starting value here.
    row->setValuesList(frequencies(), 30);
    QCOMPARE(row->currentValue(), 30);
    QCOMPARE(row->comboBox()->currentText(), QStringLiteral("30 Гц"));
    QSignalSpy writeSpy(row, &BaseParamWidget::signalParamWrite);
    QSignalSpy endSpy(row, &BaseComboBox::signalEditingEnd);

    QTest::keyClick(row, Qt::Key_Return);
    QTest::keyClick(row->comboBox()->itemView(), Qt::Key_Up);
    QTest::keyClick(row->comboBox()->itemView(), Qt::Key_Return);
    // Up and Return move the current value from 30 to 20 and end the edit successfully.
    QCOMPARE(row->currentValue(), 20);
    QCOMPARE(endSpy.size(), 1);
    QCOMPARE(endSpy.at(0).at(0).toBool(), true);

    QTest::keyClick(row, Qt::Key_Return);
    QTest::keyClick(row->comboBox()->itemView(), Qt::Key_Up);
    // Escape discards the step up to 10, so 20 stays. Across both edits nothing is written, since
    // no parameter is behind the row.
    QTest::keyClick(row->comboBox()->itemView(), Qt::Key_Escape);
    QCOMPARE(row->currentValue(), 20);
    QCOMPARE(row->comboBox()->currentText(), QStringLiteral("20 Гц"));
    QCOMPARE(writeSpy.size(), 0);
}

void TstEditWidgets::factoriesBuildRowsInOrder()
{
    FactoryForm form;
    // The rows exist afterwards, so this overload builds them through the overridden createForm().
    form.createForm(-1);
    // Untitled rows take their label from Common::getTextFromId of their parameter, and titled
    // rows show the given title.
    const QStringList names { Common::getTextFromId(integerParam),  QStringLiteral("Коэффициент"),
                              Common::getTextFromId(integerParam),  QStringLiteral("Частота"),
                              Common::getTextFromId(passwordParam), QStringLiteral("Идентификатор") };
    QCOMPARE(form.rowCount(), names.size());
    for (int row = 0; row < names.size(); ++row) {
        const auto *name = form.rowWidget(row)->findChild<QLabel *>(QStringLiteral("nameLabel_"));
        QVERIFY(name);
        QCOMPARE(name->text(), names.at(row));
    }
    QVERIFY(qobject_cast<BaseEditWidget *>(form.rowWidget(1)));
    QVERIFY(qobject_cast<BaseComboBox2 *>(form.rowWidget(3)));
    // Row 2 is the bound combo rather than a BaseComboBox2, and row 3 shows its preset 20.
    QVERIFY(!qobject_cast<BaseComboBox2 *>(form.rowWidget(2)));
    QCOMPARE(static_cast<BaseComboBox2 *>(form.rowWidget(3))->comboBox()->currentText(),
             QStringLiteral("20 Гц"));
    QVERIFY(qobject_cast<BasePassEditWidget *>(form.rowWidget(4)));
    QVERIFY(qobject_cast<BaseUuidWidget *>(form.rowWidget(5)));
}

void TstEditWidgets::editMovesToNextRow_data()
{
    QTest::addColumn<float>("autoMove");
    QTest::addColumn<int>("rowAfter");
    // When parameter 1372 is nonzero, a successful commit moves on to the next row; when it is 0,
    // the current row stays.
    QTest::newRow("1372 set") << 1.0f << 1;
    QTest::newRow("1372 zero") << 0.0f << 0;
}

void TstEditWidgets::editMovesToNextRow()
{
    QFETCH(float, autoMove);
    QFETCH(int, rowAfter);
    m_store->report(1372, autoMove);
    m_store->report(integerParam, 100.0f, ParamCmd::Max);
    m_store->report(integerParam, 42.0f);
    FactoryForm form;
    form.createForm(-1);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *row = qobject_cast<BaseEditWidget *>(form.rowWidget(0));
    // Showing the form puts the focus on its first row. The check is polled because focus arrives
    // through events.
    QTRY_VERIFY(row->hasFocus());

    QTest::keyClick(row, Qt::Key_Return);
    QTest::keyClicks(row->lineEdit(), "55");
    QTest::keyClick(row->lineEdit(), Qt::Key_Return);
    QCOMPARE(form.currentRow(), rowAfter);
    // The focus follows the current row, wherever the commit left it.
    QTRY_VERIFY(form.rowWidget(rowAfter)->hasFocus());
}

QTEST_MAIN(TstEditWidgets)
#include "tst_editwidgets.moc"

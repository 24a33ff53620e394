/*
 * Drives the panel's parameter widgets against a fresh StoreFixture in every test, shown
 * offscreen, and checks what they display and what they write. init hands the fixture's parameter
 * store to GuiContext, and cleanup takes it back before the fixture is destroyed, so every widget
 * built in a test reads and writes that one store. Values go in through the fixture's report and
 * reportWord helpers or straight through slotParamUpdated. Results are read back from child labels
 * found by object name. Several checks depend on the deferred refresh: hidden rows wait for their
 * next show, and bursts of notifications fold into one redraw within refreshWindowMs.
 */
#include "baseparamlabel.h"
#include "basestatustextwidget.h"
#include "basestatuswidget.h"
#include "common.h"
#include "guicontext.h"
#include "pushbutton.h"
#include "statuspushbutton.h"
#include "storefixture.h"
#include "timestatewidget.h"

#include <QLabel>
#include <QtTest>
#include <QVBoxLayout>

namespace {

// Window of the refresh timer plus a margin: after it, a refresh that was
// going to happen has happened.
constexpr int refreshWindowMs = 700;

// Turns a float into the 32-bit word form that notifications and write signals carry, so expected
// write arguments can be compared word for word.
quint32 floatWord(float value)
{
    return unTypeData::fromFloat(value).toU32();
}

// Searches all descendants of row by object name; findChild gives nullptr when no label has that
// name.
QLabel *label(const QWidget *row, const char *name)
{
    return row->findChild<QLabel *>(QLatin1String(name));
}

// Counts the redraws the binding asks for.
class CountingWidget : public BaseParamWidget
{
public:
    using BaseParamWidget::BaseParamWidget;
    // Counts calls instead of drawing, so a test sees how often the binding asked for a refresh;
    // the first show already causes one.
    void slotUpdateValue() override { ++redraws; }
    int redraws = 0;
};

} // namespace

// The button rows and the read-only parameter rows on the shipped store,
// shown offscreen.
class TstParamWidgets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buttonClicksOnTapNotOnDrag();
    void buttonKeys_data();
    void buttonKeys();
    void rowsShowFocusState();
    void statusButtonIconFollowsValue();

    void hiddenRowRedrawsOnShow();
    void notificationsAreFoldedIntoOneRedraw();
    void statusRowFormatsValueAndUnit();
    void bitModeShowsBinaryWord();
    void hexModeShowsEightDigits();
    void textRowKeepsLastTextWhenInvalidOrUnmatched();
    void paramLabelShowsTextByValue();
    void unknownParameterShowsAndWritesNothing();

    void writeNumber_data();
    void writeNumber();
    void writeText_data();
    void writeText();

    void timeStateFollowsStationState_data();
    void timeStateFollowsStationState();
    void timeStateFollowsStateChange();

private:
    // Rebuilt for every test in init, so values reported in one test never reach the next.
    std::unique_ptr<StoreFixture> m_store;
    // Holds the icon files written by statusButtonIconFollowsValue; the directory is removed
    // together with the test object.
    QTemporaryDir m_icons;
};

void TstParamWidgets::init()
{
    m_store = std::make_unique<StoreFixture>();
    // Widgets look parameters up through GuiContext, so this must be set before any widget is
    // built in the test.
    GuiContext::setParameters(m_store->params.get());
}

void TstParamWidgets::cleanup()
{
    // Cleared before the fixture is reset, so GuiContext never keeps a pointer to a destroyed
    // store between tests.
    GuiContext::setParameters(nullptr);
    m_store.reset();
}

void TstParamWidgets::buttonClicksOnTapNotOnDrag()
{
    // Index 4 is what both clicked and mousePress carry back.
    PushButton button(4, QStringLiteral("Защиты"));
    button.resize(200, 40);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &PushButton::clicked);
    QSignalSpy pressed(&button, &PushButton::mousePress);

    // A press and release at the same point is a tap: one click that carries the index.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 4);

    // A finger that moved scrolls the form and does not click.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 30));
    QCOMPARE(clicked.count(), 1);
    // mousePress still fires for the dragged press, so the second press is counted even though no
    // click followed.
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed.at(1).at(0).toInt(), 4);
}

void TstParamWidgets::buttonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("clicks");
    // Return, Enter and F4 click; an auto-repeated Return and any other key do not.
    QTest::newRow("Return") << int(Qt::Key_Return) << false << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << false << true;
    QTest::newRow("F4") << int(Qt::Key_F4) << false << true;
    QTest::newRow("held Return") << int(Qt::Key_Return) << true << false;
    QTest::newRow("Down") << int(Qt::Key_Down) << false << false;
}

void TstParamWidgets::buttonKeys()
{
    QFETCH(int, key);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, clicks);
    PushButton button(2, QStringLiteral("Архивы"));
    QSignalSpy clicked(&button, &PushButton::clicked);

    // Sent directly rather than through QTest so the auto-repeat flag can be set and isAccepted
    // read afterwards.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&button, &press);
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
    // What the button does not use goes on to the form (held arrows keep
    // moving the focus there).
    QCOMPARE(press.isAccepted(), clicks);
}

void TstParamWidgets::rowsShowFocusState()
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *button = new PushButton(0, QStringLiteral("Меню"));
    auto *row = new BaseStatusWidget(2, 1);
    layout->addWidget(button);
    layout->addWidget(row);
    form.show();
    // In an inactive window setFocus only records the focus widget and sends no focus-in, so the
    // form is made active first.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));

    button->setFocus();
    // Focus-in may arrive later, so QTRY waits for the button's state property to become 1; its
    // icon and text labels then carry the same state.
    QTRY_COMPARE(button->property("state").toInt(), 1);
    for (const char *name : { "iconButton_", "textButton_" })
        QCOMPARE(label(button, name)->property("state").toInt(), 1);
    // The row without focus keeps state 0 on its labels.
    QCOMPARE(label(row, "valueLabel_")->property("state").toInt(), 0);

    // Moving the focus drops the button and its labels back to 0 and sets all three labels of the
    // row to 1.
    row->setFocus();
    QTRY_COMPARE(row->state(), 1);
    QCOMPARE(button->property("state").toInt(), 0);
    QCOMPARE(label(button, "textButton_")->property("state").toInt(), 0);
    for (const char *name : { "nameLabel_", "valueLabel_", "unitLabel_" })
        QCOMPARE(label(row, name)->property("state").toInt(), 1);
}

void TstParamWidgets::statusButtonIconFollowsValue()
{
    // Icons of different sizes tell which one is shown.
    PairList icons;
    for (int i = 0; i < 3; ++i) {
        const QString path = m_icons.filePath(QStringLiteral("state%1.png").arg(i));
        // Icon i is i+1 pixels wide, so a width of 3 means the icon for value 2 is shown.
        QPixmap icon(i + 1, i + 1);
        icon.fill(Qt::red);
        QVERIFY(icon.save(path));
        icons.append(i, path);
    }
    auto iconWidth = [](const PushButton &button) {
        return label(&button, "iconButton_")->pixmap(Qt::ReturnByValue).width();
    };

    // Reported before construction, so the button starts with value 2's icon, which is 3 pixels
    // wide.
    m_store->report(43, 2.0f);
    StatusPushButton button(5, 43, QStringLiteral("Повышенное напряжение"), icons);
    QCOMPARE(iconWidth(button), 3);
    QCOMPARE(button.index(), 5);

    // Hidden buttons follow at once: a menu comes up with current states.
    QVERIFY(button.isHidden());
    m_store->report(43, 1.0f);
    // Value 1 picks the 2-pixel icon with no show and no wait.
    QCOMPARE(iconWidth(button), 2);
    // Values that have no icon leave the last icon in place.
    for (float outside : { 3.0f, -1.0f }) {
        m_store->report(43, outside);
        QCOMPARE(iconWidth(button), 2);
    }
    // A path to a file that does not exist also keeps the previous pixmap.
    button.setIcon(m_icons.filePath(QStringLiteral("missing.png")));
    QCOMPARE(iconWidth(button), 2);

    // Without any icon the icon label stays out of the row.
    PushButton plain(0, QStringLiteral("Насос"));
    plain.show();
    QVERIFY(label(&plain, "iconButton_")->isHidden());
}

void TstParamWidgets::hiddenRowRedrawsOnShow()
{
    QWidget form;
    // Parameter 2 with nothing reported shows the placeholder ---.
    auto *row = new BaseStatusWidget(2, 0, &form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QLabel *value = label(row, "valueLabel_");
    QCOMPARE(value->text(), QStringLiteral("---"));

    // While the row is hidden, neither the report nor a full refresh window changes the
    // placeholder.
    row->hide();
    m_store->report(2, 12.34f);
    QTest::qWait(refreshWindowMs);
    QCOMPARE(value->text(), QStringLiteral("---"));

    // Showing redraws at once, without a wait, and 12.34 is shown to one decimal as 12.3.
    row->show();
    QCOMPARE(value->text(), QStringLiteral("12.3"));
    m_store->report(2, 5.0f);
    // Once the row is visible, later reports arrive through the timed refresh, hence QTRY.
    QTRY_COMPARE(value->text(), QStringLiteral("5.0"));
}

void TstParamWidgets::notificationsAreFoldedIntoOneRedraw()
{
    CountingWidget row(2);
    row.show();
    // The first show asks for one redraw.
    QCOMPARE(row.redraws, 1);

    // A burst of reports within one turn of the event loop.
    for (int i = 0; i < 20; ++i)
        m_store->params->slotParamUpdated(2, floatWord(float(i)), ParamCmd::Value);
    // The twenty notifications for parameter 2 and this report of parameter 3 must add only one
    // redraw, and no further redraw may follow within the refresh window.
    m_store->report(3, 1.0f);
    QTRY_COMPARE(row.redraws, 2);
    QTest::qWait(refreshWindowMs);
    QCOMPARE(row.redraws, 2);
}

void TstParamWidgets::statusRowFormatsValueAndUnit()
{
    // With parameter 2 as a plain row, the name comes from Common, the unit is А and the value
    // field is the narrow 93-pixel one.
    BaseStatusWidget current(2, 0);
    QCOMPARE(label(&current, "nameLabel_")->text(), Common::getTextFromId(2));
    QCOMPARE(label(&current, "unitLabel_")->text(), QStringLiteral("А"));
    QCOMPARE(label(&current, "valueLabel_")->width(), 93);
    current.setName(QStringLiteral("Ток фазы A"));
    QCOMPARE(label(&current, "nameLabel_")->text(), QStringLiteral("Ток фазы A"));

    // Pressures are shown in the operator's unit.
    m_store->report(215, 2.5f);
    // Reporting 3 for parameter 585 makes pressures show in бар: the stored 2.5 of parameter 215
    // reads 25.00, with two decimals.
    m_store->report(585, 3.0f);
    BaseStatusWidget pressure(215, 1);
    // Called directly because the row is never shown, so no refresh would run.
    pressure.slotUpdateValue();
    QCOMPARE(label(&pressure, "valueLabel_")->text(), QStringLiteral("25.00"));
    QCOMPARE(label(&pressure, "unitLabel_")->text(), QStringLiteral("бар"));

    // Date-times take the wide field and have no unit.
    const QDateTime time(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // Date-times are reported as raw seconds since the epoch, not as float bits.
    m_store->reportWord(532, quint32(time.toSecsSinceEpoch()));
    BaseStatusWidget clock(532, 2);
    clock.show();
    // The text matches the UTC time the seconds were made from, in year.month.day order, in the
    // 198-pixel wide field.
    QCOMPARE(label(&clock, "valueLabel_")->text(), QStringLiteral("2024.01.02 03:04:05"));
    QCOMPARE(label(&clock, "valueLabel_")->width(), 198);
    QVERIFY(label(&clock, "unitLabel_")->isHidden());
}

void TstParamWidgets::bitModeShowsBinaryWord()
{
    BaseStatusWidget row(2, 0);
    // Bit mode widens the value field to 198 pixels and hides the unit.
    row.setBitEnabled(true);
    row.show();
    QLabel *value = label(&row, "valueLabel_");
    QCOMPARE(value->text(), QStringLiteral("---"));
    QCOMPARE(value->width(), 198);
    QVERIFY(label(&row, "unitLabel_")->isHidden());

    m_store->reportWord(2, 0x5);
    row.slotUpdateValue();
    // 0x5 is padded to sixteen binary digits and followed by b.
    QCOMPARE(value->text(), QStringLiteral("0000000000000101b"));
    m_store->reportWord(2, 0x12345);
    row.slotUpdateValue();
    // 0x12345 needs seventeen digits and keeps all of them: sixteen is a minimum width, not a cut.
    QCOMPARE(value->text(), QStringLiteral("10010001101000101b"));

    // noValue brings back the placeholder.
    m_store->reportWord(2, unTypeData::noValue);
    row.slotUpdateValue();
    QCOMPARE(value->text(), QStringLiteral("---"));

    // Leaving bit mode restores the narrow field and the unit.
    row.setBitEnabled(false);
    QCOMPARE(value->width(), 93);
    QVERIFY(!label(&row, "unitLabel_")->isHidden());
}

void TstParamWidgets::hexModeShowsEightDigits()
{
    BaseStatusWidget row(1103, 0);
    // Hex mode uses the same wide field.
    row.setHexEnabled(true);
    row.show();
    QLabel *value = label(&row, "valueLabel_");
    QCOMPARE(value->text(), QStringLiteral("---"));
    QCOMPARE(value->width(), 198);
    m_store->reportWord(1103, 0x1a2bu);
    row.slotUpdateValue();
    // 0x1a2b is zero-padded to eight upper-case digits.
    QCOMPARE(value->text(), QStringLiteral("00001A2B"));
    m_store->reportWord(1103, 0xdeadbeefu);
    row.slotUpdateValue();
    QCOMPARE(value->text(), QStringLiteral("DEADBEEF"));
}

void TstParamWidgets::textRowKeepsLastTextWhenInvalidOrUnmatched()
{
    PairList texts;
    texts.append(0, QStringLiteral("Выкл"));
    texts.append(1, QStringLiteral("Вкл"));
    // The text of parameter 43 is chosen by matching its value against the pairs.
    BaseStatusTextWidget row(43, 0);
    row.setValuesList(texts);
    QLabel *value = label(&row, "valueTextLabel_");
    // Before any value the text label is empty, not the --- placeholder.
    QCOMPARE(value->text(), QString());

    m_store->report(43, 1.0f);
    row.slotUpdateValue();
    QCOMPARE(value->text(), QStringLiteral("Вкл"));
    m_store->report(43, 5.0f);
    row.slotUpdateValue();
    // 5 matches no pair and noValue is invalid; both keep the text shown before.
    QCOMPARE(value->text(), QStringLiteral("Вкл"));
    m_store->reportWord(43, unTypeData::noValue);
    row.slotUpdateValue();
    QCOMPARE(value->text(), QStringLiteral("Вкл"));
    m_store->report(43, 0.0f);
    row.slotUpdateValue();
    QCOMPARE(value->text(), QStringLiteral("Выкл"));
}

void TstParamWidgets::paramLabelShowsTextByValue()
{
    // The list is indexed by value: 0 takes the first text and 1 the second.
    BaseParamLabel texts(43, { QStringLiteral("Выкл"), QStringLiteral("Вкл") });
    QLabel *text = label(&texts, "BaseLabel");
    m_store->report(43, 1.0f);
    texts.slotUpdateValue();
    QCOMPARE(text->text(), QStringLiteral("Вкл"));
    // Indices past either end keep the last text.
    for (float outside : { 2.0f, -1.0f }) {
        m_store->report(43, outside);
        texts.slotUpdateValue();
        QCOMPARE(text->text(), QStringLiteral("Вкл"));
    }

    // Without texts the label shows the number; 7.25 at one decimal becomes 7.3.
    BaseParamLabel number(2);
    m_store->report(2, 7.25f);
    number.slotUpdateValue();
    QCOMPARE(label(&number, "BaseLabel")->text(), QStringLiteral("7.3"));
}

void TstParamWidgets::unknownParameterShowsAndWritesNothing()
{
    // Registered before construction, so the warning is expected; QTest also fails the test if the
    // message never comes.
    QTest::ignoreMessage(QtWarningMsg, "BaseParamWidget: unknown parameter 65000");
    BaseStatusWidget row(65000, 0);
    QSignalSpy writes(&row, &BaseParamWidget::signalParamWrite);
    row.show();
    // The value label stays empty rather than showing ---.
    QCOMPARE(label(&row, "valueLabel_")->text(), QString());
    // Each setValue overload refuses, and no write signal is sent.
    QVERIFY(!row.setValue(1.0f));
    QVERIFY(!row.setValue(1u));
    QVERIFY(!row.setValue(QStringLiteral("1")));
    QCOMPARE(writes.count(), 0);
}

void TstParamWidgets::writeNumber_data()
{
    // Parameter 2: resolution 1/10, limits 0..100, stored value 10.0.
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("written");
    // Half a step is 0.05: 100.06 and -0.06 lie beyond the limits by more than that and are
    // refused, while 100.04 lies within it and is written.
    QTest::newRow("above maximum") << 100.06f << false << false;
    QTest::newRow("below minimum") << -0.06f << false << false;
    QTest::newRow("maximum within half a step") << 100.04f << true << true;
    // 10.04 equals the stored 10.0 at one-decimal resolution, so it is accepted but not written.
    QTest::newRow("same value") << 10.0f << true << false;
    QTest::newRow("same at resolution") << 10.04f << true << false;
    QTest::newRow("new value") << 10.1f << true << true;
}

void TstParamWidgets::writeNumber()
{
    QFETCH(float, value);
    QFETCH(bool, accepted);
    QFETCH(bool, written);
    // The limits go in through the Min and Max commands before the value itself.
    m_store->report(2, 0.0f, ParamCmd::Min);
    m_store->report(2, 100.0f, ParamCmd::Max);
    m_store->report(2, 10.0f);
    CountingWidget row(2);
    QSignalSpy setValues(&row, &BaseParamWidget::signalSetValue);
    QSignalSpy writes(&row, &BaseParamWidget::signalParamWrite);
    QSignalSpy storeWrites(m_store->params.get(), &Parameters::signalParamWrite);

    // signalSetValue follows acceptance alone, while both write signals follow only a real change.
    QCOMPARE(row.setValue(value), accepted);
    QCOMPARE(setValues.count(), accepted ? 1 : 0);
    QCOMPARE(writes.count(), written ? 1 : 0);
    QCOMPARE(storeWrites.count(), written ? 1 : 0);
    if (written) {
        // The store's write carries the id, the value's float word and 1.
        const QList<QVariant> expected { quint16(2), floatWord(value), 1 };
        QCOMPARE(storeWrites.at(0), expected);
    }
}

void TstParamWidgets::writeText_data()
{
    QTest::addColumn<int>("physic");
    QTest::addColumn<int>("unitOut");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("minimum");
    QTest::addColumn<bool>("accepted");
    // The word sent: raw seconds for date-times, float bits otherwise.
    QTest::addColumn<quint32>("word");

    // Seconds since the epoch of a UTC date and time.
    const auto seconds = [](int y, int m, int d, int h = 0, int min = 0, int s = 0) {
        return quint32(QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::UTC).toSecsSinceEpoch());
    };
    // physic selects the kind of entry and unitOut its format; physic 1 rows write raw seconds.
    QTest::newRow("date-time") << 1 << 1 << "2024.01.02 03:04:05" << 0.0f << true
                               << seconds(2024, 1, 2, 3, 4, 5);
    // The two-digit year 24 is read as 2024.
    QTest::newRow("date, two-digit year") << 1 << 2 << "24.01.02" << 0.0f << true << seconds(2024, 1, 2);
    QTest::newRow("invalid date") << 1 << 1 << "2024.13.02 03:04:05" << 0.0f << false << 0u;
    // 2024-01-02 is about 1.7e9 seconds, below the 2e9 minimum, so it is refused.
    QTest::newRow("date below minimum") << 1 << 1 << "2024.01.02 03:04:05" << 2e9f << false << 0u;
    QTest::newRow("seconds") << 1 << 0 << "12345" << 0.0f << true << 12345u;
    QTest::newRow("seconds, not a number") << 1 << 0 << "12a" << 0.0f << false << 0u;
    // 61:005 gives 61005, that is 61 seconds and 5 milliseconds counted in milliseconds; 02:03 as
    // mm:ss gives 2*60+3 = 123 seconds.
    QTest::newRow("ss:ms") << 2 << 3 << "61:005" << 0.0f << true << floatWord(61005);
    // Minutes and hours are scaled to seconds: 5 minutes gives 300 and 2 hours gives 7200.
    QTest::newRow("minutes") << 2 << 4 << "5" << 0.0f << true << floatWord(300);
    QTest::newRow("mm:ss") << 2 << 5 << "02:03" << 0.0f << true << floatWord(123);
    QTest::newRow("hours") << 2 << 6 << "2" << 0.0f << true << floatWord(7200);
    // 01:02 as hh:mm gives 3600+120 = 3720, and 01:02:05 adds 5 to that.
    QTest::newRow("hh:mm") << 2 << 7 << "01:02" << 0.0f << true << floatWord(3720);
    QTest::newRow("hh:mm:ss") << 2 << 8 << "01:02:05" << 0.0f << true << floatWord(3725);
    QTest::newRow("hh:mm:ss, bad field") << 2 << 8 << "01:xx:05" << 0.0f << false << 0u;
    // hh:mm:ss needs all three fields, so two fields are refused.
    QTest::newRow("hh:mm:ss, missing field") << 2 << 8 << "01:02" << 0.0f << false << 0u;
    QTest::newRow("interval in seconds") << 2 << 0 << "42.5" << 0.0f << true << floatWord(42.5f);
    QTest::newRow("number") << 0 << 0 << "12.5" << 0.0f << true << floatWord(12.5f);
    // 0 on a parameter never reported still counts as a change and is written.
    QTest::newRow("zero, never reported") << 0 << 0 << "0" << 0.0f << true << floatWord(0.0f);
    QTest::newRow("not a number") << 0 << 0 << "abc" << 0.0f << false << 0u;
    // 25 entered in бар is stored as 2.5, the inverse of the stored 2.5 shown as 25.00.
    QTest::newRow("pressure in bar") << 18 << 0 << "25" << 0.0f << true << floatWord(2.5f);
}

void TstParamWidgets::writeText()
{
    QFETCH(int, physic);
    QFETCH(int, unitOut);
    QFETCH(QString, text);
    QFETCH(float, minimum);
    QFETCH(bool, accepted);
    QFETCH(quint32, word);
    // A parameter never reported: every accepted entry is a change.
    ParameterDef *def = m_store->params->getParameter(1000);
    QVERIFY(def);
    // The definition is edited in place, so one parameter can take each kind of entry.
    def->physic = quint8(physic);
    def->unitOut = quint8(unitOut);
    def->discret = 1;
    def->min = minimum;
    // With discret 1 and these limits, every row's value is inside the range except the date row
    // with the raised minimum.
    def->max = 4e9f;
    m_store->report(585, 3.0f); // pressures entered in bar
    CountingWidget row(1000);
    QSignalSpy writes(&row, &BaseParamWidget::signalParamWrite);

    QCOMPARE(row.setValue(text), accepted);
    QCOMPARE(writes.count(), accepted ? 1 : 0);
    // Argument 1 of the write is the word sent.
    if (accepted)
        QCOMPARE(writes.at(0).at(1).value<quint32>(), word);
}

void TstParamWidgets::timeStateFollowsStationState_data()
{
    QTest::addColumn<float>("state");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("time");
    // Values under 2, 1.5 included, give the Останов name and parameter 529's 3725 s as 1:02:05; 2
    // and above give the В работе name and parameter 528's 100 s as 0:01:40.
    QTest::newRow("0") << 0.0f << QStringLiteral("Останов") << QStringLiteral("1:02:05");
    QTest::newRow("1") << 1.0f << QStringLiteral("Останов") << QStringLiteral("1:02:05");
    QTest::newRow("1.5") << 1.5f << QStringLiteral("Останов") << QStringLiteral("1:02:05");
    QTest::newRow("2") << 2.0f << QStringLiteral("В работе") << QStringLiteral("0:01:40");
    QTest::newRow("3") << 3.0f << QStringLiteral("В работе") << QStringLiteral("0:01:40");
}

void TstParamWidgets::timeStateFollowsStationState()
{
    QFETCH(float, state);
    QFETCH(QString, name);
    QFETCH(QString, time);
    m_store->report(528, 100.0f);
    m_store->report(529, 3725.0f);
    m_store->report(13, state);
    TimeStateWidget row;
    // The first show draws at once, so no wait is needed.
    row.show();
    QCOMPARE(label(&row, "nameLabel_")->text(), name);
    QCOMPARE(label(&row, "valueLongLabel_")->text(), time);
}

void TstParamWidgets::timeStateFollowsStateChange()
{
    m_store->report(528, 100.0f);
    m_store->report(529, 3725.0f);
    m_store->report(13, 0.0f);
    TimeStateWidget row;
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QLabel *name = label(&row, "nameLabel_");
    QLabel *time = label(&row, "valueLongLabel_");
    QCOMPARE(name->text(), QStringLiteral("Останов"));

    // A start and a stop with no new report of either time.
    m_store->report(13, 3.0f);
    QTRY_COMPARE(name->text(), QStringLiteral("В работе"));
    // The time switches to parameter 528 along with the name, without any new report of 528.
    QCOMPARE(time->text(), QStringLiteral("0:01:40"));
    m_store->report(13, 1.0f);
    QTRY_COMPARE(name->text(), QStringLiteral("Останов"));
    QCOMPARE(time->text(), QStringLiteral("1:02:05"));

    // The times themselves still redraw it.
    m_store->report(529, 2.0f);
    // A new value of 2 s for parameter 529 shows as 0:00:02.
    QTRY_COMPARE(time->text(), QStringLiteral("0:00:02"));

    // Hidden, it waits for the next show.
    row.hide();
    m_store->report(13, 2.0f);
    QTest::qWait(refreshWindowMs);
    QCOMPARE(name->text(), QStringLiteral("Останов"));
    row.show();
    // Showing redraws at once, without waiting for the timer.
    QCOMPARE(name->text(), QStringLiteral("В работе"));
}

// Creates the application object the widgets need and runs the slots; the moc include below
// supplies the Q_OBJECT code for this class.
QTEST_MAIN(TstParamWidgets)
#include "tst_paramwidgets.moc"

/*
 * Exercises MainApplication from inside one live instance built in main, so every slot shares its
 * Parameters table, its translators and whatever state earlier slots left behind. The report
 * helper sets a parameter without a controller, and the tests then check what the application
 * derives from it or emits. initTestCase must run first because it calls init().
 * quitStopsTheLinkFirst is declared last and leaves no driver, check or server behind, so nothing
 * may follow it.
 */
#include "common.h"
#include "mainapplication.h"
#include "parameters.h"
#include "parameterscheck.h"
#include "server.h"

#include <QLineEdit>
#include <QtTest>

// Runs inside a real MainApplication with the shipped resources.
class TstMainApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void buildInputs();
    void styleSheetSizesFilledIn();
    void startStopKeysAreConsumed_data();
    void startStopKeysAreConsumed();
    void inputRestartsInactivity();
    void syncEndWritesBuildIdentity();
    void valueAccessors();
    void translation_data();
    void translation();
    void quitStopsTheLinkFirst();

private:
    Parameters *params() const { return MainApplication::getInstance()->parameters(); }
    void report(quint16 id, float value)
    {
        // Packs the float as its raw 32-bit word and passes kind 2, the kind these tests also
        // expect on the application's own writes.
        params()->slotParamUpdated(id, unTypeData::fromFloat(value).toU32(), 2);
    }
};

void TstMainApplication::initTestCase()
{
    // ignoreMessage also fails the test if init() never prints this count line; the count itself
    // is checked just below.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Number of parameters: \\d+$"));
    MainApplication::getInstance()->init();
    QVERIFY(params());
    QCOMPARE(params()->count(), 2927);
    QCOMPARE(QDir::currentPath(), QCoreApplication::applicationDirPath());
    // Closing a dialog or the last window never ends the panel by itself.
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
}

void TstMainApplication::buildInputs()
{
    // Takes the first eight characters as hex, so a full 40-digit hash yields its leading 32 bits;
    // "xyz12345" is expected to give 0x00012345.
    QCOMPARE(MainApplication::revisionNumber("a1b2c3d4e5f60718293a4b5c6d7e8f9012345678"), 0xA1B2C3D4u);
    QCOMPARE(MainApplication::revisionNumber("0000000f"), 0x0000000Fu);
    QCOMPARE(MainApplication::revisionNumber("xyz12345"), 0x00012345u);

    // -spidebug counts at any position but only as a whole argument; a longer word that starts
    // with it does not.
    QVERIFY(MainApplication::isSpiDebug({ "zcu_gui", "-x", "-spidebug" }));
    QVERIFY(!MainApplication::isSpiDebug({ "zcu_gui", "-spidebug2" }));

    // The minor number becomes hundredths: "3.39.0" gives 3 + 39/100, and "3.5" gives 3 + 5/100 =
    // 3.05, not 3.5.
    QCOMPARE(MainApplication::versionNumber("3.39.0"), 3.39f);
    QCOMPARE(MainApplication::versionNumber("3.5"), 3.05f);

    // buildDateTime takes the __DATE__ form and returns midnight UTC in seconds since the epoch; 2
    // March is ten days of 86400 s before 12 March.
    const quint32 march12 = QDateTime(QDate(2026, 3, 12), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    QCOMPARE(MainApplication::buildDateTime("Mar 12 2026"), march12);
    // The compiler pads a one-digit day with a blank.
    QCOMPARE(MainApplication::buildDateTime("Mar  2 2026"), march12 - 10 * 86400);
}

void TstMainApplication::styleSheetSizesFilledIn()
{
    const QString sheet = qApp->styleSheet();
    QVERIFY(sheet.contains("font-size: 20px"));
    QVERIFY(sheet.contains("font-size: 16px"));
    QVERIFY(sheet.contains("font-size: 24px"));
    // No %1 may be left in the application's style sheet, so every size placeholder was filled in,
    // here with 16, 20 and 24 px.
    QVERIFY(!sheet.contains("%1"));
}

void TstMainApplication::startStopKeysAreConsumed_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("stops");
    QTest::addColumn<bool>("delivered");

    // Only a first press of F9 or F10 emits start or stop and is kept from the focused widget;
    // auto-repeats of them and other keys reach the widget with no start or stop signal.
    QTest::newRow("start") << int(Qt::Key_F9) << false << 1 << 0 << false;
    QTest::newRow("stop") << int(Qt::Key_F10) << false << 0 << 1 << false;
    QTest::newRow("start repeated") << int(Qt::Key_F9) << true << 0 << 0 << true;
    QTest::newRow("stop repeated") << int(Qt::Key_F10) << true << 0 << 0 << true;
    QTest::newRow("digit") << int(Qt::Key_5) << false << 0 << 0 << true;
}

void TstMainApplication::startStopKeysAreConsumed()
{
    QFETCH(int, key);
    QFETCH(bool, autoRepeat);
    QFETCH(int, starts);
    QFETCH(int, stops);
    QFETCH(bool, delivered);

    QLineEdit edit;
    QSignalSpy keysSeen(&edit, &QLineEdit::textEdited);
    // Counts key presses that reach the line edit; returning false lets each event go on, so the
    // filter only observes.
    struct KeyCounter : QObject
    {
        int presses = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            presses += event->type() == QEvent::KeyPress;
            return false;
        }
    } counter;
    edit.installEventFilter(&counter);

    auto *app = MainApplication::getInstance();
    QSignalSpy start(app, &MainApplication::signalKeyPressStart);
    QSignalSpy stop(app, &MainApplication::signalKeyPressStop);
    QSignalSpy activity(app, &MainApplication::signalKeyRelease);

    // Key 5 carries the text "5" so it behaves like a typed digit; F9 and F10 carry no text.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_5 ? "5" : "", autoRepeat);
    QCoreApplication::sendEvent(&edit, &press);

    QCOMPARE(start.count(), starts);
    QCOMPARE(stop.count(), stops);
    // signalKeyRelease fires exactly once for every press here, whether the key is consumed or
    // delivered.
    QCOMPARE(activity.count(), 1);
    QCOMPARE(counter.presses == 1, delivered);
}

void TstMainApplication::inputRestartsInactivity()
{
    QWidget widget;
    QSignalSpy activity(MainApplication::getInstance(), &MainApplication::signalKeyRelease);
    // A mouse press alone is not counted as activity; only the release emits signalKeyRelease.
    QTest::mousePress(&widget, Qt::LeftButton);
    QCOMPARE(activity.count(), 0);
    QTest::mouseRelease(&widget, Qt::LeftButton);
    QCOMPARE(activity.count(), 1);
}

void TstMainApplication::syncEndWritesBuildIdentity()
{
    auto *app = MainApplication::getInstance();
    // The motor's rated power is not set.
    report(10015, 0.0f);
    QSignalSpy writes(params(), &Parameters::signalParamWrite);
    // Emitting signalSyncEnd by hand runs the application's end-of-sync handling without any link.
    emit params()->signalSyncEnd();
    // The first end also creates the data-confirmation check, which then
    // withdraws every confirmation (1418 = 0).
    QCOMPARE(writes.count(), 4);
    // The check and the server exist after the first end; the second end must keep the very same
    // objects.
    ParametersCheck *check = app->parametersCheck();
    QVERIFY(check);
    TcpServer *server = app->tcpServer();
    QVERIFY(server);
    QCOMPARE(writes.at(3).at(0).value<quint16>(), ParametersCheck::paramConfirmed);
    QCOMPARE(writes.at(3).at(1).toUInt(), unTypeData::fromFloat(0.0f).toU32());

    // Each later end rewrites the build identity only.
    emit params()->signalSyncEnd();
    QCOMPARE(writes.count(), 7);
    QCOMPARE(app->parametersCheck(), check);
    QCOMPARE(app->tcpServer(), server);
    // Writes 0 to 2 and 4 to 6 share one order: the build date from this file's own __DATE__, the
    // software version 3.39 as a float word, then the GUI revision.
    for (int first : { 0, 4 }) {
        QCOMPARE(writes.at(first).at(0).value<quint16>(), MainApplication::paramBuildDate);
        QCOMPARE(writes.at(first).at(1).toUInt(), MainApplication::buildDateTime(__DATE__));
        QCOMPARE(writes.at(first + 1).at(0).value<quint16>(), MainApplication::paramSoftwareVersion);
        QCOMPARE(writes.at(first + 1).at(1).toUInt(), unTypeData::fromFloat(3.39f).toU32());
        QCOMPARE(writes.at(first + 2).at(0).value<quint16>(), MainApplication::paramGuiRevision);
        QCOMPARE(writes.at(first + 2).at(1).toUInt(), app->revision());
    }
}

void TstMainApplication::valueAccessors()
{
    auto *app = MainApplication::getInstance();
    // getTypeDhs truncates parameter 39 to an unsigned integer, 3.7 giving 3, while getValue
    // returns the float as stored.
    report(39, 3.7f);
    QCOMPARE(app->getTypeDhs(), 3u);
    QCOMPARE(app->getValue(39), 3.7f);

    report(685, 2.0f);
    QCOMPARE(app->checkVsd(VSD_NONE), 2u);
    QCOMPARE(app->checkVsd(VSD_DANFOSS), 2u);
    QCOMPARE(app->checkVsd(VSD_VELMORA), 0u);

    // Company codes 2 and 4 count as the group; 1 and 3 do not.
    for (const auto &[company, revozar] :
         { std::pair { 1.0f, false }, { 2.0f, true }, { 3.0f, false }, { 4.0f, true } }) {
        report(1330, company);
        QCOMPARE(app->isRevozarGroupCompany(), revozar);
    }
}

void TstMainApplication::translation_data()
{
    QTest::addColumn<float>("language");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("state");

    // Parameter 570 picks the language: 1 is English and 2 Spanish, while 0 and any other value
    // keep the Russian source strings.
    QTest::newRow("english") << 1.0f << "min"
                             << "RUNNING"
                             << "Status";
    QTest::newRow("spanish") << 2.0f << "min"
                             << "MARCHA"
                             << "Estado";
    QTest::newRow("russian") << 0.0f << "мин"
                             << "РАБОТА"
                             << "Состояние";
    QTest::newRow("unknown is russian") << 7.0f << "мин"
                                        << "РАБОТА"
                                        << "Состояние";
}

void TstMainApplication::translation()
{
    QFETCH(float, language);
    QFETCH(QString, minutes);
    QFETCH(QString, running);
    QFETCH(QString, state);

    report(570, language);
    MainApplication::getInstance()->translateApplication();
    QCOMPARE(MainApplication::getInstance()->language(), int(language));
    QCOMPARE(QObject::tr("мин"), minutes);
    QCOMPARE(Common::getTextCondition(3), running);
    QCOMPARE(Common::getTextFromId(13), state);
    QCOMPARE(QObject::tr("Гц"),
             language == 1.0f || language == 2.0f ? QStringLiteral("Hz") : QStringLiteral("Гц"));
    // Switching the language leaves QLocale at the C locale, so number formatting does not follow
    // it.
    QCOMPARE(QLocale().name(), QLocale::c().name());
}

void TstMainApplication::quitStopsTheLinkFirst()
{
    auto *app = MainApplication::getInstance();
    QVERIFY(app->spiDriver());
    // Tearing the link down logs the SpiDriver destructor and the quit message as warnings;
    // ignoreMessage also fails the test if either is missing.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("~SpiDriver$"));
    QTest::ignoreMessage(QtWarningMsg, "*** Quit application! ***");
    app->quitApplication();
    // After quitApplication the driver, the check and the server getters all return null.
    QVERIFY(!app->spiDriver());
    QVERIFY(!app->parametersCheck());
    QVERIFY(!app->tcpServer());
}

int main(int argc, char *argv[])
{
    // One MainApplication serves every slot and must exist before qExec runs them, since each slot
    // reaches it through getInstance.
    MainApplication app(argc, argv);
    TstMainApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainapplication.moc"

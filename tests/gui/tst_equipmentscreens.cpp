/*
 * Offscreen GUI tests that drive the equipment screens of a real main window over a store. Each
 * test function gets a new store and a shown window from init, and cleanup tears both down. Tests
 * seed parameter values with apply, open a screen by class name, then change values through the
 * store or keyboard and check the rows, footer or screenshots that result. Dependent-row cases are
 * table-driven and handed to RebuildRunner, which gets the screen, the changed parameter and the
 * row ids expected to appear or vanish.
 */
#include "basecombobox.h"
#include "baseeditwidget.h"
#include "basestatuswidget.h"
#include "combobox.h"
#include "emform.h"
#include "formrows.h"
#include "language.h"
#include "lineedit.h"
#include "mainwindow.h"
#include "motorform.h"
#include "rebuildrunner.h"
#include "screenfixture.h"
#include "screenshot.h"
#include "screentest.h"
#include "stackedform.h"
#include "storefixture.h"
#include "transform.h"

#include <QLabel>
#include <QtTest>

namespace {

// Pause given to the window after opening a screen or moving the focus, before the next check or
// capture.
constexpr int settleMs = 50;
// Parameter ids used both as Setup keys and as the row ids that the table rows expect.
constexpr quint16 paramMotorType = 782;
constexpr quint16 paramInductanceMethod = 1329;
constexpr quint16 paramTapVoltage = 38;

using ScreenTest::Setup;

// Reads the footer through the label found by its object name "infoLabel_".
QString footerText(const MainWindow &window)
{
    return window.findChild<QLabel *>(QStringLiteral("infoLabel_"))->text();
}

} // namespace

// The equipment screens on the shipped store, offscreen in a real main
// window: the rows that follow the motor type, the motor current's limit
// while it is edited, and screenshots for review.
class TstEquipmentScreens : public QObject, private ScreenTest::Fixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dependentRowsRebuildTheScreen_data();
    void dependentRowsRebuildTheScreen();
    void transformerRowsFollowTheirSelectors();
    void motorCurrentShowsTheStationsLimit_data();
    void motorCurrentShowsTheStationsLimit();
    void screenshots_data();
    void screenshots();

private:
};

void TstEquipmentScreens::initTestCase()
{
    // The panel style is loaded once for all test functions; init and cleanup run around each one.
    QVERIFY(loadPanelStyle());
}

void TstEquipmentScreens::init()
{
    // The store is replaced before the window is shown, so every test function starts from the
    // same values.
    useNewStore();
    QVERIFY(showMainWindow());
}

void TstEquipmentScreens::cleanup()
{
    tearDown();
}

void TstEquipmentScreens::dependentRowsRebuildTheScreen_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<QList<int>>("added");
    QTest::addColumn<QList<int>>("removed");
    const Setup induction { { paramMotorType, 0 }, { paramInductanceMethod, 0 } };
    const Setup permanentMagnet { { paramMotorType, 1 }, { paramInductanceMethod, 0 } };
    // The rated frequency row stays bound to 10019, edited or shown.
    QTest::newRow("permanent-magnet motor") << "MotorForm" << induction << int(paramMotorType) << 1.0f
                                            << QList<int> { 1329, 696, 10283, 1051, 10024 } << QList<int> {};
    // 0x10000 is 65536, whose low 16 bits are all zero, and the row expects no row to be added or
    // removed.
    QTest::newRow("type in the high word changes nothing")
        << "MotorForm" << induction << int(paramMotorType) << float(0x10000) << QList<int> {}
        << QList<int> {};
    QTest::newRow("induction motor") << "MotorForm" << permanentMagnet << int(paramMotorType) << 0.0f
                                     << QList<int> {} << QList<int> { 1329, 696, 10283, 1051, 10024 };
    QTest::newRow("phase inductive resistance")
        << "MotorForm" << permanentMagnet << int(paramInductanceMethod) << 1.0f << QList<int> { 697 }
        << QList<int> { 696 };
    QTest::newRow("inductances by axis") << "MotorForm" << permanentMagnet << int(paramInductanceMethod)
                                         << 2.0f << QList<int> { 1691 } << QList<int> {};

    // Rows tied to the transformer: supply voltage 0 keeps them, 5 drops them.
    const QList<int> transformerRows { 699, 32, 34, 33, 698, 1213, 1172, 1173, 785, 808, 37, 38 };
    const Setup withTransformer { { TransForm::paramSupplyVoltage, 0 }, { TransForm::paramTapSelection, 1 } };
    const Setup withoutTransformer { { TransForm::paramSupplyVoltage, 5 },
                                     { TransForm::paramTapSelection, 1 } };
    QTest::newRow("no step-up transformer")
        << "TransForm" << withTransformer << int(TransForm::paramSupplyVoltage) << 5.0f << QList<int> {}
        << transformerRows;
    QTest::newRow("step-up transformer fitted")
        << "TransForm" << withoutTransformer << int(TransForm::paramSupplyVoltage) << 1.0f << transformerRows
        << QList<int> {};
    // Going from 0 to 4 keeps the same row set, so nothing is added or removed.
    QTest::newRow("another supply voltage")
        << "TransForm" << withTransformer << int(TransForm::paramSupplyVoltage) << 4.0f << QList<int> {}
        << QList<int> {};
    QTest::newRow("energy meter chosen")
        << "EmForm" << Setup { { EmForm::paramMeterType, 0 } } << int(EmForm::paramMeterType) << 2.0f
        << QList<int> { 2142, 20050, 20049, 1482 } << QList<int> {};
}

// The screen on show is built anew with the rows the new value brings, and
// the focus stays on its row.
void TstEquipmentScreens::dependentRowsRebuildTheScreen()
{
    QFETCH(QString, className);
    QFETCH(Setup, setup);
    QFETCH(int, id);
    QFETCH(float, value);
    QFETCH(QList<int>, added);
    QFETCH(QList<int>, removed);
    // Seeds the starting values before the runner opens the screen, so the change under test
    // starts from a known state.
    apply(setup);
    RebuildRunner::run(*m_window, *m_store, className, quint16(id), value, added, removed, 2, settleMs);
}

// The cable's cross section is offered in the unit chosen for it, and the
// tap voltage is entered only while the tap is chosen by hand.
void TstEquipmentScreens::transformerRowsFollowTheirSelectors()
{
    // Tap selection 1 should give a read-only tap voltage row, and cross unit 0 should give the
    // millimetre list.
    apply({ { TransForm::paramSupplyVoltage, 0 },
            { TransForm::paramTapSelection, 1 },
            { TransForm::paramCrossUnit, 0 } });
    QVERIFY(ScreenTest::openScreen(*m_window, QStringLiteral("TransForm"), settleMs));
    QCOMPARE(FormRows::comboTexts(current(), TransForm::paramCableCross),
             QStringList({ "10 мм2", "16 мм2", "25 мм2", "35 мм2", "50 мм2", "70 мм2" }));
    QVERIFY(qobject_cast<BaseStatusWidget *>(FormRows::rowOf(current(), paramTapVoltage)));

    // Both values are reported to the store while the screen is open, so the screen has to pick
    // them up itself.
    m_store->report(TransForm::paramCrossUnit, 1.0f);
    m_store->report(TransForm::paramTapSelection, 0.0f);
    // QTRY_COMPARE polls until the list changes, so the check after it runs on the updated screen.
    QTRY_COMPARE(FormRows::comboTexts(current(), TransForm::paramCableCross),
                 QStringList({ "8 AWG", "6 AWG", "4 AWG", "2 AWG", "1 AWG", "1/0 AWG" }));
    QVERIFY(qobject_cast<BaseEditWidget *>(FormRows::rowOf(current(), paramTapVoltage)));
}

void TstEquipmentScreens::motorCurrentShowsTheStationsLimit_data()
{
    QTest::addColumn<float>("stationCurrent");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QString>("hint");
    // 250 A divided by a ratio of 10 gives the 25.0 A in the expected hint.
    QTest::newRow("250 A through 1:10") << 250.0f << 10.0f << QStringLiteral("(не более 25.0 А)");
    // With ratio 0 no limit is expected, so the hint is empty.
    QTest::newRow("ratio unknown") << 250.0f << 0.0f << QString();
}

// While the rated current is edited the footer adds the largest current
// the station gives through the transformer.
void TstEquipmentScreens::motorCurrentShowsTheStationsLimit()
{
    QFETCH(float, stationCurrent);
    QFETCH(float, ratio);
    QFETCH(QString, hint);
    apply(
        { { MotorForm::paramStationCurrent, stationCurrent }, { MotorForm::paramTransformerRatio, ratio } });
    BaseForm *form = ScreenTest::openScreen(*m_window, QStringLiteral("MotorForm"), settleMs);
    QVERIFY(form);
    int row = 0;
    // Looks for the rated current row by its parameter id, since its position depends on the other
    // rows shown.
    while (row < form->rowCount() && FormRows::paramId(form, row) != MotorForm::paramRatedCurrent)
        ++row;
    auto *edit = qobject_cast<BaseEditWidget *>(form->rowWidget(row));
    QVERIFY(edit);
    // Moves the focus to the row and lets the window settle before Return starts editing.
    form->setCurrentWidget(row);
    QTest::qWait(settleMs);
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(edit->isEditing());
    const QString footer = footerText(*m_window);
    QVERIFY2(footer.startsWith(QStringLiteral("Диапазон допустимых значений")), qPrintable(footer));
    // With a hint, the footer must end with it and contain '('. With an empty hint, endsWith is
    // always true, so the footer must contain no '('.
    QCOMPARE(footer.endsWith(hint) && footer.contains(QLatin1Char('(')), !hint.isEmpty());
    // Escape ends the editing that Return started.
    QTest::keyClick(edit->lineEdit(), Qt::Key_Escape);
}

void TstEquipmentScreens::screenshots_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("language");
    const QList<std::tuple<const char *, const char *, Setup>> screens {
        { "MotorForm", "_induction", { { paramMotorType, 0 } } },
        { "MotorForm", "_permanentmagnet", { { paramMotorType, 1 }, { paramInductanceMethod, 2 } } },
        { "PumpForm", "", {} },
        { "TransForm", "", { { TransForm::paramSupplyVoltage, 0 }, { TransForm::paramTapSelection, 0 } } },
        { "EmForm", "", { { EmForm::paramMeterType, 1 } } },
    };
    // Every screen is listed once for each language, giving 2 × 5 = 10 rows named like "MotorForm
    // _induction ru".
    for (const char *language : { "ru", "en" })
        for (const auto &[className, variant, setup] : screens)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(className, variant, language)))
                << QString::fromLatin1(className) << QString::fromLatin1(variant) << setup
                << QString::fromLatin1(language);
}

void TstEquipmentScreens::screenshots()
{
    QFETCH(QString, className);
    QFETCH(QString, variant);
    QFETCH(Setup, setup);
    QFETCH(QString, language);
    // Created before the store values and the screen, and held until the function returns.
    const Language texts(language);
    apply(setup);
    BaseForm *form = ScreenTest::openScreen(*m_window, className, settleMs);
    QVERIFY(form);
    // For example, TransForm with an empty variant in "en" gives "equipment_transform_en".
    const QString name = QStringLiteral("equipment_%1%2_%3").arg(className.toLower(), variant, language);
    // A non-empty returned string is taken as a saved screenshot.
    QVERIFY(!saveScreenshot(m_window.get(), name).isEmpty());
    // Screens with more than 8 rows get a second shot with the focus on the last row, saved with
    // the suffix "_end".
    if (form->rowCount() > 8) {
        form->setCurrentWidget(form->rowCount() - 1);
        QTest::qWait(settleMs);
        QVERIFY(!saveScreenshot(m_window.get(), name + QStringLiteral("_end")).isEmpty());
    }
}

// Generates main for this test class. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TstEquipmentScreens)
#include "tst_equipmentscreens.moc"

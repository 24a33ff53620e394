/*
 * Qt Test suite that builds each current-state screen on a new store and checks its rows, labels,
 * carousel order and key handling. Each test first reports values for the selector parameters. It
 * then builds a form through newScreen and buildScreen, keyed by the Screen enum, and inspects it
 * by walking child widgets with rowIds, findRow and labelText. init gives every test function and
 * data row a new store, and cleanup tears it down, so no report leaks between rows. Tests that
 * open a MainWindow first set GuiContext::stateScreens, so the window's carousel comes from the
 * chosen factory. WarningCollector replaces the global Qt message handler while
 * everyLayoutBuildsCleanly runs.
 */
#include "baseeditwidget.h"
#include "basestatuscheckpswwidget.h"
#include "basestatusform.h"
#include "basestatustextwidget.h"
#include "currentdhsparamsform.h"
#include "currentextendedparamsform.h"
#include "currentinputsparamsform.h"
#include "currentmotormodelparamsform.h"
#include "currentmotorparamsform.h"
#include "currentoutputandtransparamsform.h"
#include "currentoutputandtransparamsmodelform.h"
#include "currentparamsmenu.h"
#include "currentsupplyparamsform.h"
#include "currentvsdparamsform.h"
#include "guicontext.h"
#include "headerwidget.h"
#include "mainwindow.h"
#include "pushbutton.h"
#include "screenfixture.h"
#include "stackedform.h"
#include "storefixture.h"

#include <functional>
#include <memory>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

using Ids = QList<quint16>;

namespace {

// Parameter ids that the tests report into the store to pick carousel entries and per-type row
// layouts; each test sets only the ones it depends on before building a screen.
constexpr quint16 paramMenuTechnolog = 1666;
constexpr quint16 paramMotorModel = 1518;
constexpr quint16 paramExtensionBoard = 1644;
constexpr quint16 paramVsdType = 685;
constexpr quint16 paramDhsType = 39;
constexpr quint16 paramVoltageType = 1178;
constexpr quint16 paramCompany = 1330;

// Picks the form class that newScreen constructs; it is registered as a metatype below so that it
// can serve as a QTest data column.
enum Screen
{
    Vsd,
    OutputAndTrans,
    OutputAndTransModel,
    Motor,
    MotorModel,
    Supply,
    Dhs,
    Inputs,
    Extended,
};

// Returns a new form that no parent owns, so the caller must delete it; the final return covers
// values outside the enum, since the switch has no default.
BaseForm *newScreen(Screen screen)
{
    switch (screen) {
    case Vsd:
        return new CurrentVsdParamsForm;
    case OutputAndTrans:
        return new CurrentOutputAndTransParamsForm;
    case OutputAndTransModel:
        return new CurrentOutputAndTransParamsModelForm;
    case Motor:
        return new CurrentMotorParamsForm;
    case MotorModel:
        return new CurrentMotorModelParamsForm;
    case Supply:
        return new CurrentSupplyParamsForm;
    case Dhs:
        return new CurrentDhsParamsForm;
    case Inputs:
        return new CurrentInputsParamsForm;
    case Extended:
        return new CurrentExtendedParamsForm;
    }
    return nullptr;
}

// Owns the form so that it is deleted at the end of the caller's statement or scope, and runs
// createForm(-1) so the rows exist before any inspection; a temporary passed straight to rowIds
// stays alive until the end of that full expression.
std::unique_ptr<BaseForm> buildScreen(Screen screen)
{
    std::unique_ptr<BaseForm> form(newScreen(screen));
    form->createForm(-1);
    return form;
}

// The parameters of a screen's rows, in the order they were added.
Ids rowIds(const BaseForm *form)
{
    // findChildren walks all descendants, so a parameter widget nested inside another row counts
    // too, and a parameter shown twice appears twice in the list.
    Ids ids;
    for (const BaseParamWidget *row : form->findChildren<BaseParamWidget *>())
        ids.append(row->paramId());
    return ids;
}

// Returns the first descendant of type Row with the given parameter id, or nullptr; the type
// filter means a row of another class with the same id is skipped.
template<class Row> Row *findRow(const BaseForm *form, quint16 id)
{
    for (Row *row : form->findChildren<Row *>())
        if (row->paramId() == id)
            return row;
    return nullptr;
}

// Searches only the row's direct children for a label of that object name; a missing label gives
// the text "<no name>" rather than a crash, so the comparison fails with a readable value.
QString labelText(const QWidget *row, const char *name)
{
    const QLabel *label = row->findChild<QLabel *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Uses the meta-object's class name, so each entry is the concrete subclass rather than BaseForm.
QStringList classNames(const QList<BaseForm *> &forms)
{
    QStringList names;
    for (const BaseForm *form : forms)
        names.append(QLatin1String(form->metaObject()->className()));
    return names;
}

// Collects the warnings logged during its lifetime (and still logs them).
class WarningCollector
{
public:
    // The list and the saved handler are static because a QtMessageHandler is a plain function
    // with no context; a second live collector would clear the shared list, so only one should
    // exist at a time.
    WarningCollector()
    {
        s_warnings.clear();
        s_previous = qInstallMessageHandler(collect);
    }
    // Restores the handler that was saved at construction; with nested collectors, restoration
    // only works in reverse order of construction.
    ~WarningCollector() { qInstallMessageHandler(s_previous); }

    QStringList warnings() const { return s_warnings; }

private:
    // Keeps warnings only, but passes every message of any type on to the previous handler, so the
    // test log is unchanged.
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg)
            s_warnings.append(message);
        s_previous(type, context, message);
    }

    static inline QStringList s_warnings;
    static inline QtMessageHandler s_previous = nullptr;
};

// A state screen longer than the view.
class LongStateScreen : public BaseStatusForm
{
public:
    // Stacks twenty status rows of one parameter in column 0, so the content is taller than the
    // view and the vertical scroll bar gets a range greater than 0.
    void createForm() override
    {
        for (int row = 0; row < 20; ++row)
            addStatusNum(10001, row, 0);
    }
};

} // namespace

// Lets QTest::addColumn<Screen> and QFETCH(Screen, ...) store and read the enum.
Q_DECLARE_METATYPE(Screen)

// The state screens other than the main one on the shipped store: the
// carousel, the per-type layouts, the sensor rows and the input texts.
class TstStateScreens : public QObject, private ScreenTest::Fixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // QtTest runs each test slot once per row added by its _data slot, and calls init and cleanup
    // around every row.
    void carouselFollowsSettings_data();
    void carouselFollowsSettings();
    void singleScreenHidesPageArrows_data();
    void singleScreenHidesPageArrows();
    void screenWithoutRowsTakesKeysAndScrolls();
    void sensorRowShowsStatus_data();
    void sensorRowShowsStatus();
    void sensorRowRedrawsOnStatusChange();
    void vsdRowsFollowDriveType_data();
    void vsdRowsFollowDriveType();
    void dhsRowsFollowSensorType_data();
    void dhsRowsFollowSensorType();
    void unknownTypeGetsDefaultRows_data();
    void unknownTypeGetsDefaultRows();
    void voltagesFollowVoltageType_data();
    void voltagesFollowVoltageType();
    void inputTexts_data();
    void inputTexts();
    void everyLayoutBuildsCleanly();
};

// The state screens are built without a window.
void TstStateScreens::init()
{
    // A new store per row, so that values reported by an earlier row cannot change the screens of
    // the next one.
    useNewStore();
}

void TstStateScreens::cleanup()
{
    tearDown();
}

void TstStateScreens::carouselFollowsSettings_data()
{
    // The first three columns are the values reported to the technolog, motor-model and
    // extension-board settings; the last is the expected class order of the carousel.
    QTest::addColumn<int>("technolog");
    QTest::addColumn<int>("motorModel");
    QTest::addColumn<int>("extensionBoard");
    QTest::addColumn<QStringList>("classes");

    const QString main = QStringLiteral("CurrentMainParamsForm");
    const QString technolog = QStringLiteral("CurrentMenuTechnologForm");
    // The six screens that are always present; middleAll adds the model screens right after their
    // plain ones and the extended screen at the end.
    const QStringList middle = { "CurrentVsdParamsForm",   "CurrentOutputAndTransParamsForm",
                                 "CurrentMotorParamsForm", "CurrentSupplyParamsForm",
                                 "CurrentDhsParamsForm",   "CurrentInputsParamsForm" };
    const QStringList middleAll = {
        "CurrentVsdParamsForm",   "CurrentOutputAndTransParamsForm", "CurrentOutputAndTransParamsModelForm",
        "CurrentMotorParamsForm", "CurrentMotorModelParamsForm",     "CurrentSupplyParamsForm",
        "CurrentDhsParamsForm",   "CurrentInputsParamsForm",         "CurrentExtendedParamsForm"
    };

    // For example, technolog 0 leaves the main screen first with no technolog screen, 1 appends
    // the technolog screen at the end, 2 puts it in front instead of the main screen, and 3 leaves
    // it alone; motor model and board at 1 switch to the middleAll list.
    QTest::newRow("plain") << 0 << 0 << 0 << QStringList(main) + middle;
    QTest::newRow("models and board") << 0 << 1 << 1 << QStringList(main) + middleAll;
    QTest::newRow("technolog last") << 1 << 0 << 0 << QStringList(main) + middle + QStringList(technolog);
    QTest::newRow("technolog first") << 2 << 1 << 1 << QStringList(technolog) + middleAll;
    QTest::newRow("technolog only") << 3 << 1 << 1 << QStringList(technolog);
}

// The carousel, its entries and the current-state menu agree on the screens
// and their order.
void TstStateScreens::carouselFollowsSettings()
{
    QFETCH(int, technolog);
    QFETCH(int, motorModel);
    QFETCH(int, extensionBoard);
    QFETCH(QStringList, classes);

    // The reports must come before createNextForm, which builds the forms from the store's current
    // values.
    m_store->report(paramMenuTechnolog, technolog);
    m_store->report(paramMotorModel, motorModel);
    m_store->report(paramExtensionBoard, extensionBoard);

    // The forms are owned here; their names and titles are copied out before qDeleteAll, so the
    // later comparisons do not touch deleted objects.
    const QList<BaseForm *> forms = BaseStatusForm::createNextForm();
    const QStringList names = classNames(forms);
    QStringList titles;
    for (const BaseForm *form : forms)
        titles.append(form->title());
    qDeleteAll(forms);
    QCOMPARE(names, classes);

    QStringList entryTitles;
    // Entry and button texts are compared in upper case against the titles exactly as the forms
    // return them.
    for (const MenuEntry &entry : BaseStatusForm::screenEntries())
        entryTitles.append(entry.text.toUpper());
    QCOMPARE(entryTitles, titles);

    CurrentParamsMenu menu;
    // The qualified call runs BaseForm's createForm without virtual dispatch, skipping any
    // override in CurrentParamsMenu.
    menu.BaseForm::createForm(-1);
    QStringList buttonTitles;
    // Only PushButton rows count, so the menu's other row widgets do not shift the order being
    // compared.
    for (int row = 0; row < menu.rowCount(); ++row)
        if (const auto *button = qobject_cast<PushButton *>(menu.rowWidget(row)))
            buttonTitles.append(button->text().toUpper());
    QCOMPARE(buttonTitles, titles);
}

void TstStateScreens::singleScreenHidesPageArrows_data()
{
    // screens is the expected number of forms in the stacked form; with motor model and board at
    // 0, technolog 2 gives the technolog screen plus the six plain ones, which makes 7.
    QTest::addColumn<int>("technolog");
    QTest::addColumn<int>("screens");

    QTest::newRow("technolog only") << 3 << 1;
    QTest::newRow("technolog first") << 2 << 7;
}

void TstStateScreens::singleScreenHidesPageArrows()
{
    QFETCH(int, technolog);
    QFETCH(int, screens);

    m_store->report(paramMenuTechnolog, technolog);
    m_store->report(paramMotorModel, 0);
    m_store->report(paramExtensionBoard, 0);
    // Set before the window is built and shown, so that showMainParamsForm fills the carousel from
    // createNextForm and not from another factory.
    GuiContext::stateScreens = &BaseStatusForm::createNextForm;
    MainWindow window;
    window.show();
    window.showMainParamsForm();

    QCOMPARE(window.stackedForm()->formsList().size(), screens);
    QCOMPARE(QLatin1String(window.stackedForm()->currentForm()->metaObject()->className()),
             QLatin1String("CurrentMenuTechnologForm"));
    // Both page arrows must be hidden exactly when there is a single screen; findChild searches
    // the header recursively by object name.
    for (const char *arrow : { "leftPageLabel_", "rightPageLabel_" })
        QCOMPARE(window.headerWidget()->findChild<QLabel *>(QLatin1String(arrow))->isHidden(), screens == 1);
}

// Nothing on a state screen takes the focus: the screen does, so that the
// keys page and scroll it.
void TstStateScreens::screenWithoutRowsTakesKeysAndScrolls()
{
    // A single long screen, so the test sees only that screen's own focus and scrolling and no
    // other form's.
    GuiContext::stateScreens = [] { return QList<BaseForm *> { new LongStateScreen }; };
    MainWindow window;
    window.show();
    // The window must be active before the focus widget is reported; QTRY_COMPARE then polls,
    // because the focus arrives through queued events.
    QApplication::setActiveWindow(&window);
    window.showMainParamsForm();
    BaseForm *form = window.stackedForm()->currentForm();
    QTRY_COMPARE(QApplication::focusWidget(), form);

    QScrollBar *bar = form->verticalScrollBar();
    // A maximum above 0 shows that the content is taller than the view; otherwise the key checks
    // below could not move the bar.
    QVERIFY(bar->maximum() > 0);
    QTest::keyClick(form, Qt::Key_Down);
    QVERIFY(bar->value() > 0);
    QTest::keyClick(form, Qt::Key_F6);
    QCOMPARE(bar->value(), 0);
}

void TstStateScreens::sensorRowShowsStatus_data()
{
    // status is reported to the sensor's status parameter and company to the setting that switches
    // the fault texts; for example, status 1 with company 1 must show "P1" with the unit hidden,
    // while status 0 shows the value with its unit.
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("company");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unitShown");

    // An empty text stands for the sensor's value.
    QTest::newRow("working") << 0 << 0 << QString() << true;
    QTest::newRow("missing") << 1 << 0 << QStringLiteral("Нет датчика") << false;
    QTest::newRow("failed") << 2 << 0 << QStringLiteral("Отказ датчика") << false;
    QTest::newRow("missing, channel names") << 1 << 1 << QStringLiteral("P1") << false;
    QTest::newRow("failed, channel names") << 2 << 1 << QStringLiteral("P1") << false;
    QTest::newRow("working, channel names") << 0 << 1 << QString() << true;
    QTest::newRow("missing, other company") << 1 << 3 << QStringLiteral("Нет датчика") << false;
}

void TstStateScreens::sensorRowShowsStatus()
{
    QFETCH(int, status);
    QFETCH(int, company);
    QFETCH(QString, text);
    QFETCH(bool, unitShown);

    // The value and the status are reported before the row is built, so its first drawing already
    // uses them.
    m_store->report(15002, 12.5f);
    m_store->report(1039, status);
    m_store->report(paramCompany, company);
    BaseStatusCheckPswWidget row(15002, 1039, 0);
    row.show();

    const ParameterDef *def = m_store->params->getParameter(15002);
    // An empty expected text means the row shows the store's formatted value, taken through
    // textValue from the same parameter definition.
    QCOMPARE(labelText(&row, "valueLabel_"), text.isEmpty() ? BaseParamWidget::textValue(def) : text);
    QCOMPARE(!row.findChild<QLabel *>(QStringLiteral("unitLabel_"))->isHidden(), unitShown);
    // When the unit is shown it must also carry text, not just be visible.
    if (unitShown)
        QVERIFY(!labelText(&row, "unitLabel_").isEmpty());
}

void TstStateScreens::sensorRowRedrawsOnStatusChange()
{
    // The row starts in status 0 so that the captured value text is the normal reading that must
    // come back after the fault clears.
    m_store->report(15003, 80.0f);
    m_store->report(1041, 0);
    BaseStatusCheckPswWidget row(15003, 1041, 0);
    row.show();
    const QString value = labelText(&row, "valueLabel_");
    QCOMPARE(value, BaseParamWidget::textValue(m_store->params->getParameter(15003)));

    // QTRY polls because the redraw follows the store's notification, not the report call itself.
    m_store->report(1041, 2);
    QTRY_COMPARE(labelText(&row, "valueLabel_"), QStringLiteral("Отказ датчика"));
    QVERIFY(row.findChild<QLabel *>(QStringLiteral("unitLabel_"))->isHidden());

    m_store->report(1041, 0);
    // Reporting status 0 again must restore exactly the text captured before the fault, with the
    // unit label shown again.
    QTRY_COMPARE(labelText(&row, "valueLabel_"), value);
    QVERIFY(!row.findChild<QLabel *>(QStringLiteral("unitLabel_"))->isHidden());
}

void TstStateScreens::vsdRowsFollowDriveType_data()
{
    // shown and absent are only checked for membership, so the order of the rows does not matter
    // to this test.
    QTest::addColumn<int>("vsdType");
    QTest::addColumn<Ids>("shown");
    QTest::addColumn<Ids>("absent");

    QTest::newRow("none") << 0 << Ids { 10001, 10004, 10013, 10014, 9, 10246, 10247, 10056, 10109, 10149 }
                          << Ids { 10012, 10311, 10553 };
    QTest::newRow("Velmora") << 1 << Ids { 10012, 10311 } << Ids { 10247, 10553 };
    QTest::newRow("Danfoss") << 2 << Ids { 10012, 10247 } << Ids { 10149, 10311 };
    QTest::newRow("Zididu") << 3 << Ids { 10553, 10131 } << Ids { 10247, 10311 };
}

// Whatever the drive, the set-point is the only row that takes the focus,
// and status words show their bits.
void TstStateScreens::vsdRowsFollowDriveType()
{
    QFETCH(int, vsdType);
    QFETCH(Ids, shown);
    QFETCH(Ids, absent);

    m_store->report(paramVsdType, vsdType);
    // The status word 5 is 101 in binary, shown as sixteen digits with a trailing b:
    // "0000000000000101b".
    m_store->reportWord(10056, 5);
    const auto form = buildScreen(Vsd);
    const Ids ids = rowIds(form.get());
    for (quint16 id : shown)
        QVERIFY2(ids.contains(id), qPrintable(QString::number(id)));
    for (quint16 id : absent)
        QVERIFY2(!ids.contains(id), qPrintable(QString::number(id)));

    // rowCount counts only the rows that take the focus, so 1 means the edit of 10002 is the sole
    // focusable row on every drive type.
    QCOMPARE(form->rowCount(), 1);
    const auto *edit = qobject_cast<BaseEditWidget *>(form->rowWidget(0));
    QVERIFY(edit);
    QCOMPARE(edit->paramId(), quint16(10002));
    QCOMPARE(labelText(findRow<BaseStatusWidget>(form.get(), 10056), "valueLabel_"),
             QStringLiteral("0000000000000101b"));
}

void TstStateScreens::dhsRowsFollowSensorType_data()
{
    QTest::addColumn<int>("dhsType");
    QTest::addColumn<Ids>("shown");
    QTest::addColumn<Ids>("absent");

    QTest::newRow("none") << 0 << Ids { 15002, 15004, 15003, 15001, 15007, 15008 }
                          << Ids { 15011, 15048, 15092 };
    QTest::newRow("Velmora") << 1 << Ids { 15011, 15051, 15048, 15010 } << Ids { 15092 };
    QTest::newRow("PICv2") << 9 << Ids { 15048, 15092 } << Ids { 15011 };
    QTest::newRow("Zenith") << 13 << Ids { 15011, 15092 } << Ids { 15048 };
    QTest::newRow("Baker Hughes") << 18 << Ids { 15051, 15010, 15092 } << Ids { 15048 };
}

// Channels with a sensor-status parameter get the sensor row with that
// status; the others are plain numbers.
void TstStateScreens::dhsRowsFollowSensorType()
{
    QFETCH(int, dhsType);
    QFETCH(Ids, shown);
    QFETCH(Ids, absent);

    m_store->report(paramDhsType, dhsType);
    const auto form = buildScreen(Dhs);
    const Ids ids = rowIds(form.get());
    for (quint16 id : shown)
        QVERIFY2(ids.contains(id), qPrintable(QString::number(id)));
    for (quint16 id : absent)
        QVERIFY2(!ids.contains(id), qPrintable(QString::number(id)));

    // Maps each sensor channel to its status parameter; any other status row gets 0 from value()
    // and so must not be a sensor row. For example, 15002 must be a sensor row with status 1039,
    // and 15004 a plain row.
    const QHash<quint16, quint16> statusIds = { { 15002, 1039 }, { 15003, 1041 }, { 15048, 1042 } };
    for (const BaseStatusWidget *row : form->findChildren<BaseStatusWidget *>()) {
        const auto *sensor = qobject_cast<const BaseStatusCheckPswWidget *>(row);
        QCOMPARE(sensor ? sensor->statusId() : quint16(0), statusIds.value(row->paramId()));
    }
}

void TstStateScreens::unknownTypeGetsDefaultRows_data()
{
    // unknown is a type value with no layout of its own: 99 for both screens, and 2 for the sensor
    // screen.
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<quint16>("typeId");
    QTest::addColumn<int>("unknown");

    QTest::newRow("drive") << Vsd << paramVsdType << 99;
    QTest::newRow("downhole sensor") << Dhs << paramDhsType << 99;
    QTest::newRow("downhole sensor, plain make") << Dhs << paramDhsType << 2;
}

void TstStateScreens::unknownTypeGetsDefaultRows()
{
    QFETCH(Screen, screen);
    QFETCH(quint16, typeId);
    QFETCH(int, unknown);

    // The reference rows are built at type 0, and then the unknown type must give the same ids in
    // the same order.
    m_store->report(typeId, 0);
    const Ids defaultIds = rowIds(buildScreen(screen).get());
    m_store->report(typeId, unknown);
    QCOMPARE(rowIds(buildScreen(screen).get()), defaultIds);
}

void TstStateScreens::voltagesFollowVoltageType_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<int>("voltageType");
    QTest::addColumn<Ids>("shown");
    QTest::addColumn<Ids>("absent");

    // Voltage type 0 must show only the first triple of ids and 1 only the second; on the motor
    // screen, type 0 shows 1162 in place of the triple.
    QTest::newRow("supply, phase") << Supply << 0 << Ids { 706, 707, 708 } << Ids { 709, 710, 711 };
    QTest::newRow("supply, line") << Supply << 1 << Ids { 709, 710, 711 } << Ids { 706, 707, 708 };
    QTest::newRow("motor, phase") << Motor << 0 << Ids { 1162 } << Ids { 716, 717, 718 };
    QTest::newRow("motor, line") << Motor << 1 << Ids { 716, 717, 718 } << Ids { 1162 };
}

void TstStateScreens::voltagesFollowVoltageType()
{
    QFETCH(Screen, screen);
    QFETCH(int, voltageType);
    QFETCH(Ids, shown);
    QFETCH(Ids, absent);

    m_store->report(paramVoltageType, voltageType);
    const Ids ids = rowIds(buildScreen(screen).get());
    for (quint16 id : shown)
        QVERIFY2(ids.contains(id), qPrintable(QString::number(id)));
    for (quint16 id : absent)
        QVERIFY2(!ids.contains(id), qPrintable(QString::number(id)));
}

void TstStateScreens::inputTexts_data()
{
    // Each row reports a raw input value to the parameter and expects the text row of that
    // parameter to show the given state word.
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("door closed") << Inputs << quint16(22) << 0 << QStringLiteral("Закрыта");
    QTest::newRow("door open") << Inputs << quint16(22) << 1 << QStringLiteral("Открыта");
    QTest::newRow("input 1 closed") << Inputs << quint16(24) << 1 << QStringLiteral("Замкнут");
    QTest::newRow("input 10 open") << Inputs << quint16(814) << 0 << QStringLiteral("Разомкнут");
    QTest::newRow("board input 13 closed") << Extended << quint16(1774) << 1 << QStringLiteral("Замкнут");
    QTest::newRow("board input 24 open") << Extended << quint16(1785) << 0 << QStringLiteral("Разомкнут");
}

void TstStateScreens::inputTexts()
{
    QFETCH(Screen, screen);
    QFETCH(quint16, id);
    QFETCH(int, value);
    QFETCH(QString, text);

    m_store->report(id, value);
    const auto form = buildScreen(screen);
    // Restricting the search to BaseStatusTextWidget checks that the input is shown as a text row,
    // not as a number.
    const BaseStatusTextWidget *row = findRow<BaseStatusTextWidget>(form.get(), id);
    QVERIFY(row);
    QCOMPARE(labelText(row, "valueTextLabel_"), text);
}

// Every layout of every screen: rows of known parameters only, each with a
// name (not a bare number), and no two cells on top of each other.
void TstStateScreens::everyLayoutBuildsCleanly()
{
    // typeId 0 marks a screen without a selector; its single type 0 only labels the failure
    // messages.
    struct Variant
    {
        Screen screen;
        quint16 typeId;
        QList<int> types;
    };
    // Sensor type 99 first, then 0 to 25, giving 27 layouts for the sensor screen.
    QList<int> dhsTypes = { 99 };
    for (int type = 0; type <= 25; ++type)
        dhsTypes.append(type);
    const QList<Variant> variants = {
        { Vsd, paramVsdType, { 0, 1, 2, 3, 99 } },
        { OutputAndTrans, 0, { 0 } },
        { OutputAndTransModel, 0, { 0 } },
        { Motor, paramVoltageType, { 0, 1 } },
        { MotorModel, 0, { 0 } },
        { Supply, paramVoltageType, { 0, 1 } },
        { Dhs, paramDhsType, dhsTypes },
        { Inputs, 0, { 0 } },
        { Extended, 0, { 0 } },
    };

    const QRegularExpression bareNumber(QStringLiteral("^\\d+$"));
    // Created before any screen is built, so warnings logged while building any layout end up in
    // the final check.
    const WarningCollector collector;
    for (const Variant &variant : variants) {
        for (int type : variant.types) {
            // Screens without a selector are built as they are, with nothing reported.
            if (variant.typeId != 0)
                m_store->report(variant.typeId, type);
            const auto form = buildScreen(variant.screen);
            // Prefixes every failure message with the screen class and the type, for example
            // "CurrentDhsParamsForm, type 13".
            const QString where
                = QStringLiteral("%1, type %2").arg(form->metaObject()->className()).arg(type);
            QVERIFY2(!form->findChildren<BaseParamWidget *>().isEmpty(), qPrintable(where));
            for (const QLabel *name : form->findChildren<QLabel *>(QStringLiteral("nameLabel_")))
                QVERIFY2(!bareNumber.match(name->text()).hasMatch(), qPrintable(where + ": " + name->text()));

            // Each item is keyed by its top-left row and column only; spans are not expanded into
            // the cells they cover.
            const QGridLayout *grid = form->findChild<QGridLayout *>();
            QSet<QPair<int, int>> cells;
            for (int item = 0; item < grid->count(); ++item) {
                int row, column, rowSpan, columnSpan;
                grid->getItemPosition(item, &row, &column, &rowSpan, &columnSpan);
                QVERIFY2(!cells.contains({ row, column }),
                         qPrintable(where + QStringLiteral(": cell %1,%2").arg(row).arg(column)));
                cells.insert({ row, column });
            }
        }
    }
    QCOMPARE(collector.warnings(), QStringList());
}

// QTEST_MAIN provides the application object and runs the slots; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstStateScreens)
#include "tst_statescreens.moc"

#include "basecombobox2.h"
#include "combobox.h"
#include "itemview.h"
#include "language.h"
#include "mastermotorform.h"
#include "messagedialog.h"
#include "progressbardialog.h"
#include "pushbutton.h"
#include "screenshot.h"
#include "screentest.h"
#include "storefixture.h"

#include <cmath>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

constexpr quint16 paramState = 13;
constexpr quint16 paramPowerUnit = 1650;
constexpr int settleMs = 30;
// Rows of the wizard: the four filters, then the apply button and the list.
constexpr int applyRow = 4;
constexpr int listRow = 5;

const QString notChosen = QStringLiteral("Не выбрано");
const QString noData = QStringLiteral("Нет данных");
const QString severalMotors
    = QStringLiteral("Внимание!\nЗаданным параметрам соответствует несколько двигателей");
const QString noMotor = QStringLiteral("Внимание!\nНет двигателя с заданными параметрами");
const QString stopFirst = QStringLiteral("Для применения параметров остановите двигатель!");

// The parameters one application writes, in the order it writes them.
const QList<quint16> nameplateOrder { 10025, 773,   10015, 10016, 10017, 10020, 10024,
                                      10018, 10019, 696,   10283, 1051,  10087, 10468 };

QStringList itemTexts(const BaseComboBox2 *filter)
{
    QStringList texts;
    for (int i = 0; i < filter->comboBox()->count(); ++i)
        texts.append(filter->comboBox()->itemText(i));
    return texts;
}

// The catalogue lines the wizard logs.
QStringList catalogueLog;
QtMessageHandler passOn = nullptr;

void keepCatalogueLines(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("Motor catalogue:")))
        catalogueLog.append(text);
    passOn(type, context, text);
}

// The names of the shipped catalogue's motors a query on the store's own
// connection selects, in catalogue order.
QStringList catalogueNames(const QString &where)
{
    QSqlQuery query(QStringLiteral("SELECT name FROM motors_etalon WHERE %1 ORDER BY id").arg(where));
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

} // namespace

// The motor selection wizard in a real main window on the shipped store and
// catalogue: the filters and their cascade, the list, the three outcomes of
// applying, the nameplate it writes and its units, and a catalogue it cannot
// read.
class TstMasterMotor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutFiltersEveryMotorAboveTheFloorsIsListed_data();
    void withoutFiltersEveryMotorAboveTheFloorsIsListed();
    void filtersShowTheOperatorsUnits_data();
    void filtersShowTheOperatorsUnits();
    void aChoiceEmptiesTheFiltersBelowIt();
    void oneMatchWritesTheNameplateInItsParametersUnits_data();
    void oneMatchWritesTheNameplateInItsParametersUnits();
    void writeProgressGoesAfterTenSeconds();
    void nothingIsWrittenUnlessStoppedAndAllowed_data();
    void nothingIsWrittenUnlessStoppedAndAllowed();
    void unreadableCatalogueOffersNothing_data();
    void unreadableCatalogueOffersNothing();
    void wholeCatalogueGivesPolePairsAndWatts();
    void keysBrowseTheListAndLeaveIt();
    void screenshots_data();
    void screenshots();

private:
    MasterMotorForm *showWizard();
    BaseComboBox2 *filter(int row) const;
    QListWidget *motorList() const;
    QStringList listTexts() const;
    void choose(int row, const QString &text);
    void chooseAll(const QStringList &texts);
    // Presses the apply button; the messages it brought up, acknowledged.
    QStringList apply();
    QString databasePath() const;

    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<MainWindow> m_window;
    QPointer<MasterMotorForm> m_wizard;
};

void TstMasterMotor::initTestCase()
{
    QVERIFY(ScreenTest::loadPanelStyle(QStringLiteral(ZCU_FONTS_DIR "/OpenSansCondensed-Bold.ttf")));
    passOn = qInstallMessageHandler(keepCatalogueLines);
}

void TstMasterMotor::init()
{
    m_store = std::make_unique<StoreFixture>();
    ScreenTest::useStore(*m_store);
    m_store->report(paramState, 0);
    m_window = ScreenTest::showWindow();
    QVERIFY(m_window);
    catalogueLog.clear();
}

void TstMasterMotor::cleanup()
{
    ScreenTest::tearDown(m_window);
    m_store.reset();
}

MasterMotorForm *TstMasterMotor::showWizard()
{
    m_window->openForms([] { return QList<BaseForm *> { new MasterMotorForm }; }, 0);
    QTest::qWait(settleMs);
    m_wizard = qobject_cast<MasterMotorForm *>(m_window->stackedForm()->currentForm());
    return m_wizard;
}

BaseComboBox2 *TstMasterMotor::filter(int row) const
{
    return qobject_cast<BaseComboBox2 *>(m_wizard->rowWidget(row));
}

QListWidget *TstMasterMotor::motorList() const
{
    return qobject_cast<QListWidget *>(m_wizard->rowWidget(listRow));
}

QStringList TstMasterMotor::listTexts() const
{
    QStringList texts;
    for (int i = 0; i < motorList()->count(); ++i)
        texts.append(motorList()->item(i)->text());
    return texts;
}

// As the operator does: Enter opens the list, Up or Down to the item, Enter.
void TstMasterMotor::choose(int row, const QString &text)
{
    BaseComboBox2 *box = filter(row);
    const int index = box->comboBox()->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    const int steps = index - box->comboBox()->currentIndex();
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(box->comboBox()->isPopupOpen());
    for (int step = 0; step < qAbs(steps); ++step)
        QTest::keyClick(box->comboBox()->itemView(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(box->comboBox()->itemView(), Qt::Key_Return);
    QCOMPARE(box->comboBox()->currentText(), text);
    // The offscreen platform leaves the closed pop-up the active window.
    QTest::qWait(settleMs);
    QApplication::setActiveWindow(m_window.get());
}

void TstMasterMotor::chooseAll(const QStringList &texts)
{
    for (int row = 0; row < texts.size(); ++row)
        choose(row, texts.at(row));
}

QStringList TstMasterMotor::apply()
{
    QTest::keyClick(m_wizard->rowWidget(applyRow), Qt::Key_Return);
    QStringList texts;
    for (MessageDialog *dialog : m_window->findChildren<MessageDialog *>()) {
        if (!dialog->isVisible())
            continue;
        texts.append(dialog->findChild<QLabel *>(QStringLiteral("dialogMessageLabel_"))->text());
        dialog->accept();
    }
    QTest::qWait(settleMs);
    return texts;
}

QString TstMasterMotor::databasePath() const
{
    return QSqlDatabase::database().databaseName();
}

void TstMasterMotor::withoutFiltersEveryMotorAboveTheFloorsIsListed_data()
{
    QTest::addColumn<float>("powerMin"); // W, as the controller reports it
    QTest::addColumn<float>("voltageMin");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QList<int>>("filterSizes"); // values of each filter
    QTest::newRow("no floors") << 0.0f << 0.0f << "1" << QList<int> { 5, 19, 27, 54 };
    QTest::newRow("100 kW") << 100000.0f << 0.0f << "power>=100" << QList<int> { 3, 11, 9, 28 };
    QTest::newRow("1000 V") << 0.0f << 1000.0f << "voltage>=1000" << QList<int> { 5, 18, 22, 42 };
    QTest::newRow("100 kW and 2000 V")
        << 100000.0f << 2000.0f << "power>=100 AND voltage>=2000" << QList<int> { 3, 11, 9, 23 };
    QTest::newRow("above every motor") << 400000.0f << 0.0f << "power>=400" << QList<int> { 0, 0, 0, 0 };
}

// The floors are the controller's minimums of the rated power (W) and
// voltage; applying without a choice meets several motors, or none when
// the floors leave none.
void TstMasterMotor::withoutFiltersEveryMotorAboveTheFloorsIsListed()
{
    QFETCH(float, powerMin);
    QFETCH(float, voltageMin);
    QFETCH(QString, where);
    QFETCH(QList<int>, filterSizes);
    m_store->report(MasterMotorForm::paramRatedPower, powerMin, ParamCmd::Min);
    m_store->report(MasterMotorForm::paramRatedVoltage, voltageMin, ParamCmd::Min);
    QVERIFY(showWizard());
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("МАСТЕР ВЫБОРА ДВИГАТЕЛЯ"));

    const QStringList names = catalogueNames(where);
    QCOMPARE(listTexts(), names.isEmpty() ? QStringList { noData } : names);
    QCOMPARE(m_wizard->matchCount(), names.size());
    for (int row = 0; row < filterSizes.size(); ++row) {
        QCOMPARE(filter(row)->comboBox()->count(), filterSizes.at(row) + 1);
        QCOMPARE(filter(row)->comboBox()->currentText(), notChosen);
        QCOMPARE(filter(row)->comboBox()->itemText(0), notChosen);
    }
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    QCOMPARE(apply(), QStringList { names.isEmpty() ? noMotor : severalMotors });
    QCOMPARE(writes.size(), 0);
}

void TstMasterMotor::filtersShowTheOperatorsUnits_data()
{
    QTest::addColumn<int>("powerUnit");
    QTest::addColumn<QString>("power");
    QTest::newRow("W") << 0 << "12000.0 Вт";
    QTest::newRow("kW") << 1 << "12.0 кВт";
    QTest::newRow("hp") << 2 << "16.3 Л.С.";
}

// The catalogue's kilowatts shown as the motor screen shows its power.
void TstMasterMotor::filtersShowTheOperatorsUnits()
{
    QFETCH(int, powerUnit);
    QFETCH(QString, power);
    m_store->report(paramPowerUnit, float(powerUnit));
    QVERIFY(showWizard());
    QCOMPARE(itemTexts(filter(0)).mid(0, 3), QStringList({ notChosen, "96", "103" }));
    QCOMPARE(itemTexts(filter(1)).at(1), QStringLiteral("2874 Об/мин"));
    QCOMPARE(itemTexts(filter(2)).at(1), power);
    QCOMPARE(itemTexts(filter(3)).at(1), QStringLiteral("400 В"));

    // A power chosen in any unit selects the catalogue's value.
    choose(2, power);
    QCOMPARE(listTexts(), catalogueNames(QStringLiteral("power==12")));
}

// Each filter lists what the ones above it leave; a choice starts the ones
// below it again at "Не выбрано", and the list follows every choice.
void TstMasterMotor::aChoiceEmptiesTheFiltersBelowIt()
{
    QVERIFY(showWizard());
    choose(0, QStringLiteral("96"));
    QCOMPARE(itemTexts(filter(1)),
             QStringList({ notChosen, "2907 Об/мин", "2908 Об/мин", "2909 Об/мин", "3000 Об/мин" }));
    QCOMPARE(filter(2)->comboBox()->count(), 1 + 8);
    QCOMPARE(filter(3)->comboBox()->count(), 1 + 15);
    QCOMPARE(listTexts(), catalogueNames(QStringLiteral("size==96")));

    choose(1, QStringLiteral("3000 Об/мин"));
    choose(2, QStringLiteral("12000.0 Вт"));
    QCOMPARE(itemTexts(filter(3)), QStringList({ notChosen, "400 В", "550 В" }));
    choose(3, QStringLiteral("550 В"));
    QCOMPARE(listTexts(), QStringList({ "ВД 12-96-550 4п", "ВД 12-96-550 8п" }));

    // Another speed: power and voltage start again, the size stays.
    choose(1, QStringLiteral("2909 Об/мин"));
    QCOMPARE(filter(0)->comboBox()->currentText(), QStringLiteral("96"));
    for (const int row : { 2, 3 })
        QCOMPARE(filter(row)->comboBox()->currentText(), notChosen);
    QCOMPARE(listTexts(), catalogueNames(QStringLiteral("size==96 AND rpm==2909")));

    // Another size: every filter below it back at "Не выбрано".
    choose(2, QStringLiteral("14000.0 Вт"));
    choose(0, QStringLiteral("103"));
    for (const int row : { 1, 2, 3 })
        QCOMPARE(filter(row)->comboBox()->currentText(), notChosen);
    QCOMPARE(filter(1)->comboBox()->count(), 1 + 5);
    QCOMPARE(listTexts(), catalogueNames(QStringLiteral("size==103")));

    // Back to no size: everything again.
    choose(0, notChosen);
    QCOMPARE(filter(1)->comboBox()->count(), 1 + 19);
    QCOMPARE(m_wizard->matchCount(), 309);
}

void TstMasterMotor::oneMatchWritesTheNameplateInItsParametersUnits_data()
{
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<float>>("values"); // in the order of nameplateOrder
    QTest::newRow("two poles, 50 Hz")
        << QStringList { "96", "2909 Об/мин", "12000.0 Вт", "400 В" } << "ПЭД 12-96-400"
        << QList<float> { 30, 50, 12000, 400, 26.6f, 0.83f, 1, 2909, 50, 9.67f, 0.39f, 0, 5, 1.053f };
    QTest::newRow("four poles, 100 Hz")
        << QStringList { "96", "3000 Об/мин", "16000.0 Вт", "650 В" }
        << "ВД 16-96-650 4п" << QList<float> { 25,   100, 16000,  650,    16.7f,  0.95f, 2,
                                               3000, 100, 14.29f, 0.673f, 0.195f, 5,     0.855f };
    QTest::newRow("six poles, 150 Hz")
        << QStringList { "130", "3000 Об/мин", "63000.0 Вт", "1250 В" } << "ВД 63-130-1250 6п"
        << QList<float> { 38,   150, 63000, 1250,   33.7f,  0.95f, 3,
                          3000, 150, 9.09f, 0.642f, 0.375f, 7.5f,  1.096f };
}

// The fourteen values in their order, each with the wizard's event type,
// power in W and poles as pole pairs; a progress dialog while they go.
void TstMasterMotor::oneMatchWritesTheNameplateInItsParametersUnits()
{
    QFETCH(QStringList, filters);
    QFETCH(QString, name);
    QFETCH(QList<float>, values);
    QVERIFY(showWizard());
    chooseAll(filters);
    QCOMPARE(listTexts(), QStringList { name });
    QCOMPARE(m_wizard->matchCount(), 1);

    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    QCOMPARE(apply(), QStringList());
    QCOMPARE(writes.size(), nameplateOrder.size());
    for (int i = 0; i < writes.size(); ++i) {
        QCOMPARE(writes.at(i).at(0).value<quint16>(), nameplateOrder.at(i));
        QCOMPARE(unTypeData::fromWord(writes.at(i).at(1).toUInt()).toFloat(), values.at(i));
        QCOMPARE(writes.at(i).at(2).toInt(), MasterMotorForm::eventTypeWizard);
    }
    auto *progress = m_window->findChild<ProgressBarDialog *>();
    QVERIFY(progress && progress->isVisible());
    QVERIFY2(progress->text().startsWith(QStringLiteral("Запись параметров двигателя...\n")),
             qPrintable(progress->text()));
}

// The controller reports no end of the write: the dialog goes by itself.
void TstMasterMotor::writeProgressGoesAfterTenSeconds()
{
    QVERIFY(showWizard());
    chooseAll({ "96", "2909 Об/мин", "12000.0 Вт", "400 В" });
    apply();
    const QPointer<ProgressBarDialog> progress = m_window->findChild<ProgressBarDialog *>();
    QVERIFY(progress);
    // A coarse timer may fire up to 5 % early.
    QTest::qWait(MasterMotorForm::writeProgressMs * 95 / 100 - 100);
    QVERIFY(progress && progress->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(progress.isNull(), 2000);
}

void TstMasterMotor::nothingIsWrittenUnlessStoppedAndAllowed_data()
{
    QTest::addColumn<quint32>("state");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<quint16>>("asked"); // the access checks made
    const QStringList stop { stopFirst };
    QTest::newRow("running") << unTypeData::fromFloat(2).toU32() << true << stop << QList<quint16>();
    QTest::newRow("stopping") << unTypeData::fromFloat(3).toU32() << true << stop << QList<quint16>();
    QTest::newRow("waiting for a restart")
        << unTypeData::fromFloat(1).toU32() << true << stop << QList<quint16>();
    QTest::newRow("not reported") << unTypeData::noValue << true << stop << QList<quint16>();
    QTest::newRow("stopped, access refused")
        << unTypeData::fromFloat(0).toU32() << false << QStringList() << QList<quint16> { 10015 };
}

// The motor must stand, and the nameplate is the operator's to change only
// at the level its own rows ask for.
void TstMasterMotor::nothingIsWrittenUnlessStoppedAndAllowed()
{
    QFETCH(quint32, state);
    QFETCH(bool, granted);
    QFETCH(QStringList, messages);
    QFETCH(QList<quint16>, asked);
    QList<quint16> checks;
    GuiContext::isAccess = [&checks, granted](QWidget *, quint16 id, int, const QString &) {
        checks.append(id);
        return granted;
    };
    m_store->reportWord(paramState, state);
    QVERIFY(showWizard());
    chooseAll({ "96", "2909 Об/мин", "12000.0 Вт", "400 В" });
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    QCOMPARE(apply(), messages);
    QCOMPARE(checks, asked);
    QCOMPARE(writes.size(), 0);
    QVERIFY(!m_window->findChild<ProgressBarDialog *>());
}

void TstMasterMotor::unreadableCatalogueOffersNothing_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("not a database") << "garbage";
    QTest::newRow("no catalogue table") << "no table";
}

// Filters with "Не выбрано" only, "Нет данных", applying finds no motor,
// and the fault logged once however often the wizard asks again.
void TstMasterMotor::unreadableCatalogueOffersNothing()
{
    QFETCH(QString, damage);
    const QString path = databasePath();
    if (damage == QLatin1String("no table")) {
        {
            QSqlDatabase writable
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
            writable.setDatabaseName(path);
            QVERIFY(writable.open());
            QVERIFY(QSqlQuery(writable).exec(QStringLiteral("DROP TABLE motors_etalon")));
            writable.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    } else {
        QVERIFY(QFile::remove(path));
        if (damage == QLatin1String("garbage")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8192, 'x'));
        }
    }

    QVERIFY(showWizard());
    for (int row = 0; row < 4; ++row)
        QCOMPARE(itemTexts(filter(row)), QStringList { notChosen });
    QCOMPARE(listTexts(), QStringList { noData });
    choose(0, notChosen);
    choose(2, notChosen);
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    QCOMPARE(apply(), QStringList { noMotor });
    QCOMPARE(writes.size(), 0);
    QCOMPARE(catalogueLog.size(), 1);
    QVERIFY(m_wizard->nameplateWrites(1).isEmpty());
}

// Over every motor the catalogue ships: the pole pairs written turn the
// rated frequency into the rated speed within the slip, and the power
// written in W against the electrical input gives a motor's efficiency.
void TstMasterMotor::wholeCatalogueGivesPolePairsAndWatts()
{
    QVERIFY(showWizard());
    QSqlQuery ids(QStringLiteral("SELECT id FROM motors_etalon"));
    int motors = 0;
    while (ids.next()) {
        const int id = ids.value(0).toInt();
        const QVector<ParamWrite> writes = m_wizard->nameplateWrites(id);
        QCOMPARE(writes.size(), nameplateOrder.size());
        QHash<quint16, double> value;
        for (const ParamWrite &write : writes)
            value.insert(write.id, double(unTypeData::fromWord(write.value).toFloat()));
        const double pairs = value.value(10024);
        QVERIFY2(pairs >= 1 && pairs == std::floor(pairs), qPrintable(QString::number(id)));
        const double synchronous = 60.0 * value.value(10019) / pairs;
        const double slip = (synchronous - value.value(10018)) / synchronous;
        QVERIFY2(slip >= 0.0 && slip <= 0.06,
                 qPrintable(QStringLiteral("motor %1: slip %2").arg(id).arg(slip)));
        const double input = std::sqrt(3.0) * value.value(10016) * value.value(10017) * value.value(10020);
        const double efficiency = value.value(10015) / input;
        QVERIFY2(efficiency > 0.7 && efficiency < 1.0,
                 qPrintable(QStringLiteral("motor %1: efficiency %2").arg(id).arg(efficiency)));
        ++motors;
    }
    QCOMPARE(motors, 309);
}

// Up and Down move through the rows, through the list's motors and out of
// it at either end; Escape leaves the wizard along the route.
void TstMasterMotor::keysBrowseTheListAndLeaveIt()
{
    QVERIFY(showWizard());
    chooseAll({ "96", "3000 Об/мин", "12000.0 Вт" });
    QCOMPARE(motorList()->count(), 4);
    m_wizard->setCurrentWidget(applyRow);
    QTRY_VERIFY(m_wizard->rowWidget(applyRow)->hasFocus());
    const auto press = [this](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QTest::qWait(settleMs);
    };
    press(Qt::Key_Down);
    QTRY_VERIFY(motorList()->hasFocus());
    QCOMPARE(motorList()->currentRow(), 0);
    for (int item = 1; item < 4; ++item) {
        press(item % 2 ? Qt::Key_Down : Qt::Key_F8);
        QCOMPARE(motorList()->currentRow(), item);
    }
    press(Qt::Key_F8);
    QCOMPARE(m_wizard->currentRow(), 0);
    QTRY_VERIFY(filter(0)->hasFocus());
    press(Qt::Key_Up);
    QTRY_VERIFY(motorList()->hasFocus());
    press(Qt::Key_F6);
    QCOMPARE(motorList()->currentRow(), 2);
    for (int item = 2; item >= 0; --item)
        press(Qt::Key_Up);
    QCOMPARE(m_wizard->currentRow(), applyRow);
    QTRY_VERIFY(m_wizard->rowWidget(applyRow)->hasFocus());

    m_wizard->setCurrentWidget(listRow);
    QTRY_VERIFY(motorList()->hasFocus());
    press(Qt::Key_Escape);
    QTRY_VERIFY(m_wizard.isNull());
    QCOMPARE(m_window->stackedForm()->currentForm()->objectName(), QStringLiteral("MainMenu"));
}

void TstMasterMotor::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("name");
    for (const QString language : { "ru", "en" }) {
        QTest::newRow(qPrintable("one " + language))
            << language << QStringList { "96", "2909 Об/мин", "12000.0 Вт", "400 В" } << "one";
        QTest::newRow(qPrintable("several " + language))
            << language << QStringList { "96", "3000 Об/мин" } << "several";
    }
}

void TstMasterMotor::screenshots()
{
    QFETCH(QString, language);
    QFETCH(QStringList, filters);
    QFETCH(QString, name);
    const Language texts(language);
    m_store->report(paramPowerUnit, 0);
    QVERIFY(showWizard());
    // The units follow the language: a value is chosen by its number.
    for (int row = 0; row < filters.size(); ++row) {
        const QString wanted = filters.at(row).section(QLatin1Char(' '), 0, 0);
        const QStringList items = itemTexts(filter(row));
        const auto found = std::find_if(items.cbegin(), items.cend(), [&wanted](const QString &item) {
            return item.section(QLatin1Char(' '), 0, 0) == wanted;
        });
        QVERIFY(found != items.cend());
        choose(row, *found);
    }
    QCOMPARE(m_wizard->matchCount() == 1, name == QLatin1String("one"));
    m_wizard->setCurrentWidget(applyRow);
    QTest::qWait(settleMs);
    QVERIFY(
        !saveScreenshot(m_window.get(), QStringLiteral("mastermotor_%1_%2").arg(name, language)).isEmpty());
}

QTEST_MAIN(TstMasterMotor)
#include "tst_mastermotor.moc"

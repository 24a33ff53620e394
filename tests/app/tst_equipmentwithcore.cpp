#include "basecombobox2.h"
#include "baseform.h"
#include "combobox.h"
#include "headerwidget.h"
#include "mainapplication.h"
#include "mainwindow.h"
#include "panelkeys.h"
#include "panelscreens.h"
#include "panelwithcore.h"
#include "parameters.h"
#include "progressbardialog.h"
#include "pushbutton.h"
#include "screenshot.h"
#include "stackedform.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr quint16 paramState = 13;
constexpr quint16 paramPasswordProtection = 571;
constexpr quint16 paramPowerUnit = 1650;
constexpr quint16 paramMotorType = 782;
constexpr quint16 paramDhsType = 39;
constexpr quint16 paramDhsInterface = 1102;
constexpr quint16 paramConfigSearch = 1311;
constexpr quint16 paramDriveType = 685;
constexpr quint16 paramAdaptation = 783;
constexpr quint16 paramSupplyVoltage = 720;
constexpr quint16 paramTapSelection = 34;
constexpr quint16 paramCableLength = 35;
constexpr quint16 paramRecommendedTap = 37;
constexpr quint16 paramTapVoltage = 38;
constexpr quint16 paramRatio = 785;
constexpr quint16 paramMeterType = 705;
constexpr int driveWithAdaptation = 2;
constexpr int supply380 = 0;
constexpr int tapRecommended = 1;
constexpr int induction = 0;
constexpr int permanentMagnet = 1;
const struct
{
    int type;
    const char *name;
} motorTypes[] = { { induction, "induction" }, { permanentMagnet, "pm" } };
// The power unit kW, so that the catalogue's numbers read as they are.
constexpr int kilowatts = 1;

// The wizard's way down to motor 137 of the shipped catalogue, "ВД
// 16-96-650 4п", the one motor of its size, speed, power and voltage; and a
// way that leaves it and its eight-pole twin.
const QStringList oneMotorFilters { "96", "3000", "16.0", "650" };
const QString oneMotorName = QStringLiteral("ВД 16-96-650 4п");
const QStringList twoMotorsFilters { "96", "3000", "12.0", "400" };

// What the controller holds once motor 137 is applied, in each parameter's
// own unit: the rated power in W, the poles as pole pairs.
const struct
{
    quint16 id;
    float value;
} motor137Nameplate[] = {
    { 10025, 25.0f },  { 773, 100.0f },  { 10015, 16000.0f }, { 10016, 650.0f }, { 10017, 16.7f },
    { 10020, 0.95f },  { 10024, 2.0f },  { 10018, 3000.0f },  { 10019, 100.0f }, { 696, 14.29f },
    { 10283, 0.673f }, { 1051, 0.195f }, { 10087, 5.0f },     { 10468, 0.855f },
};

} // namespace

using namespace PanelKeys;
using namespace PanelScreens;

// The panel in this process against the simulated controller, driven from
// the keypad: a motor picked in the wizard down to one match reaches the
// controller whole and in its parameters' units and shows on the motor
// screen; the sensor menu follows the type chosen on it; the configuration
// search reports once. The motor, wizard and sensor screens are saved in
// Russian and English for review.
class TstEquipmentWithCore : public QObject
{
    Q_OBJECT
public:
    explicit TstEquipmentWithCore(CoreSimProcess *core)
        : m_core(core)
    { }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wizardAppliesTheOneMatchingMotor();
    void severalMatchesWriteNothing();
    void sensorMenuFollowsTheTypeChosen_data();
    void sensorMenuFollowsTheTypeChosen();
    void configurationSearchReportsOnce();
    void screenshotsOfTheMotorScreen();
    void screenshotsOfTheWizard();
    void screenshotsOfTheSensorSettings();
    void cableLengthMovesTheTapAndRemindsOfAdaptation();
    void screenshotsOfTheTransformerAndMeter();

private:
    void set(const QString &line) { QVERIFY2(m_core->ok(line), qPrintable(line)); }
    // Chooses in the wizard's filter the item that reads value, with or
    // without its unit.
    static bool chooseFilter(int filter, const QString &value);
    static bool chooseFilters(const QStringList &values);
    static QStringList listedMotors();
    static QStringList buttonTexts();

    CoreSimProcess *m_core;
};

void TstEquipmentWithCore::initTestCase()
{
    QVERIFY(m_core->start());
    QVERIFY(startAtMainMenu());
    // No password protection, the motor stopped, power in kW.
    set(QStringLiteral("set %1 0").arg(paramPasswordProtection));
    set(QStringLiteral("set %1 0").arg(paramState));
    set(QStringLiteral("set %1 %2").arg(paramPowerUnit).arg(kilowatts));
    QTRY_COMPARE(app()->parameters()->getInteger(paramPowerUnit), qint64(kilowatts));
    QTRY_COMPARE(app()->parameters()->get(paramPasswordProtection), 0.0f);
}

void TstEquipmentWithCore::cleanupTestCase()
{
    m_core->ok(QStringLiteral("set %1 0").arg(paramLanguage));
}

bool TstEquipmentWithCore::chooseFilter(int filter, const QString &value)
{
    QList<int> filterRows;
    for (int row = 0; row < current()->rowCount(); ++row)
        if (qobject_cast<BaseComboBox2 *>(current()->rowWidget(row)))
            filterRows.append(row);
    const int row = filterRows.value(filter, -1);
    if (row < 0)
        return false;
    const ComboBox *box = qobject_cast<BaseComboBox2 *>(current()->rowWidget(row))->comboBox();
    for (int i = 0; i < box->count(); ++i) {
        const QString text = box->itemText(i);
        if (text == value || text.startsWith(value + QLatin1Char(' ')))
            return chooseItem(row, text);
    }
    qWarning().noquote() << "No filter item" << value;
    return false;
}

bool TstEquipmentWithCore::chooseFilters(const QStringList &values)
{
    for (int filter = 0; filter < values.size(); ++filter)
        if (!chooseFilter(filter, values.at(filter)))
            return false;
    return true;
}

QStringList TstEquipmentWithCore::listedMotors()
{
    QStringList names;
    if (const auto *list = current()->findChild<QListWidget *>(QStringLiteral("motorList_")))
        for (int i = 0; i < list->count(); ++i)
            names.append(list->item(i)->text());
    return names;
}

QStringList TstEquipmentWithCore::buttonTexts()
{
    QStringList texts;
    for (int row = 0; row < current()->rowCount(); ++row)
        if (const auto *button = qobject_cast<PushButton *>(current()->rowWidget(row)))
            texts.append(button->text());
    return texts;
}

// The motor stands and no password guards it: the fourteen values reach
// the controller in their parameters' units, and the motor screen shows
// them in the operator's.
void TstEquipmentWithCore::wizardAppliesTheOneMatchingMotor()
{
    set(QStringLiteral("set %1 %2").arg(paramMotorType).arg(permanentMagnet));
    QVERIFY(openFromMainMenu({ "Оборудование", "Двигатель", "Мастер выбора двигателя" }));
    QVERIFY(chooseFilters(oneMotorFilters));
    QCOMPARE(listedMotors(), QStringList { oneMotorName });

    MessageWatch messages;
    QVERIFY(pressButton(QStringLiteral("Применить")));
    const QPointer<ProgressBarDialog> progress = window()->findChild<ProgressBarDialog *>();
    QVERIFY(progress && progress->isVisible());
    for (const auto &value : motor137Nameplate)
        QTRY_COMPARE_WITH_TIMEOUT(m_core->value(value.id), value.value, 5000);
    QCOMPARE(messages.texts, QStringList());

    QTRY_VERIFY_WITH_TIMEOUT(progress.isNull(), 12000);
    QApplication::setActiveWindow(window());
    press(Qt::Key_F3);
    QTRY_COMPARE(window()->headerWidget()->title(), QStringLiteral("ДВИГАТЕЛЬ"));
    const QList<QPair<quint16, QString>> shown {
        { 10015, "16.0 кВт" },       { 10016, "650 В" }, { 10017, "16.7 А" },  { 10018, "3000 Об/мин" },
        { 10019, "100.0 Гц" },       { 10020, "0.95" },  { 696, "14.29 мГн" }, { 10283, "0.673 Ом" },
        { 1051, "0.1950 В/Об/мин" }, { 10024, "2" },
    };
    for (const auto &[id, text] : shown)
        QTRY_COMPARE(shownValueWithUnit(id), text);
}

void TstEquipmentWithCore::severalMatchesWriteNothing()
{
    QVERIFY(openFromMainMenu({ "Оборудование", "Двигатель", "Мастер выбора двигателя" }));
    QVERIFY(chooseFilters(twoMotorsFilters));
    QCOMPARE(listedMotors().size(), 2);
    const quint64 writesBefore = m_core->statistic(QStringLiteral("writes"));

    MessageWatch messages;
    QVERIFY(pressButton(QStringLiteral("Применить")));
    QTRY_VERIFY(!messages.texts.isEmpty());
    QCOMPARE(
        messages.texts,
        QStringList { QStringLiteral("Внимание!\nЗаданным параметрам соответствует несколько двигателей") });
    QVERIFY(!window()->findChild<ProgressBarDialog *>());
    // Long enough for a write to have reached the controller.
    QTest::qWait(1500);
    QCOMPARE(m_core->statistic(QStringLiteral("writes")), writesBefore);
}

void TstEquipmentWithCore::sensorMenuFollowsTheTypeChosen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("buttons");
    const QString settings = QStringLiteral("Параметры ТМС");
    const QString link = QStringLiteral("Параметры связи ТМС");
    const QString configuration = QStringLiteral("Конфигурация ТМС");
    QTest::newRow("PICv2") << 9 << QStringList { settings, link, configuration };
    QTest::newRow("type 17, no configuration files") << 17 << QStringList { settings, link };
    QTest::newRow("no sensor") << 0 << QStringList();
    QTest::newRow("fitted again") << 18 << QStringList { settings, link, configuration };
}

// The type chosen with the keys reaches the controller, and the menu built
// again on its report offers what the type has.
void TstEquipmentWithCore::sensorMenuFollowsTheTypeChosen()
{
    QFETCH(int, type);
    QFETCH(QStringList, buttons);
    if (window()->headerWidget()->title() != QStringLiteral("ТМС"))
        QVERIFY(openFromMainMenu({ "Оборудование", "ТМС" }));

    const int typeRow = rowWithParam(paramDhsType);
    QVERIFY(typeRow >= 0);
    const auto *typeBox = qobject_cast<BaseComboBox *>(current()->rowWidget(typeRow));
    QVERIFY(typeBox);
    const QString typeText = typeBox->comboBox()->itemText(typeBox->comboBox()->findData(type));
    QVERIFY(chooseItem(typeRow, typeText));
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(paramDhsType), float(type), 5000);

    QTRY_COMPARE(buttonTexts(), buttons);
    QCOMPARE(rowWithParam(paramDhsInterface) >= 0, type != 0);
    if (type == 0)
        QCOMPARE(current()->rowCount(), 1);
    const auto *shownType = qobject_cast<BaseComboBox *>(current()->rowWidget(rowWithParam(paramDhsType)));
    QVERIFY(shownType);
    QCOMPARE(shownType->comboBox()->currentText(), typeText);
}

// The controller finds the surface unit's file only; the panel says so
// once and sets the search back to 0.
void TstEquipmentWithCore::configurationSearchReportsOnce()
{
    QTemporaryDir usb;
    QVERIFY(usb.isValid());
    QFile surfaceUnitFile(QDir(usb.path()).filePath(QStringLiteral("dhs_tmsn.cfg")));
    QVERIFY(surfaceUnitFile.open(QIODevice::WriteOnly));
    surfaceUnitFile.close();
    set(QStringLiteral("usb %1").arg(usb.path()));
    set(QStringLiteral("set %1 9").arg(paramDhsType));
    QTRY_COMPARE(app()->parameters()->getInteger(paramDhsType), qint64(9));
    QVERIFY(openFromMainMenu({ "Оборудование", "ТМС", "Конфигурация ТМС" }));

    QList<float> reported;
    const QMetaObject::Connection watch
        = connect(app()->parameters(), &Parameters::signalParamUpdated, this, [&reported](quint16 id) {
              if (id == paramConfigSearch)
                  reported.append(app()->parameters()->get(id));
          });
    MessageWatch messages;
    QVERIFY(pressButton(QStringLiteral("Найти файлы конфигурации на USB носителе")));
    QTRY_VERIFY_WITH_TIMEOUT(!messages.texts.isEmpty(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(paramConfigSearch), 0.0f, 5000);
    // The 0 reported back and a few more polls bring no second message.
    QTest::qWait(1500);
    disconnect(watch);
    QCOMPARE(messages.texts, QStringList { QStringLiteral("Найден файл конфигурации ТМСН") });
    QVERIFY2(reported.contains(3.0f), qPrintable(QString::number(reported.size())));
    QCOMPARE(reported.last(), 0.0f);
}

void TstEquipmentWithCore::screenshotsOfTheMotorScreen()
{
    QVERIFY(openFromMainMenu({ "Оборудование", "Двигатель" }));
    for (const QString language : { "ru", "en" }) {
        switchLanguage(*m_core, language, LanguageShows::NewTitle);
        for (const auto &[type, name] : motorTypes) {
            set(QStringLiteral("set %1 %2").arg(paramMotorType).arg(type));
            // The pole pairs are a row of the permanent-magnet motor only.
            QTRY_COMPARE(rowWithParam(10024) >= 0, type == permanentMagnet);
            QTRY_COMPARE(rowsWithoutValue(), QStringList());
            saveScreen(QStringLiteral("motor_%1_%2").arg(QLatin1String(name), language));
        }
    }
    switchLanguage(*m_core, QStringLiteral("ru"), LanguageShows::NewTitle);
}

void TstEquipmentWithCore::screenshotsOfTheWizard()
{
    QVERIFY(openFromMainMenu({ "Оборудование", "Двигатель", "Мастер выбора двигателя" }));
    for (const QString language : { "ru", "en" }) {
        // A new language makes the wizard anew, its filters not chosen.
        switchLanguage(*m_core, language, LanguageShows::NewTitle);
        QVERIFY(chooseFilters(oneMotorFilters));
        QCOMPARE(listedMotors(), QStringList { oneMotorName });
        settle();
        QVERIFY(!saveScreenshot(window(), QStringLiteral("wizard_one_%1").arg(language)).isEmpty());
        QVERIFY(chooseFilters(twoMotorsFilters));
        QCOMPARE(listedMotors().size(), 2);
        settle();
        QVERIFY(!saveScreenshot(window(), QStringLiteral("wizard_several_%1").arg(language)).isEmpty());
    }
    switchLanguage(*m_core, QStringLiteral("ru"), LanguageShows::NewTitle);
}

// Types whose screens differ: the basic channels only, PICv2 with its
// service buttons, and the full discharge side and vibration.
void TstEquipmentWithCore::screenshotsOfTheSensorSettings()
{
    set(QStringLiteral("set %1 5").arg(paramDhsType));
    QTRY_COMPARE(app()->parameters()->getInteger(paramDhsType), qint64(5));
    QVERIFY(openFromMainMenu({ "Оборудование", "ТМС", "Параметры ТМС" }));
    for (const QString language : { "ru", "en" }) {
        switchLanguage(*m_core, language, LanguageShows::NewTitle);
        for (const int type : { 5, 9, 18 }) {
            set(QStringLiteral("set %1 %2").arg(paramDhsType).arg(type));
            // The vibration along the motor is a row of type 18 only.
            QTRY_COMPARE(rowWithParam(15009) >= 0, type == 18);
            QTRY_COMPARE_WITH_TIMEOUT(rowsWithoutValue(), QStringList(), 10000);
            saveScreen(QStringLiteral("dhs_settings_type%1_%2").arg(type).arg(language));
        }
    }
    switchLanguage(*m_core, QStringLiteral("ru"), LanguageShows::NewTitle);
}

// A longer cable drops more voltage: the controller recommends a higher
// tap, the tap follows it and the ratio follows the tap. On a drive that
// runs auto-adaptation the change reminds the operator to run it again,
// once; without it nothing is said.
void TstEquipmentWithCore::cableLengthMovesTheTapAndRemindsOfAdaptation()
{
    set(QStringLiteral("set %1 %2").arg(paramDriveType).arg(driveWithAdaptation));
    set(QStringLiteral("set %1 1").arg(paramAdaptation));
    set(QStringLiteral("set %1 %2").arg(paramSupplyVoltage).arg(supply380));
    set(QStringLiteral("set %1 %2").arg(paramTapSelection).arg(tapRecommended));
    set(QStringLiteral("set %1 1500").arg(paramCableLength));
    QVERIFY(openFromMainMenu({ "Оборудование", "ТМПН" }));
    const float shorterTap = m_core->value(paramRecommendedTap);
    QVERIFY(shorterTap > 0.0f);

    MessageWatch messages;
    QVERIFY(enterValue(paramCableLength, QStringLiteral("3000")));
    QTRY_COMPARE(m_core->value(paramCableLength), 3000.0f);
    QTRY_VERIFY(m_core->value(paramRecommendedTap) > shorterTap);
    const float tap = m_core->value(paramRecommendedTap);
    QCOMPARE(m_core->value(paramTapVoltage), tap);
    QVERIFY(qAbs(m_core->value(paramRatio) - tap / 380.0f) < 1e-3f);
    QTRY_COMPARE(shownValueWithUnit(paramRecommendedTap), QStringLiteral("%1 В").arg(double(tap)));
    QTRY_COMPARE(messages.texts,
                 QStringList { QStringLiteral("Внимание!\nНеобходимо провести автоадаптацию") });

    set(QStringLiteral("set %1 0").arg(paramAdaptation));
    QTRY_COMPARE(app()->parameters()->getInteger(paramAdaptation), qint64(0));
    // The acknowledged message leaves the offscreen window without focus.
    QApplication::setActiveWindow(window());
    current()->setCurrentWidget(current()->currentRow());
    QTRY_VERIFY(QApplication::focusWidget());
    QVERIFY(enterValue(paramCableLength, QStringLiteral("1500")));
    QTRY_COMPARE(m_core->value(paramCableLength), 1500.0f);
    QTest::qWait(500);
    QCOMPARE(messages.texts.size(), 1);
}

// The transformer with the recommended tap, and the energy meter chosen
// with its link screen. The screens are opened by their Russian entries and
// then made again in each language.
void TstEquipmentWithCore::screenshotsOfTheTransformerAndMeter()
{
    set(QStringLiteral("set %1 1").arg(paramMeterType));
    QVERIFY(openFromMainMenu({ "Оборудование", "ТМПН" }));
    for (const QString language : { "ru", "en" }) {
        switchLanguage(*m_core, language, LanguageShows::NewTitle);
        QTRY_COMPARE(rowsWithoutValue(), QStringList());
        saveScreen(QStringLiteral("transformer_%1").arg(language));
    }
    switchLanguage(*m_core, QStringLiteral("ru"), LanguageShows::NewTitle);
    QVERIFY(openFromMainMenu({ "Оборудование", "Счётчик электроэнергии" }));
    QTRY_VERIFY(rowWithParam(1482) >= 0);
    QVERIFY(pressButton(QStringLiteral("Параметры связи счётчика электроэнергии")));
    QTRY_COMPARE(current()->objectName(), QStringLiteral("EmConnectForm"));
    for (const QString language : { "ru", "en" }) {
        switchLanguage(*m_core, language, LanguageShows::NewTitle);
        settle();
        QVERIFY(!saveScreenshot(window(), QStringLiteral("energy_meter_link_%1").arg(language)).isEmpty());
        press(Qt::Key_F3);
        QTRY_COMPARE(current()->objectName(), QStringLiteral("EmForm"));
        settle();
        QVERIFY(!saveScreenshot(window(), QStringLiteral("energy_meter_%1").arg(language)).isEmpty());
        QVERIFY(moveToRow(current()->rowCount() - 1));
        press(Qt::Key_F4);
        QTRY_COMPARE(current()->objectName(), QStringLiteral("EmConnectForm"));
    }
    switchLanguage(*m_core, QStringLiteral("ru"), LanguageShows::NewTitle);
}

int main(int argc, char *argv[])
{
    return execWithCore<TstEquipmentWithCore>(argc, argv);
}

#include "tst_equipmentwithcore.moc"

#include "accessdialog.h"
#include "basecombobox.h"
#include "baseform.h"
#include "combobox.h"
#include "headerwidget.h"
#include "libmodbusmaster.h"
#include "lineedit.h"
#include "mainapplication.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "panelkeys.h"
#include "panelscreens.h"
#include "panelwithcore.h"
#include "parameters.h"
#include "pushbutton.h"
#include "screenshot.h"
#include "stackedform.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr quint16 paramState = 13;
constexpr quint16 paramPasswordProtection = 571;
constexpr quint16 paramProtocol = 578;
constexpr quint16 paramNtp = 1353;
constexpr quint16 paramOilCompany = 1330;
constexpr quint16 paramUseWellNames = 1663;
constexpr quint16 paramResetCounters = 631;
// The service password of the simulated station: the counters' reset asks
// for the service level.
const QString servicePassword = QStringLiteral("3333");
// Map 4 serves holding register n from parameter of row 30000 + n: the
// overvoltage protection's mode (43) at 1 and the undervoltage's (58) at 5.
constexpr int overvoltageModeRegister = 1;
constexpr int undervoltageModeRegister = 5;

// A port nobody listens on at this moment, for the panel's Modbus server
// and its time requests.
quint16 freePort(int type)
{
    const int probe = ::socket(AF_INET, type, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    socklen_t length = sizeof address;
    quint16 port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

// Eight bytes of text as the two little-endian words of a name.
QPair<quint32, quint32> nameWords(const QByteArray &text)
{
    QByteArray bytes = text.leftJustified(8, '\0', true);
    const auto word = [&bytes](int offset) {
        quint32 value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | quint8(bytes.at(offset + i));
        return value;
    };
    return { word(0), word(4) };
}

} // namespace

using namespace PanelKeys;
using namespace PanelScreens;

// Answers every password dialog with the service password and every
// question with "Да" while it lives, and keeps the questions' texts.
class DialogAnswers : public QObject
{
public:
    DialogAnswers()
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &DialogAnswers::poll);
        m_poll.start();
    }

    QStringList questions;
    int passwords = 0;

private:
    void poll()
    {
        for (AccessDialog *dialog : window()->findChildren<AccessDialog *>()) {
            if (!dialog->isVisible() || m_seen.contains(dialog))
                continue;
            m_seen.append(dialog);
            ++passwords;
            QTest::keyClicks(dialog->passEdit(), servicePassword);
            QTest::keyClick(dialog->passEdit(), Qt::Key_F4);
        }
        for (MessageDialog *dialog : window()->findChildren<MessageDialog *>()) {
            if (!dialog->isVisible() || m_seen.contains(dialog))
                continue;
            m_seen.append(dialog);
            const auto *label = dialog->findChild<QLabel *>(QStringLiteral("dialogMessageLabel_"));
            questions.append(label ? label->text() : QString());
            // "Нет" has the focus; Left moves it to "Да".
            QTest::keyClick(dialog, Qt::Key_Left);
            QTest::keyClick(dialog->button(dialog->focusedButton()), Qt::Key_Return);
        }
        // The offscreen platform does not hand the activation back to the
        // window when a dialog closes, as a window system does.
        if (!m_seen.isEmpty() && !QApplication::activeModalWidget())
            QApplication::setActiveWindow(window());
    }

    QTimer m_poll;
    QList<QPointer<QDialog>> m_seen;
};

// The panel in this process against the simulated controller, driven from
// the keypad through the settings and the notebook: the language chosen on
// the interface screen, the SCADA protocol chosen on the telemechanics
// screen and served to a libmodbus master, the time synchronisation's rows,
// the counters' reset reaching the controller; every screen saved in
// Russian and English for review.
class TstSettingsWithCore : public QObject
{
    Q_OBJECT
public:
    explicit TstSettingsWithCore(CoreSimProcess *core)
        : m_core(core)
    { }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void languageChosenOnTheInterfaceScreen();
    void scadaProtocolChosenServesItsMap();
    void timeSynchronisationBringsItsRows();
    void countersResetReachTheController();
    void screenshots_data();
    void screenshots();

private:
    void set(const QString &line) { QVERIFY2(m_core->ok(line), qPrintable(line)); }
    // Chooses the entry of key in the combo box of id.
    static bool chooseValue(quint16 id, int key);
    static QString rowName(quint16 id);
    // The names of the rows of the current form that show no value: any
    // value label or edit of the row, an empty one counting too.
    static QStringList rowsWithoutAnyValue();

    CoreSimProcess *m_core;
    quint16 m_modbusPort = 0;
};

void TstSettingsWithCore::initTestCase()
{
    m_modbusPort = quint16(qEnvironmentVariableIntValue("ZCU_MODBUS_PORT"));
    QVERIFY(m_core->start());
    QVERIFY(startAtMainMenu());
    // No password below the service level, the motor stopped; time from a
    // server on this machine that does not answer.
    set(QStringLiteral("set %1 0").arg(paramPasswordProtection));
    set(QStringLiteral("set %1 0").arg(paramState));
    for (const char *octet : { "1355 127", "1356 0", "1357 0", "1358 1" })
        set(QStringLiteral("set ") + QLatin1String(octet));
    QTRY_COMPARE(app()->parameters()->get(1358), 1.0f);
    QTRY_COMPARE(app()->parameters()->get(paramPasswordProtection), 0.0f);
}

void TstSettingsWithCore::cleanupTestCase()
{
    m_core->ok(QStringLiteral("set %1 0").arg(paramLanguage));
}

bool TstSettingsWithCore::chooseValue(quint16 id, int key)
{
    const int row = rowWithParam(id);
    const auto *box = row < 0 ? nullptr : qobject_cast<BaseComboBox *>(current()->rowWidget(row));
    if (!box) {
        qWarning() << "No combo box for" << id;
        return false;
    }
    const int index = box->comboBox()->findData(key);
    return index >= 0 && chooseItem(row, box->comboBox()->itemText(index));
}

QString TstSettingsWithCore::rowName(quint16 id)
{
    const int row = rowWithParam(id);
    const auto *name
        = row < 0 ? nullptr : current()->rowWidget(row)->findChild<QLabel *>(QStringLiteral("nameLabel_"));
    return name ? name->text() : QString();
}

QStringList TstSettingsWithCore::rowsWithoutAnyValue()
{
    QStringList names;
    for (int row = 0; row < current()->rowCount(); ++row) {
        const QWidget *widget = current()->rowWidget(row);
        bool empty = false;
        for (const QLineEdit *edit : widget->findChildren<QLineEdit *>())
            empty = empty || edit->text() == notShown;
        for (const QLabel *label : widget->findChildren<QLabel *>())
            empty = empty
                || ((label->objectName() == QLatin1String("valueLabel_")
                     || label->objectName() == QLatin1String("valueTextLabel_"))
                    && (label->text() == notShown || label->text().isEmpty()));
        if (empty) {
            const auto *name = widget->findChild<QLabel *>(QStringLiteral("nameLabel_"));
            names.append(name ? name->text() : QString::number(row));
        }
    }
    return names;
}

// English chosen with the keys: the screen on show is made again in it, and
// so are the menus and the state screens.
void TstSettingsWithCore::languageChosenOnTheInterfaceScreen()
{
    QVERIFY(openFromMainMenu({ "Настройки", "Интерфейс" }));
    QCOMPARE(rowName(paramLanguage), QStringLiteral("Язык"));
    QVERIFY(chooseValue(paramLanguage, 1));
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(paramLanguage), 1.0f, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(rowName(paramLanguage), QStringLiteral("Language"), 5000);
    QCOMPARE(current()->objectName(), QStringLiteral("InterfaceForm"));
    QCOMPARE(rowName(paramOilCompany), QStringLiteral("Oil company"));

    QApplication::setActiveWindow(window());
    for (int presses = 0; presses < 6 && current()->objectName() != QLatin1String("CurrentMainParamsForm");
         ++presses) {
        const QString before = current()->objectName();
        press(Qt::Key_F3);
        QTRY_VERIFY(current()->objectName() != before);
    }
    QCOMPARE(current()->objectName(), QStringLiteral("CurrentMainParamsForm"));
    const auto *condition = current()->findChild<QLabel *>(QStringLiteral("conditionLabel_"));
    QVERIFY(condition);
    QTRY_VERIFY2(condition->text().contains(QStringLiteral("STOP")), qPrintable(condition->text()));
    QTest::qWait(700);
    QVERIFY(!saveScreenshot(window(), QStringLiteral("settings_state_after_language_en")).isEmpty());
    switchLanguage(*m_core, 0);
}

// Protocol 4 chosen with the keys: the panel serves map 4, whose holding
// registers carry the protections' modes as the controller holds them.
void TstSettingsWithCore::scadaProtocolChosenServesItsMap()
{
    set(QStringLiteral("set %1 0").arg(paramProtocol));
    set(QStringLiteral("set 43 2"));
    set(QStringLiteral("set 58 1"));
    QTRY_COMPARE(app()->parameters()->get(58), 1.0f);
    QVERIFY(openFromMainMenu({ "Настройки", "Телемеханика" }));
    QVERIFY(chooseValue(paramProtocol, 4));
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(paramProtocol), 4.0f, 5000);

    // The map fills its registers from the store after it starts; a
    // connection made before it was replaced is closed with the old map,
    // so each attempt connects anew.
    const QString read = inMasterThread([port = m_modbusPort] {
        QString outcome;
        for (int attempt = 0; attempt < 100; ++attempt) {
            LibModbusMaster master(port);
            uint16_t words[undervoltageModeRegister + 1] = {};
            const int rc = master.connected
                ? modbus_read_registers(master.ctx, 0, undervoltageModeRegister + 1, words)
                : -1;
            outcome = LibModbusMaster::outcome(rc, words, undervoltageModeRegister + 1);
            if (rc > 0 && words[overvoltageModeRegister] == 2 && words[undervoltageModeRegister] == 1)
                break;
            QThread::msleep(100);
        }
        return outcome;
    });
    // "rc 6" and the six words.
    const QStringList words = read.split(QLatin1Char(' '));
    QVERIFY2(words.size() == 2 + undervoltageModeRegister + 1, qPrintable(read));
    QVERIFY2(words.at(2 + overvoltageModeRegister) == QLatin1String("2")
                 && words.at(2 + undervoltageModeRegister) == QLatin1String("1"),
             qPrintable(read));
}

void TstSettingsWithCore::timeSynchronisationBringsItsRows()
{
    set(QStringLiteral("set %1 0").arg(paramNtp));
    QTRY_COMPARE(app()->parameters()->get(paramNtp), 0.0f);
    QVERIFY(openFromMainMenu({ "Настройки", "Система" }));
    QCOMPARE(current()->rowCount(), 4);
    QVERIFY(chooseValue(paramNtp, 1));
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(paramNtp), 1.0f, 5000);
    QTRY_COMPARE(current()->rowCount(), 7);
    for (const quint16 id : { 1367, 1354, 1355 })
        QVERIFY2(rowWithParam(id) >= 0, qPrintable(QString::number(id)));
    QCOMPARE(current()->currentRow(), rowWithParam(paramNtp));
    QVERIFY(chooseValue(paramNtp, 0));
    QTRY_COMPARE(current()->rowCount(), 4);
}

// A run and a stop counted, then the reset from the notebook with the
// service password: every count is 0 in the controller.
void TstSettingsWithCore::countersResetReachTheController()
{
    set(QStringLiteral("start"));
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(paramState), 3.0f, 10000);
    set(QStringLiteral("stop"));
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(paramState), 0.0f, 10000);
    set(QStringLiteral("set 522 4"));
    QVERIFY(m_core->value(520) > 0.0f && m_core->value(518) > 0.0f);
    QVERIFY(openFromMainMenu({ "Записная книжка", "Счётчики" }));
    QTRY_VERIFY(app()->parameters()->get(520) > 0.0f);

    DialogAnswers answers;
    const int row = rowWithText(QStringLiteral("Сброс счётчиков"));
    QVERIFY(row >= 0 && moveToRow(row));
    press(Qt::Key_F4);
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(520), 0.0f, 5000);
    QCOMPARE(answers.passwords, 1);
    QCOMPARE(answers.questions, QStringList { QStringLiteral("Сбросить все счётчики?") });
    QCOMPARE(m_core->value(paramResetCounters), 0.0f);
    for (const quint16 id : { 518, 520, 521, 522, 523, 524, 525 })
        QVERIFY2(m_core->value(id) == 0.0f, qPrintable(QString::number(id)));
    // The stop time goes on from 0 while the station stands.
    QVERIFY(m_core->value(519) < 5.0f);
    QTRY_COMPARE(app()->parameters()->get(520), 0.0f);
}

void TstSettingsWithCore::screenshots_data()
{
    using Lines = QStringList;
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Lines>("setup");
    const auto [fieldLow, fieldHigh] = nameWords("Priob");
    const auto [padLow, padHigh] = nameWords("Pad 12");
    const auto [wellLow, wellHigh] = nameWords("W-1234");
    const Lines names { QStringLiteral("setu 1657 0x%1").arg(fieldLow, 0, 16),
                        QStringLiteral("setu 1658 0x%1").arg(fieldHigh, 0, 16),
                        QStringLiteral("setu 1659 0x%1").arg(padLow, 0, 16),
                        QStringLiteral("setu 1660 0x%1").arg(padHigh, 0, 16),
                        QStringLiteral("setu 1661 0x%1").arg(wellLow, 0, 16),
                        QStringLiteral("setu 1662 0x%1").arg(wellHigh, 0, 16),
                        QStringLiteral("set %1 1").arg(paramUseWellNames) };
    const QString options = QStringLiteral("Настройки");
    const QString notebook = QStringLiteral("Записная книжка");
    QTest::newRow("system") << Lines { options, "Система" } << "system"
                            << Lines { QStringLiteral("set %1 1").arg(paramNtp) };
    QTest::newRow("telemechanics") << Lines { options, "Телемеханика" } << "telemechanics" << Lines {};
    QTest::newRow("units") << Lines { options, "Единицы измерения" } << "units" << Lines {};
    QTest::newRow("interface") << Lines { options, "Интерфейс" } << "interface"
                               << Lines { QStringLiteral("set %1 3").arg(paramOilCompany), "set 2160 45" };
    QTest::newRow("ups") << Lines { options, "ИБП" } << "ups" << Lines {};
    QTest::newRow("well") << Lines { notebook, "Скважина" } << "well" << names;
    QTest::newRow("counters") << Lines { notebook, "Счётчики" } << "counters" << Lines {};
    QTest::newRow("statistics") << Lines { notebook, "Статистика" } << "statistics" << Lines {};
    // The serial and factory numbers are whole numbers in their words.
    QTest::newRow("station") << Lines { notebook, "Станция управления" } << "station"
                             << Lines { "setu 550 0x33d79", "setu 886 0x15", "setu 540 0x2947",
                                        "setu 885 0x10" };
    QTest::newRow("energy") << Lines { notebook, "Потребление активной электоэнергии" } << "energy"
                            << Lines {};
}

// Each screen after a run of the motor, so that the counters, the
// statistics and the energy have something to show; opened by its Russian
// entries and then made again in English.
void TstSettingsWithCore::screenshots()
{
    QFETCH(QStringList, path);
    QFETCH(QString, name);
    QFETCH(QStringList, setup);
    if (m_core->value(520) == 0.0f) {
        set(QStringLiteral("start"));
        QTRY_COMPARE_WITH_TIMEOUT(m_core->value(paramState), 3.0f, 10000);
        QTest::qWait(3000);
        set(QStringLiteral("stop"));
        QTRY_COMPARE_WITH_TIMEOUT(m_core->value(paramState), 0.0f, 10000);
    }
    for (const QString &line : setup)
        set(line);
    QTest::qWait(500);
    QVERIFY(openFromMainMenu(path));
    for (const int language : { 0, 1 }) {
        switchLanguage(*m_core, language);
        QTRY_COMPARE_WITH_TIMEOUT(rowsWithoutAnyValue(), QStringList(), 5000);
        saveScreen(QStringLiteral("settings_%1_%2").arg(name, language == 0 ? "ru" : "en"));
    }
    switchLanguage(*m_core, 0);
}

int main(int argc, char *argv[])
{
    qputenv("ZCU_MODBUS_PORT", QByteArray::number(freePort(SOCK_STREAM)));
    qputenv("ZCU_NTP_PORT", QByteArray::number(freePort(SOCK_DGRAM)));
    return execWithCore<TstSettingsWithCore>(argc, argv);
}

#include "tst_settingswithcore.moc"

#include "basecombobox.h"
#include "basestatusform.h"
#include "basestatuswidget.h"
#include "combobox.h"
#include "common.h"
#include "correctionform.h"
#include "correctionsform.h"
#include "formrows.h"
#include "guicontext.h"
#include "itemview.h"
#include "mainwindow.h"
#include "menutechnologform.h"
#include "screenfixture.h"
#include "screentest.h"
#include "stackedform.h"
#include "storefixture.h"

#include <algorithm>
#include <QLabel>
#include <QSet>
#include <QtTest>

namespace {

constexpr int settleMs = 50;
constexpr quint16 paramScreenMode = MenuTechnologForm::paramScreenMode;
constexpr quint16 firstRowParam = MenuTechnologForm::firstRowParam;
// The technologist's screen alone in the state screens.
constexpr int technologScreenOnly = 3;
// Any parameter number is a valid choice for the controller.
constexpr float largestParam = 65535.0f;

using ScreenTest::Setup;

BaseComboBox *comboOf(const BaseForm *form, quint16 id)
{
    return qobject_cast<BaseComboBox *>(FormRows::rowOf(form, id));
}

} // namespace

// The measurement corrections and the set-up of the technologist's state
// screen on the shipped store, offscreen in a real main window: the nine
// correction screens reached from their menu, the corrections switch, the
// technologist's rows named by their parameter, and the state screen that
// follows them.
class TstCorrectionScreens : public QObject, private ScreenTest::Fixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void correctionScreensShowValuesBesideCorrections_data();
    void correctionScreensShowValuesBesideCorrections();
    void correctionsSwitchLeadsTheMenu();
    void technologRowsNameTheirParameter();
    void technologChoicesAreNamedOnce();
    void choosingAParameterWritesItsNumber_data();
    void choosingAParameterWritesItsNumber();
    void stateScreenShowsTheChosenRowsOnly();

private:
    // The parameters the technologist's state screen shows, sorted.
    QList<quint16> stateScreenParams();
    QStringList stateScreenNames();
    void showStateScreens();
};

void TstCorrectionScreens::init()
{
    useNewStore();
    QVERIFY(showMainWindow());
}

void TstCorrectionScreens::cleanup()
{
    tearDown();
}

void TstCorrectionScreens::correctionScreensShowValuesBesideCorrections_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("corrections");
    const QList<int> currentGains { 10164, 10165, 10166 };
    const QList<int> voltageGain { 10167 };
    QTest::newRow("supply current") << "CorrectionsCurrentIn" << QList<int> { 857, 858, 859 }
                                    << QList<int> {};
    QTest::newRow("supply voltage") << "CorrectionsVoltageIn" << QList<int> { 706, 707, 708, 709, 710, 711 }
                                    << QList<int> {};
    QTest::newRow("output current") << "CorrectionsCurrentOut"
                                    << QList<int> { 1144, 10164, 1145, 10165, 1146, 10166 } << currentGains;
    QTest::newRow("output voltage") << "CorrectionsVoltageOut" << QList<int> { 1147, 1148, 1149, 10167 }
                                    << voltageGain;
    QTest::newRow("transformer current")
        << "CorrectionsCurrentTrans" << QList<int> { 1152, 10164, 1153, 10165, 1154, 10166 } << currentGains;
    QTest::newRow("transformer voltage")
        << "CorrectionsVoltageTrans" << QList<int> { 1155, 1156, 1157, 10167 } << voltageGain;
    QTest::newRow("motor current") << "CorrectionsCurrentMotor" << QList<int> { 2, 10164, 3, 10165, 4, 10166 }
                                   << currentGains;
    QTest::newRow("motor voltage") << "CorrectionsVoltageMotor" << QList<int> { 716, 717, 718, 10167 }
                                   << voltageGain;
    QTest::newRow("analog inputs") << "CorrectionAI" << QList<int> { 838, 839, 840, 841, 2161 }
                                   << QList<int> { 2161 };
}

// Each screen is reached through the menus and shows every phase's value,
// read only, with the correction that acts on it beside it, to be set.
void TstCorrectionScreens::correctionScreensShowValuesBesideCorrections()
{
    QFETCH(QString, className);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, corrections);
    BaseForm *form = ScreenTest::openScreen(*m_window, className, settleMs);
    QVERIFY(form);
    QList<int> shown;
    for (int row = 0; row < form->rowCount(); ++row) {
        const int id = FormRows::paramId(form, row);
        shown.append(id);
        const bool readOnly = qobject_cast<BaseStatusWidget *>(form->rowWidget(row)) != nullptr;
        QVERIFY2(readOnly != corrections.contains(id), qPrintable(QString::number(id)));
        const QLabel *name = FormRows::nameLabel(form, row);
        QVERIFY2(name && FormRows::isReadableName(name->text()), qPrintable(QString::number(id)));
    }
    QCOMPARE(shown, rows);
}

// Whether the corrections act is chosen above the nine screens.
void TstCorrectionScreens::correctionsSwitchLeadsTheMenu()
{
    m_store->report(CorrectionsForm::paramCorrections, 1.0f);
    BaseForm *form = ScreenTest::openScreen(*m_window, QStringLiteral("CorrectionsForm"), settleMs);
    QVERIFY(form);
    const BaseComboBox *corrections = qobject_cast<BaseComboBox *>(form->rowWidget(0));
    QVERIFY(corrections);
    QCOMPARE(corrections->paramId(), CorrectionsForm::paramCorrections);
    QCOMPARE(FormRows::itemTexts(corrections), QStringList({ "Откл", "Вкл" }));
    QCOMPARE(corrections->comboBox()->currentText(), QStringLiteral("Вкл"));
    QCOMPARE(FormRows::buttonTexts(form).size(), CorrectionForm::quantityCount);
}

// A row shows the name of the parameter it holds, one the list does not
// offer too, and "Не показывать" for 0; the mode of the screen leads.
void TstCorrectionScreens::technologRowsNameTheirParameter()
{
    m_store->report(firstRowParam, 2.0f);
    m_store->report(firstRowParam + 1, 0.0f);
    m_store->report(firstRowParam + 2, 10001.0f);
    m_store->report(paramScreenMode, 2.0f);
    BaseForm *form = ScreenTest::openScreen(*m_window, QStringLiteral("MenuTechnologForm"), settleMs);
    QVERIFY(form);
    QCOMPARE(form->rowCount(), 1 + MenuTechnologForm::chosenRowCount);
    QCOMPARE(comboOf(form, paramScreenMode)->comboBox()->currentText(), Common::getTextMenuTechnolog(2));
    for (int row = 0; row < MenuTechnologForm::chosenRowCount; ++row)
        QCOMPARE(FormRows::nameLabel(form, row + 1)->text(), QStringLiteral("Строка %1").arg(row + 1));

    QCOMPARE(comboOf(form, firstRowParam)->comboBox()->currentText(), QStringLiteral("Ток фазы A ДВИГ"));
    QCOMPARE(comboOf(form, firstRowParam + 1)->comboBox()->currentText(), QStringLiteral("Не показывать"));
    QCOMPARE(comboOf(form, firstRowParam + 2)->comboBox()->currentText(), QStringLiteral("Вых. частота"));

    // A parameter chosen elsewhere while the screen is shown gets named too.
    m_store->report(firstRowParam + 1, 1547.0f);
    QTRY_COMPARE(comboOf(current(), firstRowParam + 1)->comboBox()->currentText(),
                 Common::getTextFromId(1547));
}

// The operator tells the choices apart by their names alone: each names
// its parameter, and no two read the same.
void TstCorrectionScreens::technologChoicesAreNamedOnce()
{
    const PairList choices = MenuTechnologForm::choices(firstRowParam);
    QCOMPARE(choices.size(), MenuTechnologForm::offeredParams().size() + 1);
    QSet<QString> names;
    for (int i = 0; i < choices.size(); ++i) {
        const QString name = choices.value(i);
        const int id = choices.key(i);
        QVERIFY2(FormRows::isReadableName(name), qPrintable(QString::number(id)));
        QVERIFY2(id == 0 || Common::getTextFromId(id) != QString::number(id), qPrintable(name));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }
}

void TstCorrectionScreens::choosingAParameterWritesItsNumber_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<float>("written");
    QTest::newRow("a measurement") << 0 << "Ток фазы B ДВИГ" << 3.0f;
    QTest::newRow("not shown") << 857 << "Не показывать" << 0.0f;
}

// Choosing from the list with the keys writes the parameter's number to
// the row's parameter.
void TstCorrectionScreens::choosingAParameterWritesItsNumber()
{
    QFETCH(int, held);
    QFETCH(QString, choice);
    QFETCH(float, written);
    const quint16 rowParam = firstRowParam + 4;
    m_store->report(rowParam, largestParam, ParamCmd::Max);
    m_store->report(rowParam, float(held));
    BaseForm *form = ScreenTest::openScreen(*m_window, QStringLiteral("MenuTechnologForm"), settleMs);
    QVERIFY(form);
    BaseComboBox *row = comboOf(form, rowParam);
    QVERIFY(row);
    const int steps = row->comboBox()->findText(choice) - row->comboBox()->currentIndex();
    QVERIFY(row->comboBox()->findText(choice) >= 0);

    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    QTest::keyClick(row, Qt::Key_F4);
    QVERIFY(row->comboBox()->isPopupOpen());
    for (int step = 0; step < qAbs(steps); ++step)
        QTest::keyClick(row->comboBox()->itemView(), steps > 0 ? Qt::Key_F8 : Qt::Key_F6);
    QTest::keyClick(row->comboBox()->itemView(), Qt::Key_F4);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.at(0).at(0).toInt(), int(rowParam));
    QCOMPARE(unTypeData::fromWord(writes.at(0).at(1).toUInt()).toFloat(), written);
}

QList<quint16> TstCorrectionScreens::stateScreenParams()
{
    QList<quint16> ids;
    for (const BaseStatusWidget *row : current()->findChildren<BaseStatusWidget *>())
        ids.append(row->paramId());
    std::sort(ids.begin(), ids.end());
    return ids;
}

QStringList TstCorrectionScreens::stateScreenNames()
{
    QStringList names;
    for (const BaseStatusWidget *row : current()->findChildren<BaseStatusWidget *>())
        names.append(row->findChild<QLabel *>(QStringLiteral("nameLabel_"))->text());
    return names;
}

void TstCorrectionScreens::showStateScreens()
{
    m_window->createMainMenu();
    m_window->showMainParamsForm();
    QTRY_COMPARE(current()->objectName(), QStringLiteral("CurrentMenuTechnologForm"));
}

// The state screen shows the rows that hold a parameter, by the names the
// set-up offers, leaves out those that hold 0, and follows a change the next
// time it is shown.
void TstCorrectionScreens::stateScreenShowsTheChosenRowsOnly()
{
    GuiContext::stateScreens = &BaseStatusForm::createNextForm;
    m_store->report(paramScreenMode, technologScreenOnly);
    for (int row = 0; row < MenuTechnologForm::chosenRowCount; ++row)
        m_store->report(firstRowParam + row, 0.0f);
    m_store->report(firstRowParam, 2.0f);
    m_store->report(firstRowParam + 3, 857.0f);
    showStateScreens();
    // The output frequency is always there.
    QCOMPARE(stateScreenParams(), QList<quint16>({ 2, 857, 10001 }));
    QVERIFY(stateScreenNames().contains(QStringLiteral("Ток фазы A ДВИГ")));
    QVERIFY(stateScreenNames().contains(QStringLiteral("Ток фазы A ВХОД")));

    m_store->report(firstRowParam, 0.0f);
    m_store->report(firstRowParam + 13, 1157.0f);
    showStateScreens();
    QCOMPARE(stateScreenParams(), QList<quint16>({ 857, 1157, 10001 }));
}

QTEST_MAIN(TstCorrectionScreens)
#include "tst_correctionscreens.moc"

/*
 * Widget tests of the main state screen and its parts, run against a StoreFixture store. They
 * cover the condition panel's text, colour variant and refresh rules, the delay name, the modes
 * summary, the grid of CurrentMainParamsForm and CurrentMenuTechnologForm, and the Enter key
 * opening the mode combo. Each test reports values into the store with set(), builds a widget and
 * shows it through shown(), so m_keep owns it until cleanup. It then compares label texts, exact
 * style sheets or grid cells. Expected texts use "{id}" placeholders, which withValues fills with
 * the store's current text for that parameter, so the checks follow the store's own formatting.
 */
#include "basecombobox.h"
#include "baseparamwidget.h"
#include "basestatuswidget.h"
#include "combobox.h"
#include "common.h"
#include "currentmainparamsform.h"
#include "currentmenutechnologform.h"
#include "generalconditionwidget.h"
#include "guicontext.h"
#include "itemview.h"
#include "regimeswidget.h"
#include "storefixture.h"

#include <functional>
#include <memory>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

namespace {

using Values = QList<QPair<int, float>>;
using FormFactory = std::function<BaseStatusForm *()>;

// The exact style sheets expected on the condition label. They are compared as whole strings, so
// spacing and order must match.
const QString white = QStringLiteral("background: #FFFFFF; color: #000000;");
const QString green = QStringLiteral("background: #00C600; color: #FFFFFF;");
const QString orange = QStringLiteral("background: #FF8000; color: #FFFFFF;");
const QString red = QStringLiteral("background: #FF0000; color: #FFFFFF;");

// Counts the style changes a widget receives: each re-applied style sheet.
class StyleChangeCounter : public QObject
{
public:
    // StyleChange events seen since the filter was installed.
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        // Returns false so every event still reaches the label; the filter only counts.
        return false;
    }
};

// The widgets in each grid cell of a built state screen, by parameter.
QMap<quint16, QPair<int, int>> cellsByParameter(BaseStatusForm *form)
{
    // Uses the first QGridLayout found in the form. Items that are not a BaseParamWidget are
    // skipped, and a parameter met twice keeps its last cell because insert overwrites.
    QMap<quint16, QPair<int, int>> cells;
    auto *grid = form->findChild<QGridLayout *>();
    for (int i = 0; i < grid->count(); ++i) {
        auto *row = qobject_cast<BaseParamWidget *>(grid->itemAt(i)->widget());
        if (!row)
            continue;
        int r, c, rowSpan, columnSpan;
        grid->getItemPosition(i, &r, &c, &rowSpan, &columnSpan);
        cells.insert(row->paramId(), qMakePair(r, c));
    }
    return cells;
}

} // namespace

// Declared so that test data columns can carry value lists and form factories.
Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(FormFactory)

// The main state screen, its condition and mode panels and the
// technologist's screen, on the shipped store with a drive that can start.
class TstMainStateScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void conditionTable_data();
    void conditionTable();
    void colourAppliedOnlyOnVariantChange();
    void conditionRefreshesOnlyWhileShown();
    void conditionGreysOutWhileTheLinkIsLost();
    void nameDelay_data();
    void nameDelay();
    void regimes_data();
    void regimes();
    void regimesFollowWatchedUpdates();
    void mainFormRowChoices_data();
    void mainFormRowChoices();
    void runningOrStoppedRow();
    void enterOpensModeCombo_data();
    void enterOpensModeCombo();
    void technologistRows();

private:
    // Reports the pairs in list order, so a later pair for the same id replaces an earlier one.
    void set(const Values &values)
    {
        for (const auto &value : values)
            m_store->report(static_cast<quint16>(value.first), value.second);
    }
    // m_keep takes ownership first, so the widget is deleted in cleanup even when a later check
    // fails. A window that is not exposed only logs a warning and the test goes on.
    template<typename Widget> Widget *shown(Widget *widget)
    {
        m_keep.emplace_back(widget);
        widget->show();
        if (!QTest::qWaitForWindowExposed(widget))
            qWarning() << "window not exposed";
        return widget;
    }
    // A state screen built and shown as the form area shows it.
    BaseStatusForm *shownForm(BaseStatusForm *form)
    {
        // Builds the rows before the form is shown, so the grid is complete when the test reads
        // it.
        form->createForm(0);
        return shown(form);
    }
    // "{id}" stands for the value text of parameter id.
    QString withValues(QString text) const
    {
        // Compiled once as a static. Each pass replaces the leftmost "{id}" with the text
        // BaseParamWidget::textValue gives for that parameter, then searches from the start again.
        // For example, "До останова: {452}" gets the text of parameter 452 as the store holds it.
        static const QRegularExpression placeholder(QStringLiteral("\\{(\\d+)\\}"));
        QRegularExpressionMatch match;
        while ((match = placeholder.match(text)).hasMatch()) {
            const auto id = static_cast<quint16>(match.captured(1).toUInt());
            text.replace(match.capturedStart(), match.capturedLength(),
                         BaseParamWidget::textValue(m_store->params->getParameter(id)));
        }
        return text;
    }

    std::unique_ptr<StoreFixture> m_store;
    // The widgets shown by a test; cleanup clears them first, before the store they read is freed.
    std::vector<std::unique_ptr<QWidget>> m_keep;
};

// Both GuiContext and Common are given the store here, and cleanup clears both again.
void TstMainStateScreen::init()
{
    m_store = std::make_unique<StoreFixture>();
    GuiContext::setParameters(m_store->params.get());
    Common::setParameters(m_store->params.get());
    // A chosen drive with a working link: nothing prevents a start.
    set({ { 685, 1 }, { 702, 1 } });
}

void TstMainStateScreen::cleanup()
{
    // The widgets go before the registries are cleared and the store is freed.
    m_keep.clear();
    Common::setParameters(nullptr);
    GuiContext::setParameters(nullptr);
    m_store.reset();
}

void TstMainStateScreen::conditionTable_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("text");

    // Shared by the three running rows, which differ only in 10001. Its values 50, 40 and 45 equal
    // 456, equal 460, or lie between them, and give the F1 text, the F2 text, or no countdown.
    const Values alternation
        = { { 666, 3 }, { 455, 1 }, { 456, 50 }, { 460, 40 }, { 1391, 120 }, { 1392, 60 } };
    // Each row gives the values to report, the expected variant, the exact style sheet and the
    // text before wrapping and placeholder filling. init's values for 685 and 702 hold unless a
    // row reports them again.
    QTest::newRow("braking") << Values { { 666, 1 }, { 535, 4 } } << 0 << white << "ТОРМОЖЕНИЕ";
    QTest::newRow("start, periodic") << Values { { 666, 2 }, { 447, 1 }, { 455, 1 }, { 452, 300 } } << 1
                                     << green << "ЗАПУСК<br>До останова: {452}";
    QTest::newRow("running on F1") << alternation + Values { { 10001, 50 } } << 2 << green
                                   << "РАБОТА<br>До перехода на F2: {1391}";
    QTest::newRow("running on F2") << alternation + Values { { 10001, 40 } } << 2 << green
                                   << "РАБОТА<br>До перехода на F1: {1392}";
    QTest::newRow("running between") << alternation + Values { { 10001, 45 } } << 2 << green << "РАБОТА";
    QTest::newRow("protection delay")
        << Values { { 666, 4 }, { 735, 3 } } << 3 << orange << "ЗАДЕРЖКА СРАБАТЫВАНИЯ<br>Перегруз двигателя";
    QTest::newRow("restart") << Values { { 666, 5 }, { 535, 4 }, { 531, 90 } } << 4 << orange
                             << "ОЖИДАНИЕ АПВ<br>Перегруз двигателя<br>До пуска: {531}";
    QTest::newRow("guaranteed restart") << Values { { 666, 5 }, { 535, 4 }, { 669, 1 } } << 4 << orange
                                        << "ОЖИДАНИЕ АПВ<br>Перегруз двигателя<br>До гарант. пуска: {531}";
    QTest::newRow("blocked") << Values { { 666, 6 }, { 535, 3 } } << 5 << red
                             << "Блокировка<br>Недогруз двигателя";
    QTest::newRow("prevented") << Values { { 119, 1 }, { 955, 1 }, { 15, 1 } } << 6 << red
                               << "ПУСК ЗАПРЕЩЕН<br>Перегруз двигателя";
    // The prevent text already names a missing drive type or drive link.
    QTest::newRow("no drive type") << Values { { 685, 0 } } << 6 << red
                                   << "ПУСК ЗАПРЕЩЕН<br> Не выбран тип ЧРП";
    QTest::newRow("no drive link") << Values { { 702, 0 } } << 6 << red
                                   << "ПУСК ЗАПРЕЩЕН<br> Нет связи с ЧРП";
    QTest::newRow("delayed start") << Values { { 955, 1 }, { 669, 1 }, { 15, 2 }, { 535, 1 } } << 9 << orange
                                   << "СТОП<br>Оператор";
    QTest::newRow("guaranteed start") << Values { { 669, 1 }, { 15, 2 }, { 535, 1 }, { 878, 30 } } << 10
                                      << orange << "СТОП<br>Оператор<br>Запуск: {878}";
    // Variants 9 and 10 need 15 reported as 2. The two rows below, with 15 at 0 or 1, fall back to
    // variant 11 in white with the same text.
    QTest::newRow("delayed start, manual")
        << Values { { 955, 1 }, { 15, 0 }, { 535, 1 } } << 11 << white << "СТОП<br>Оператор";
    QTest::newRow("guaranteed start, auto")
        << Values { { 669, 1 }, { 15, 1 }, { 535, 1 } } << 11 << white << "СТОП<br>Оператор";
    // An unknown 666 value gives the stop variant too; the last row shows the stop text with an
    // empty reason.
    QTest::newRow("unknown condition")
        << Values { { 666, 9 }, { 535, 4 } } << 11 << white << "СТОП<br>Перегруз двигателя";
    QTest::newRow("no stop reason") << Values { { 666, 0 } } << 11 << white << "СТОП<br>";
}

void TstMainStateScreen::conditionTable()
{
    QFETCH(Values, values);
    QFETCH(int, variant);
    QFETCH(QString, colour);
    QFETCH(QString, text);
    set(values);
    // Built after set(), so its first update already sees the row's values.
    auto *panel = shown(new GeneralConditionWidget);
    auto *label = panel->findChild<QLabel *>(QStringLiteral("conditionLabel_"));

    QCOMPARE(panel->variant(), variant);
    QCOMPARE(label->styleSheet(), colour);
    // The label wraps the text in a fixed div and center, and the whole markup is compared.
    QCOMPARE(
        label->text(),
        QStringLiteral("<div style=\"line-height:90%\"><center>%1</center></div>").arg(withValues(text)));
}

// Counts StyleChange events to show that the style sheet is set again only when the variant
// changes, not on every refresh.
void TstMainStateScreen::colourAppliedOnlyOnVariantChange()
{
    set({ { 666, 2 } });
    auto *panel = shown(new GeneralConditionWidget);
    auto *label = panel->findChild<QLabel *>(QStringLiteral("conditionLabel_"));
    // Installed after the first show, so the initial colour is not counted.
    StyleChangeCounter styleChanges;
    label->installEventFilter(&styleChanges);

    // Same variant, other text: the colour stays as it was applied.
    set({ { 447, 1 } });
    panel->slotUpdateValue();
    QVERIFY(label->text().contains(QStringLiteral("До останова:")));
    QCOMPARE(styleChanges.count, 0);

    // Starting and running share their colour, yet each is its own variant.
    set({ { 666, 3 } });
    panel->slotUpdateValue();
    QCOMPARE(panel->variant(), 2);
    QVERIFY(styleChanges.count > 0);
    const int afterRunning = styleChanges.count;
    // A further refresh with the same variant adds no style change.
    panel->slotUpdateValue();
    QCOMPARE(styleChanges.count, afterRunning);

    set({ { 666, 6 } });
    panel->slotUpdateValue();
    // Moving to the blocked variant applies red and one more style change.
    QCOMPARE(label->styleSheet(), red);
    QVERIFY(styleChanges.count > afterRunning);
}

// With the link lost, the label gets an italic style but keeps its last text. Reconnecting
// restores the running variant's green.
void TstMainStateScreen::conditionGreysOutWhileTheLinkIsLost()
{
    set({ { 666, 3 } });
    auto *panel = shown(new GeneralConditionWidget);
    auto *label = panel->findChild<QLabel *>(QStringLiteral("conditionLabel_"));
    const QString running = label->text();

    // GuiContext's connection state is static, so the test sets it back to true before ending.
    GuiContext::setCoreConnected(false);
    panel->slotUpdateValue();
    QVERIFY(label->styleSheet().contains(QStringLiteral("font-style: italic")));
    QCOMPARE(label->text(), running);

    GuiContext::setCoreConnected(true);
    panel->slotUpdateValue();
    QCOMPARE(panel->variant(), 2);
    QCOMPARE(label->styleSheet(), green);
}

// While hidden, the panel takes neither the periodic refresh nor a direct slotUpdateValue; showing
// it refreshes at once.
void TstMainStateScreen::conditionRefreshesOnlyWhileShown()
{
    set({ { 666, 3 } });
    auto *panel = shown(new GeneralConditionWidget);
    auto *label = panel->findChild<QLabel *>(QStringLiteral("conditionLabel_"));
    QCOMPARE(panel->variant(), 2);

    panel->hide();
    set({ { 666, 6 } });
    // 700 ms gives a periodic refresh time to fire, if one were running.
    QTest::qWait(700);
    panel->slotUpdateValue();
    QCOMPARE(panel->variant(), 2);
    QVERIFY(label->text().contains(QStringLiteral("РАБОТА")));

    panel->show();
    // Checked without waiting: showing the panel moves it straight to variant 5.
    QCOMPARE(panel->variant(), 5);
    // The periodic refresh follows the store while shown.
    set({ { 666, 1 } });
    // QTRY because this change arrives through the periodic refresh, not through a direct call.
    QTRY_COMPARE(panel->variant(), 0);
}

// getNameDelay is static and reads only the store. Each row gives the values and the name
// expected, which is empty when no delay is running.
void TstMainStateScreen::nameDelay_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("name");

    QTest::newRow("none running") << Values {} << QString();
    QTest::newRow("plain") << Values { { 735, 4 } } << "Перегруз двигателя";
    // The expected name belongs to 731, not to 735 which was reported first, so the choice follows
    // a fixed order, not the order of reporting.
    QTest::newRow("first in list wins") << Values { { 735, 4 }, { 731, 2 } } << "Снижение питания сети";
    QTest::newRow("drive warning") << Values { { 755, 1 }, { 844, 1007 } } << "ЧРП. Токоограничение";
    // With 844 at 5, no warning text follows the prefix.
    QTest::newRow("drive, no warning text") << Values { { 755, 1 }, { 844, 5 } } << "ЧРП";
    QTest::newRow("analog input max") << Values { { 746, 1 }, { 846, 1 } } << "Ан. вх. 2. max";
    QTest::newRow("analog input min") << Values { { 748, 1 } } << "Ан. вх. 4. min";
    QTest::newRow("digital input") << Values { { 1306, 1 }, { 1238, 1 } }
                                   << "Защита по цифровому входу 10. Контактный манометр";
    QTest::newRow("extension digital input")
        << Values { { 1828, 1 }, { 1810, 4 } } << "Защита по цифровому входу 14. Аварийное отключение";
    QTest::newRow("digital input, unnamed")
        << Values { { 749, 1 }, { 2125, 0 }, { 2126, 0 } } << "Защита по цифровому входу 1";
    // The operator's name "Pump" packed into the first name word.
    QTest::newRow("digital input, named")
        << Values { { 749, 1 }, { 2125, unTypeData::fromWord(0x706D7550).toFloat() }, { 2126, 0 } }
        << "Защита по цифровому входу 1. Pump";
    QTest::newRow("intake pressure") << Values { { 741, 1 }, { 2084, 0x10001 } }
                                     << "Давление на приёме насоса. Pmax критическое";
}

void TstMainStateScreen::nameDelay()
{
    QFETCH(Values, values);
    QFETCH(QString, name);
    set(values);
    // No widget is built; the static call reads the store directly.
    QCOMPARE(GeneralConditionWidget::getNameDelay(), name);
}

// Each row gives the values and the expected summary. Active modes are joined with " + " in the
// summary.
void TstMainStateScreen::regimes_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << Values {} << QString();
    QTest::newRow("periodic, guaranteed")
        << Values { { 447, 1 }, { 669, 1 } } << "Периодический + Гарант. пуск";
    // 669 alone gives only the guaranteed-start name, with no periodic part.
    QTest::newRow("guaranteed alone") << Values { { 669, 2 } } << "Гарант. пуск";
    QTest::newRow("alternation F2") << Values { { 455, 1 }, { 687, 2 } } << "Черед. F. (F2)";
    // A state code the table does not know drops the bracketed suffix rather than showing the
    // code.
    QTest::newRow("unknown state code") << Values { { 455, 1 }, { 687, 7 } } << "Черед. F.";
    QTest::newRow("keeping pressure") << Values { { 474, 1 }, { 475, 1 } } << "Поддерж. Давления";
    QTest::newRow("keeping current") << Values { { 474, 1 } } << "Поддерж. Ток";
    QTest::newRow("following input 2")
        << Values { { 474, 1 }, { 1683, 1 }, { 475, 4 } } << "Следов. Ан. вх. 2";
    QTest::newRow("following flow") << Values { { 474, 1 }, { 1683, 1 }, { 475, 9 } } << "Следов. Расход";
    QTest::newRow("voltage optimum") << Values { { 494, 1 }, { 961, 2 } } << "Опт.U (-)";
    QTest::newRow("regulator pumping") << Values { { 1599, 1 }, { 1606, 3 } } << "Пркч РН (З)";
    QTest::newRow("shaking and pumping")
        << Values { { 499, 1 }, { 1116, 2 }, { 483, 1 }, { 873, 1 } } << "Встряхивание (F1) + Пркч (F2)";
    // Delayed start with 15 at 0 adds no mode; with 15 at 1, as in the next row, it does.
    QTest::newRow("delayed start, manual") << Values { { 955, 1 }, { 15, 0 } } << QString();
    // Reported in the order 955, 15, 503, 464, 447, yet the 447 mode comes first, so the summary
    // follows the table's order.
    QTest::newRow("table order") << Values { { 955, 1 }, { 15, 1 }, { 503, 1 }, { 464, 1 }, { 447, 1 } }
                                 << "Периодический + ВНР + Токоогр. + Отложенный пуск";
}

void TstMainStateScreen::regimes()
{
    QFETCH(Values, values);
    QFETCH(QString, text);
    set(values);
    auto *regimes = shown(new RegimesWidget);
    QCOMPARE(regimes->findChild<QLabel *>(QStringLiteral("nameLabel_"))->text(),
             QStringLiteral("Технологические режимы"));
    QCOMPARE(regimes->findChild<QLabel *>(QStringLiteral("valueLongLabel_"))->text(), text);
}

// While shown, the widget follows updates to the parameters it watches; when hidden, it catches up
// only on its next show.
void TstMainStateScreen::regimesFollowWatchedUpdates()
{
    auto *regimes = shown(new RegimesWidget);
    auto *value = regimes->findChild<QLabel *>(QStringLiteral("valueLongLabel_"));
    set({ { 494, 1 }, { 961, 1 } });
    QTRY_COMPARE(value->text(), QStringLiteral("Опт.U (+)"));

    // Hidden, it waits for its next show.
    regimes->hide();
    set({ { 494, 0 } });
    QTest::qWait(700);
    QCOMPARE(value->text(), QStringLiteral("Опт.U (+)"));
    regimes->show();
    // Checked without waiting: showing the widget refreshes it at once, and with 494 at 0 no mode
    // remains.
    QCOMPARE(value->text(), QString());
}

// row3, row6 and row8 are the parameter ids expected in column 0 at grid rows 3, 6 and 8; the
// other cells are fixed and are checked in the test.
void TstMainStateScreen::mainFormRowChoices_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("row3");
    QTest::addColumn<int>("row6");
    QTest::addColumn<int>("row8");

    QTest::newRow("defaults") << Values {} << 6 << 11 << 15003;
    QTest::newRow("model voltage") << Values { { 1519, 1 } } << 1547 << 11 << 15003;
    QTest::newRow("sensor type 13") << Values { { 39, 13 } } << 6 << 15092 << 15003;
    QTest::newRow("sensor type 25") << Values { { 39, 25 } } << 6 << 15092 << 15003;
    // Type 24 leaves row 6 at its default, unlike types 13 and 25; type 1 switches it only
    // together with protocol 3.
    QTest::newRow("sensor type 24") << Values { { 39, 24 } } << 6 << 11 << 15003;
    QTest::newRow("type 1, protocol 3") << Values { { 39, 1 }, { 1330, 3 } } << 6 << 15092 << 15003;
    QTest::newRow("type 1, protocol 1") << Values { { 39, 1 }, { 1330, 1 } } << 6 << 11 << 15003;
    QTest::newRow("second pressure") << Values { { 1215, 1 } } << 6 << 11 << 15048;
}

void TstMainStateScreen::mainFormRowChoices()
{
    QFETCH(Values, values);
    QFETCH(int, row3);
    QFETCH(int, row6);
    QFETCH(int, row8);
    set(values);
    // The values are reported before the form is built, and the checks read the grid right after
    // building.
    auto *form = shownForm(new CurrentMainParamsForm);
    const auto cells = cellsByParameter(form);

    QCOMPARE(cells.value(static_cast<quint16>(row3)), qMakePair(3, 0));
    QCOMPARE(cells.value(static_cast<quint16>(row6)), qMakePair(6, 0));
    QCOMPARE(cells.value(static_cast<quint16>(row8)), qMakePair(8, 0));
    // 15002 sits at row 7 in every case.
    QCOMPARE(cells.value(15002), qMakePair(7, 0));
    // The whole grid: column 0 values, column 1 texts, the mode on top.
    for (const auto &cell :
         { qMakePair(15, qMakePair(0, 0)), qMakePair(10001, qMakePair(1, 0)), qMakePair(1, qMakePair(2, 0)),
           qMakePair(9, qMakePair(5, 0)), qMakePair(782, qMakePair(3, 1)), qMakePair(10006, qMakePair(4, 1)),
           qMakePair(10007, qMakePair(5, 1)), qMakePair(14, qMakePair(6, 1)) })
        QCOMPARE(cells.value(static_cast<quint16>(cell.first)), cell.second);
    // Fourteen parameter cells, two more than the twelve positions checked above.
    QCOMPARE(cells.size(), 14);
    QVERIFY(form->findChild<GeneralConditionWidget *>());
    QVERIFY(form->findChild<RegimesWidget *>());
}

// Rows 7 and 10 share the form, and which one is visible follows 13. With 13 unset, 10 shows at
// build.
void TstMainStateScreen::runningOrStoppedRow()
{
    auto *form = shownForm(new CurrentMainParamsForm);
    BaseStatusWidget *running = nullptr;
    BaseStatusWidget *stopped = nullptr;
    for (auto *row : form->findChildren<BaseStatusWidget *>()) {
        if (row->paramId() == 7)
            running = row;
        if (row->paramId() == 10)
            stopped = row;
    }
    QVERIFY(running && stopped);
    QVERIFY(!running->isVisible());
    QVERIFY(stopped->isVisible());

    set({ { 13, 3 } });
    // QTRY because the swap comes on a later refresh, not at once.
    QTRY_VERIFY(running->isVisible());
    QVERIFY(!stopped->isVisible());
    set({ { 13, 0 } });
    QTRY_VERIFY(stopped->isVisible());
    QVERIFY(!running->isVisible());
}

// Both forms carry the mode combo for 15; 2153 at 1 keeps the combo from opening.
void TstMainStateScreen::enterOpensModeCombo_data()
{
    QTest::addColumn<FormFactory>("factory");
    QTest::addColumn<int>("lock");
    QTest::addColumn<bool>("opens");

    const FormFactory main = [] { return new CurrentMainParamsForm; };
    const FormFactory technolog = [] { return new CurrentMenuTechnologForm; };
    QTest::newRow("main, free") << main << 0 << true;
    QTest::newRow("main, locked") << main << 1 << false;
    QTest::newRow("technologist, free") << technolog << 0 << true;
    QTest::newRow("technologist, locked") << technolog << 1 << false;
}

void TstMainStateScreen::enterOpensModeCombo()
{
    QFETCH(FormFactory, factory);
    QFETCH(int, lock);
    QFETCH(bool, opens);
    set({ { 2153, static_cast<float>(lock) }, { 15, 0 } });
    m_store->report(15, 2, ParamCmd::Max);
    auto *form = shownForm(factory());
    // The form's window must be active so that key clicks on the focus widget reach the form.
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto *combo = form->findChild<BaseComboBox *>();
    QCOMPARE(combo->paramId(), quint16(15));
    QCOMPARE(combo->comboBox()->width(), 169);
    // The combo takes no focus, so the key goes to the focused form, which opens the combo only
    // when 2153 is 0.
    QCOMPARE(combo->focusPolicy(), Qt::NoFocus);
    QSignalSpy writes(combo, &BaseParamWidget::signalParamWrite);
    QSignalSpy pages(form, &BaseForm::signalKeyRightPress);

    // The test sends F4 as Enter; it opens the combo and its pop-up only when the combo is
    // unlocked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QCOMPARE(combo->isEditing(), opens);
    QCOMPARE(combo->comboBox()->isPopupOpen(), opens);
    if (opens) {
        ItemView *view = combo->comboBox()->itemView();
        QTest::keyClick(view, Qt::Key_Down);
        // F4 in the list picks the item, which ends editing and writes the value once.
        QTest::keyClick(view, Qt::Key_F4);
        QVERIFY(!combo->isEditing());
        QCOMPARE(writes.size(), 1);
    }
    // The keys are the form's again: Right pages on.
    QTRY_COMPARE(QApplication::focusWidget(), form);
    // F7 is sent as Right; the form emits signalKeyRightPress once, whether or not the combo was
    // opened.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    QCOMPARE(pages.size(), 1);
}

void TstMainStateScreen::technologistRows()
{
    // 1668 unset, 1669 unknown, 1671 zero.
    set({ { 1667, 7 }, { 1669, 3000 }, { 1670, 1159 }, { 1671, 0 }, { 1672, 9 }, { 1680, 15002 } });
    // Of 1667 to 1672, the slots holding 7, 1159 and 9 are shown, while the unset, unknown and
    // zero slots are skipped. 1680 adds 15002, so four rows remain and fill rows 2 and 3 of both
    // columns.
    auto *form = shownForm(new CurrentMenuTechnologForm);
    const auto cells = cellsByParameter(form);

    QCOMPARE(cells.value(15), qMakePair(0, 0));
    QCOMPARE(cells.value(10001), qMakePair(1, 0));
    QVERIFY(form->findChild<GeneralConditionWidget *>());
    // Four chosen rows in their order: two on the left, two on the right.
    QCOMPARE(cells.size(), 6);
    QCOMPARE(cells.value(7), qMakePair(2, 0));
    QCOMPARE(cells.value(1159), qMakePair(3, 0));
    QCOMPARE(cells.value(9), qMakePair(2, 1));
    QCOMPARE(cells.value(15002), qMakePair(3, 1));
    // Only the 1159 row's name is checked, for its " ДВИГ" ending.
    for (auto *row : form->findChildren<BaseStatusWidget *>()) {
        if (row->paramId() == 1159)
            QVERIFY(row->findChild<QLabel *>(QStringLiteral("nameLabel_"))
                        ->text()
                        .endsWith(QStringLiteral(" ДВИГ")));
    }
}

QTEST_MAIN(TstMainStateScreen)
#include "tst_mainstatescreen.moc"

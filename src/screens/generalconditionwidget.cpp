/*
 * Shows the station's condition as one coloured, rich-text label. While the widget is visible, a
 * repeating timer calls slotUpdateValue. That slot reads the condition code and the parameters
 * around it through GuiContext, and currentCondition maps them to a Variant and a few lines of
 * text. The variant picks the label's style sheet, or Stale when the core is not connected, and
 * the text is wrapped and handed to BaseParamWidget::setTextIfChanged. showEvent refreshes at once
 * and starts the timer; hideEvent stops it.
 */
#include "generalconditionwidget.h"

#include "baseparamwidget.h"
#include "common.h"
#include "guicontext.h"
#include "parameters.h"

#include <iterator>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr quint16 paramCondition = 666;
constexpr quint16 paramReasonStop = 535;
constexpr quint16 paramOperatingMode = 15;
constexpr quint16 paramFrequency = 10001;
// Periodic mode: on, time to the stop.
constexpr quint16 paramPeriodic = 447;
constexpr quint16 paramPeriodicLeft = 452;
// Frequency alternation: on, the two frequencies, time to the other one.
constexpr quint16 paramAlternation = 455;
constexpr quint16 paramAlternationF1 = 456;
constexpr quint16 paramAlternationF2 = 460;
constexpr quint16 paramAlternationLeftF1 = 1391;
constexpr quint16 paramAlternationLeftF2 = 1392;
// Automatic restart: time to it; guaranteed start: on, its time.
constexpr quint16 paramRestartLeft = 531;
constexpr quint16 paramGuaranteedStart = 669;
constexpr quint16 paramGuaranteedStartTime = 878;
constexpr quint16 paramDelayedStart = 955;
constexpr quint16 paramDriveType = 685;
constexpr quint16 paramDriveLink = 702;

// The colour variants, indexed as the station's condition codes 1..6 (less
// one) followed by the cases of the other codes.
enum Variant
{
    Braking,
    Starting,
    Running,
    ProtectionDelay,
    RestartWait,
    Blocked,
    StartPrevented,
    NoDriveType,
    NoDriveLink,
    DelayedStart,
    GuaranteedStart,
    Stopped,
    // The link is lost: the last condition received, greyed.
    Stale,
};

constexpr const char *white = "background: #FFFFFF; color: #000000;";
constexpr const char *green = "background: #00C600; color: #FFFFFF;";
constexpr const char *orange = "background: #FF8000; color: #FFFFFF;";
constexpr const char *red = "background: #FF0000; color: #FFFFFF;";
constexpr const char *stale = "background: #B4BBC2; color: #FFFFFF; font-style: italic;";

// Indexed by Variant, so Running (2) takes green and Blocked (5) takes red; the static_assert
// below stops the build when a variant is added without a colour.
constexpr const char *variantColours[] = {
    white, green, green, orange, orange, red, red, red, red, orange, orange, white, stale,
};
static_assert(std::size(variantColours) == Stale + 1);

// One refresh's result: the index into variantColours and the label's HTML, a title followed by
// zero or more detail lines.
struct Condition
{
    int variant;
    QString text;
};

const Parameters *store()
{
    return GuiContext::parameters();
}

// The parameter's value as the parameter screens show it, formatted by BaseParamWidget::textValue
// from the parameter's definition.
QString textOf(quint16 id)
{
    return BaseParamWidget::textValue(store()->getParameter(id));
}

// Every detail starts with a break, so the title stays the first line and each detail goes on a
// line of its own.
QString line(const QString &text)
{
    return QStringLiteral("<br>") + text;
}

// For example, labelled("До останова:", paramPeriodicLeft) gives "<br>До останова: " followed by
// that parameter's text.
QString labelled(const QString &label, quint16 id)
{
    return line(label + QLatin1Char(' ') + textOf(id));
}

QString reasonStop()
{
    // The stop reason is stored as a number; Common::getTextReasonStop turns it into its text on a
    // new line.
    return line(Common::getTextReasonStop(static_cast<int>(GuiContext::integerValue(paramReasonStop))));
}

// Running: the time to the end of the periodic run or to the other
// frequency of the alternation.
QString runningDetail()
{
    // Periodic mode is checked first: with both periodic mode and alternation on, only the time to
    // the stop is shown.
    if (GuiContext::integerValue(paramPeriodic) != 0)
        return labelled(QObject::tr("До останова:"), paramPeriodicLeft);
    if (GuiContext::integerValue(paramAlternation) == 0)
        return QString();
    // The frequencies are compared for exact equality. A frequency between F1 and F2, for example
    // while ramping, matches neither and adds no line.
    const float frequency = store()->get(paramFrequency);
    if (frequency == store()->get(paramAlternationF1))
        return labelled(QObject::tr("До перехода на F2:"), paramAlternationLeftF1);
    if (frequency == store()->get(paramAlternationF2))
        return labelled(QObject::tr("До перехода на F1:"), paramAlternationLeftF2);
    return QString();
}

QString restartDetail()
{
    // Gives "До пуска:" or, with guaranteed start on, "До гарант. пуска:", shown under the stop
    // reason.
    QString label = QObject::tr("До") + QLatin1Char(' ');
    if (GuiContext::integerValue(paramGuaranteedStart) != 0)
        label += QObject::tr("гарант.") + QLatin1Char(' ');
    label += QObject::tr("пуска:");
    return reasonStop() + labelled(label, paramRestartLeft);
}

QString prevented(const QString &reason)
{
    // The condition's own title is replaced by the start-prohibited heading, with the reason on
    // the line below.
    return QObject::tr("ПУСК ЗАПРЕЩЕН") + line(reason);
}

// A stopped station: why it may not start, or when it starts by itself.
Condition stoppedCondition(const QString &title)
{
    // The checks run in order and the first match wins: a prevent text, no drive type, no link,
    // delayed start, guaranteed start. So a station that lacks both a drive type and a link
    // reports only the drive type.
    const QString prevent = Common::getTextPrevent();
    if (!prevent.isEmpty())
        return { StartPrevented, prevented(prevent) };
    if (GuiContext::integerValue(paramDriveType) == 0)
        return { NoDriveType, prevented(QObject::tr("Не выбран тип ЧРП")) };
    if (GuiContext::integerValue(paramDriveLink) == 0)
        return { NoDriveLink, prevented(QObject::tr("Нет связи с ЧРП")) };
    const qint64 mode = GuiContext::integerValue(paramOperatingMode);
    // The mode has to reach a threshold: with mode 1 and only guaranteed start on, the station
    // shows as Stopped, because guaranteed start needs mode 2 or more.
    if (GuiContext::integerValue(paramDelayedStart) != 0 && mode >= 1)
        return { DelayedStart, title + reasonStop() };
    if (GuiContext::integerValue(paramGuaranteedStart) != 0 && mode >= 2)
        return { GuaranteedStart,
                 title + reasonStop() + labelled(QObject::tr("Запуск:"), paramGuaranteedStartTime) };
    return { Stopped, title + reasonStop() };
}

Condition currentCondition()
{
    // Codes 1 to 6 map to the first six variants in order; 0 and any other value fall through to
    // stoppedCondition.
    const int code = static_cast<int>(GuiContext::integerValue(paramCondition));
    const QString title = Common::getTextCondition(code);
    switch (code) {
    case 1:
        return { Braking, title };
    case 2:
        return { Starting, title + runningDetail() };
    case 3:
        return { Running, title + runningDetail() };
    case 4:
        return { ProtectionDelay, title + line(GeneralConditionWidget::getNameDelay()) };
    case 5:
        return { RestartWait, title + restartDetail() };
    case 6:
        return { Blocked, title + reasonStop() };
    default:
        return stoppedCondition(title);
    }
}

} // namespace

GeneralConditionWidget::GeneralConditionWidget(QWidget *parent)
    : QWidget(parent)
    , m_conditionLabel(new QLabel(this))
    , m_refreshTimer(BaseParamWidget::createRefreshTimer(this))
{
    // The panel's height stays between 37 and 77 pixels; sizeHint asks for the upper bound.
    setMinimumHeight(37);
    setMaximumHeight(77);
    m_conditionLabel->setObjectName(QStringLiteral("conditionLabel_"));
    m_conditionLabel->setAlignment(Qt::AlignCenter);
    m_conditionLabel->setWordWrap(true);
    m_conditionLabel->setTextFormat(Qt::RichText);

    // The label fills the widget with no margins, so the style sheet's background covers the whole
    // panel.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_conditionLabel);

    // The condition depends on dozens of parameters (every start-prevent
    // flag and delay counter): it is read again on every tick while shown.
    m_refreshTimer->setSingleShot(false);
    connect(m_refreshTimer, &QTimer::timeout, this, &GeneralConditionWidget::slotUpdateValue);
}

// Reads the delay ids and the protection names as parallel lists by index, so names needs an entry
// for every index of delays. Zero ids and counters that read zero are skipped. The first running
// delay gives "Name. detail", or just the name when its detail is empty.
QString GeneralConditionWidget::getNameDelay()
{
    const QList<int> delays = Common::delayIdsList();
    const QList<QString> names = Common::protectionNamesList();
    for (int i = 0; i < delays.size(); ++i) {
        const int delay = delays.at(i);
        if (delay == 0 || GuiContext::integerValue(static_cast<quint16>(delay)) == 0)
            continue;
        const QString detail = Common::getTextDelayDetail(delay);
        return detail.isEmpty() ? names.at(i) : QStringLiteral("%1. %2").arg(names.at(i), detail);
    }
    return QString();
}

QSize GeneralConditionWidget::sizeHint() const
{
    // Keeps the default width and reports the maximum height of 77.
    return QSize(QWidget::sizeHint().width(), maximumHeight());
}

void GeneralConditionWidget::slotUpdateValue()
{
    // A tick that arrives while hidden does nothing, so no parameters are read for a panel nobody
    // sees.
    if (!isVisible())
        return;
    const Condition condition = currentCondition();
    // With the link lost, the text is still built from the last values received, but it is drawn
    // in the grey italic stale style.
    const int variant = GuiContext::isCoreConnected() ? condition.variant : Stale;
    // Re-applying a style sheet re-polishes the label: only on a change.
    if (variant != m_variant) {
        // m_variant starts at -1, so the first refresh sets a style sheet whatever the variant is.
        m_variant = variant;
        m_conditionLabel->setStyleSheet(QLatin1String(variantColours[m_variant]));
    }
    // Centres the text and tightens the line height to 90%.
    BaseParamWidget::setTextIfChanged(
        m_conditionLabel,
        QStringLiteral("<div style=\"line-height:90%\"><center>%1</center></div>").arg(condition.text));
}

void GeneralConditionWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Refreshing here shows the current condition immediately instead of after the first timer
    // interval.
    slotUpdateValue();
    m_refreshTimer->start();
}

void GeneralConditionWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Stopping the timer on hide pairs with the start in showEvent; each new showing restarts it.
    m_refreshTimer->stop();
}

#include "regimeswidget.h"

#include "guicontext.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr quint16 paramOperatingMode = 15;
constexpr quint16 paramGuaranteedStart = 669;
// The mode that keeps a quantity at its set-point: "Поддерж." keeps it,
// "Следов." follows it (parameter 1683).
constexpr quint16 paramMaintenance = 474;
constexpr quint16 paramMaintenanceKind = 1683;
constexpr quint16 paramDelayedStart = 955;

// A mode: on while onId is not 0; its state parameter (0: none) picks the
// suffix.
struct Mode
{
    quint16 onId;
    const char *text;
    quint16 stateId;
};

// clang-format off
constexpr Mode modes[] = {
    {447, QT_TRANSLATE_NOOP("QObject", "Периодический"), 0},
    {paramGuaranteedStart, QT_TRANSLATE_NOOP("QObject", "Гарант. пуск"), 0},
    {455, QT_TRANSLATE_NOOP("QObject", "Черед. F."), 687},
    {464, QT_TRANSLATE_NOOP("QObject", "ВНР"), 0},
    {paramMaintenance, QT_TRANSLATE_NOOP("QObject", "Поддерж."), 475},
    {494, QT_TRANSLATE_NOOP("QObject", "Опт.U"), 961},
    {503, QT_TRANSLATE_NOOP("QObject", "Токоогр."), 0},
    {483, QT_TRANSLATE_NOOP("QObject", "Встряхивание"), 873},
    {499, QT_TRANSLATE_NOOP("QObject", "Пркч"), 1116},
    {1599, QT_TRANSLATE_NOOP("QObject", "Пркч РН"), 1606},
    {paramDelayedStart, QT_TRANSLATE_NOOP("QObject", "Отложенный пуск"), 0},
};

// The states the controller reports in the modes' state parameters and the
// suffix each shows; a code not listed shows none.
struct StateSuffix
{
    quint16 stateId;
    int code;
    const char *text;
};

constexpr StateSuffix stateSuffixes[] = {
    // Frequency alternation, shaking and pumping: the frequency in use.
    {687, 1, QT_TRANSLATE_NOOP("QObject", "(F1)")},
    {687, 2, QT_TRANSLATE_NOOP("QObject", "(F2)")},
    {873, 1, QT_TRANSLATE_NOOP("QObject", "(F1)")},
    {873, 2, QT_TRANSLATE_NOOP("QObject", "(F2)")},
    {1116, 1, QT_TRANSLATE_NOOP("QObject", "(F1)")},
    {1116, 2, QT_TRANSLATE_NOOP("QObject", "(F2)")},
    // Voltage optimisation: raising, lowering, one step.
    {961, 1, QT_TRANSLATE_NOOP("QObject", "(+)")},
    {961, 2, QT_TRANSLATE_NOOP("QObject", "(-)")},
    {961, 3, QT_TRANSLATE_NOOP("QObject", "(1)")},
    // Pumping by the regulator: its phase.
    {1606, 1, QT_TRANSLATE_NOOP("QObject", "(К)")},
    {1606, 2, QT_TRANSLATE_NOOP("QObject", "(П)")},
    {1606, 3, QT_TRANSLATE_NOOP("QObject", "(З)")},
    // The quantity the maintenance mode keeps.
    {475, 0, QT_TRANSLATE_NOOP("QObject", "Ток")},
    {475, 1, QT_TRANSLATE_NOOP("QObject", "Давления")},
    {475, 2, QT_TRANSLATE_NOOP("QObject", "Темпер.")},
    {475, 3, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 1")},
    {475, 4, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 2")},
    {475, 5, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 3")},
    {475, 6, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 4")},
    {475, 7, QT_TRANSLATE_NOOP("QObject", "Загрузка")},
    {475, 8, QT_TRANSLATE_NOOP("QObject", "Мощность")},
    {475, 9, QT_TRANSLATE_NOOP("QObject", "Расход")},
};
// clang-format on

// The parameters whose updates change the list: the modes, their states,
// and what the texts also depend on (the quantity kept and how, and the
// operating mode for the delayed start).
constexpr quint16 watchedIds[]
    = { 447, 455, 464, 474, 483, 494, 499, 503, 669, 687, 873, 955, 961, 1116, 1599, 1606, 475, 1683, 15 };

bool isOn(const Mode &mode)
{
    if (GuiContext::integerValue(mode.onId) == 0)
        return false;
    // A delayed start counts only where the station may start by itself.
    return mode.onId != paramDelayedStart || GuiContext::integerValue(paramOperatingMode) >= 1;
}

QString modeName(const Mode &mode)
{
    if (mode.onId == paramMaintenance && GuiContext::integerValue(paramMaintenanceKind) != 0)
        return QObject::tr("Следов.");
    return QObject::tr(mode.text);
}

QString suffix(quint16 stateId)
{
    const qint64 code = GuiContext::integerValue(stateId);
    const auto found = std::find_if(
        std::begin(stateSuffixes), std::end(stateSuffixes),
        [stateId, code](const StateSuffix &s) { return s.stateId == stateId && s.code == code; });
    return found == std::end(stateSuffixes) ? QString() : QObject::tr(found->text);
}

QString modeText(const Mode &mode)
{
    const QString state = mode.stateId == 0 ? QString() : suffix(mode.stateId);
    return state.isEmpty() ? modeName(mode) : modeName(mode) + QLatin1Char(' ') + state;
}

} // namespace

RegimesWidget::RegimesWidget(QWidget *parent)
    : BaseLongValueWidget(QObject::tr("Технологические режимы"), parent)
{ }

void RegimesWidget::slotUpdateValue()
{
    QStringList active;
    for (const Mode &mode : modes)
        if (isOn(mode))
            active.append(modeText(mode));
    setValue(active.join(QStringLiteral(" + ")));
}

bool RegimesWidget::isWatched(quint16 id) const
{
    return std::find(std::begin(watchedIds), std::end(watchedIds), id) != std::end(watchedIds);
}

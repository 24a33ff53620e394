/*
 * Builds the filters screen from two combos, the output filter and the input filter. Each combo is
 * followed by that filter's rows only when it is non-zero, and some status rows show only for
 * drive type 3. Once built, the form follows parameter updates. While it is visible, it warns for
 * drive type 2 when the output filter and the input overheat guard both read 0. It also emits
 * signalAdaptationNeeded on an update of the adaptation parameter.
 */
#include "filtersform.h"

#include "guicontext.h"
#include "messagedialog.h"
#include "parameters.h"

namespace {

// Parameter 685, the drive type: 2 guards its filters against overheating,
// 3 measures more of them.
constexpr quint16 paramDriveType = 685;
// Used only in actOnUpdate, to decide the overheat warning.
constexpr qint64 driveGuardingFilters = 2;
// Used only in formRows, to show status rows 10552 and 10328.
constexpr qint64 driveMeasuringFilters = 3;

} // namespace

FiltersForm::FiltersForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Фильтры"));
    setObjectName(QStringLiteral("FiltersForm"));
}

QList<FormRow> FiltersForm::formRows() const
{
    using RowValue::is;
    using RowValue::nonZero;
    // Both combos always show. With output filter 0, the input filter combo follows the output
    // combo directly.
    return QList<FormRow> { FormRow::combo(paramOutputFilter) }
    + rowsWhen(paramOutputFilter, nonZero,
               {
                   FormRow::edit(1684),
                   FormRow::edit(1685),
                   FormRow::status(10552).when(paramDriveType, is<driveMeasuringFilters>),
               })
        + QList<FormRow> { FormRow::combo(paramInputFilter) }
    + rowsWhen(paramInputFilter, nonZero,
               {
                   FormRow::edit(695),
                   FormRow::edit(714),
                   FormRow::edit(1340),
                   FormRow::status(786),
                   FormRow::combo(paramInputFilterOverheat),
                   FormRow::status(10327),
                   FormRow::status(10328).when(paramDriveType, is<driveMeasuringFilters>),
               });
}

void FiltersForm::createForm()
{
    // The rows are built first, and the update handler is connected after them.
    BaseRowsForm::createForm();
    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this, [this](quint16 id, quint8 cmd) {
        // Limits and quantities come with the same signal.
        if (cmd != ParamCmd::Min && cmd != ParamCmd::Max && cmd != ParamCmd::Physic)
            actOnUpdate(id);
    });
}

// Only the screen on show speaks up: the form stays built while the
// operator pages to its neighbours.
void FiltersForm::actOnUpdate(quint16 id)
{
    if (!isVisible())
        return;
    // Worked case: drive type 2, input overheat set to 0 while the output filter reads 0 gives the
    // message. A set to 1 gives none.
    const bool bothGuardsOff = GuiContext::integerValue(paramOutputFilter) == 0
        && GuiContext::integerValue(paramInputFilterOverheat) == 0;
    // Only updates of these two ids can bring the warning, so it does not repeat on unrelated
    // updates.
    if (GuiContext::integerValue(paramDriveType) == driveGuardingFilters
        && (id == paramInputFilterOverheat || id == paramOutputFilter) && bothGuardsOff)
        MessageDialog::inform(this, QObject::tr("Защита по перегреву фильтра отключена"));
    // This is checked whatever the drive type, apart from the warning above.
    if (id == paramAdaptation)
        emit signalAdaptationNeeded();
}

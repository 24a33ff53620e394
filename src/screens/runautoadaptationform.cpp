/*
 * Builds the automatic adaptation start-mode screen, shows some rows only for the hand-set test,
 * and warns when the control method or a running motor blocks switching the mode on.
 */
#include "runautoadaptationform.h"

#include "common.h"
#include "guicontext.h"
#include "messagedialog.h"

namespace {

// Values 0 and 1 line up with RowValue::is<1> in byHand, so only the Ручной choice opens the
// hand-set rows.
PairList adaptationTypes()
{
    PairList list;
    list.append(0, QObject::tr("Автоматический"));
    list.append(1, QObject::tr("Ручной"));
    return list;
}

// A row of the test set by hand.
FormRow byHand(const FormRow &row)
{
    return row.when(RunAutoAdaptationForm::paramAdaptationType, RowValue::is<1>);
}

} // namespace

RunAutoAdaptationForm::RunAutoAdaptationForm(QWidget *parent)
    : BaseModeForm(StartMode, 783, parent)
{
    setTitle(QObject::tr("Автоадаптация"));
    setObjectName(QStringLiteral("RunAutoAdaptationForm"));
}

QList<FormRow> RunAutoAdaptationForm::settingRows() const
{
    // Edit 1399 also needs paramStationCurrent to be non-zero. The type combo shows only at level
    // 3 and up, so below that the hand-set rows follow whatever type is already set.
    return {
        FormRow::combo(1218, Common::listTextOnOff),
        FormRow::status(10161),
        FormRow::status(986),
        FormRow::combo(1396, Common::listTextOnOff),
        byHand(FormRow::edit(1397)),
        byHand(FormRow::edit(1398)),
        byHand(FormRow::edit(1399)).when(paramStationCurrent, RowValue::nonZero),
        byHand(FormRow::edit(1400)),
        byHand(FormRow::edit(1401)),
        byHand(FormRow::edit(1219)),
        // The choice of test is the service engineer's.
        FormRow::combo(paramAdaptationType, adaptationTypes).when(paramAccessLevel, RowValue::atLeast<3>),
    };
}

void RunAutoAdaptationForm::showWarning()
{
    if (isModeOn(modeId()))
        return;
    // A drive of type 1 adapts the motor under U/f control as well; the
    // others need vector control for it.
    const bool scalarAdapts = GuiContext::integerValue(paramDriveType) == 1;
    // For example, control method 0 on drive type 2 shows the vector-control hint and returns. On
    // drive type 1 it falls through to the running-motor check, so only one message shows per
    // call.
    if (GuiContext::integerValue(paramControlMethod) == 0 && !scalarAdapts) {
        auto *message = new MessageDialog(QObject::tr("Для включения режима выберите") + QLatin1Char(' ')
                                              + QObject::tr("Векторное управление"),
                                          MessageDialog::Information, this);
        message->show();
        return;
    }
    if (GuiContext::isMotorRunning())
        showStopMotorMessage();
}

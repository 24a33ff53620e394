/*
 * Lists the telemetry link's settings and its request and error counters. The reset button asks
 * for confirmation and then writes 1 to the reset parameter.
 */
#include "telemechanicsform.h"

#include "guicontext.h"
#include "messagedialog.h"
#include "parameters.h"

TelemechanicsForm::TelemechanicsForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Телемеханика"));
    setObjectName(QStringLiteral("TelemechanicsForm"));
}

QList<FormRow> TelemechanicsForm::formRows() const
{
    // The addresses are each edited across four parameters.
    return {
        FormRow::combo(paramProtocol),
        FormRow::edit(580),
        FormRow::combo(581),
        FormRow::combo(582),
        FormRow::combo(583),
        FormRow::edit(584),
        FormRow::combo(2087),
        FormRow::combo(1393),
        FormRow::address(864, 865, 866, 867),
        FormRow::address(868, 869, 870, 871),
        FormRow::address(2052, 2053, 2054, 2055),
        FormRow::status(paramRequests),
        FormRow::status(paramErrors),
        FormRow::button(QT_TRANSLATE_NOOP("QObject", "Сбросить счётчики"),
                        &TelemechanicsForm::showResetCountersDialog),
    };
}

void TelemechanicsForm::showResetCountersDialog()
{
    // If the operator declines, nothing is written.
    if (!MessageDialog::ask(this, QObject::tr("Сбросить счётчики качества связи?")))
        return;
    // If GuiContext has no parameter store, the reset is skipped without any message.
    if (Parameters *store = GuiContext::parameters())
        store->set(paramResetCounters, 1);
}

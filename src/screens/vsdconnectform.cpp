/*
 * Shows the drive link's counters as read-only rows, then the port settings to edit, then two
 * command buttons. Edits to the port rows take effect through the first button, which writes
 * paramApplyPort.
 */
#include "vsdconnectform.h"

VsdConnectForm::VsdConnectForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Связь с ЧРП"));
    setObjectName(QStringLiteral("VsdConnectForm"));
}

// Applying the port settings is what the operator came for after editing
// them: it asks nothing.
QList<FormRow> VsdConnectForm::formRows() const
{
    const FormCommand applyPort = FormCommand::write(paramApplyPort);
    // Clearing the counters, by contrast, puts a question first; QT_TRANSLATE_NOOP only marks the
    // text in the QObject context, so it is translated when shown.
    const FormCommand resetCounters
        = FormCommand::write(paramResetCounters)
              .ask(QT_TRANSLATE_NOOP("QObject", "Сбросить счётчики качества связи?"));
    return {
        FormRow::status(890),
        FormRow::status(891),
        FormRow::status(892),
        FormRow::status(896),
        FormRow::status(893),
        FormRow::status(894),
        FormRow::status(895),
        FormRow::combo(1707),
        FormRow::edit(1701),
        FormRow::combo(1702),
        FormRow::combo(1703),
        FormRow::combo(1704),
        FormRow::edit(1664),
        FormRow::edit(1705),
        FormRow::edit(1706),
        FormRow::edit(958),
        FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Применить настройки порта"), applyPort),
        FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Сбросить счётчики"), resetCounters),
    };
}

/*
 * Builds the bypass-contactor rows from the drive type in parameter 685. Type 3 gets buttons for
 * direct synchronisation and for the transfer, plus the synchronisation state. Any other type gets
 * the contactors-fitted box; the status rows of 1055 and 1056 depend on that box being nonzero.
 */
#include "bypasscontactorsform.h"

namespace {

// Parameter 685, the drive type; type 3 switches the contactors itself.
constexpr quint16 paramDriveType = 685;
constexpr qint64 driveSwitchingBypass = 3;

// Both commands are constexpr, so each is fixed at compile time as its parameter paired with a
// question text marked for translation in the QObject context.
constexpr FormCommand directSync = FormCommand::write(BypassContactorsForm::paramDirectSync)
                                       .ask(QT_TRANSLATE_NOOP("QObject", "Синхронизировать с сетью?"));
constexpr FormCommand transition = FormCommand::write(BypassContactorsForm::paramTransition)
                                       .ask(QT_TRANSLATE_NOOP("QObject", "Перейти с режима на режим?"));

} // namespace

BypassContactorsForm::BypassContactorsForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Байпасные контакторы"));
    setObjectName(QStringLiteral("BypassContactorsForm"));
}

QList<FormRow> BypassContactorsForm::formRows() const
{
    using RowValue::is;
    using RowValue::isNot;
    // is and isNot test the same value of 685 against 3, so for any drive type exactly one of the
    // two lists matches.
    return rowsWhen(paramDriveType, is<driveSwitchingBypass>,
                    {
                        FormRow::commandButton(nullptr, directSync),
                        FormRow::commandButton(nullptr, transition),
                        FormRow::statusText(paramSyncState),
                    })
        + rowsWhen(paramDriveType, isNot<driveSwitchingBypass>,
                   {
                       FormRow::combo(paramContactorsFitted),
                       FormRow::statusText(1055).when(paramContactorsFitted, RowValue::nonZero),
                       FormRow::statusText(1056).when(paramContactorsFitted, RowValue::nonZero),
                   });
}

/*
 * Carries out one FormCommand: the access check, the refusal while the motor turns, the optional
 * question, the write through the parameter store and the optional progress dialog. Texts are
 * translated only at the moment they are shown. The progress dialog exists before the write, and
 * when it is accepted it runs the caller's callback and the done message through signal
 * connections.
 */
#include "formcommand.h"

#include "guicontext.h"
#include "messagedialog.h"
#include "parameters.h"
#include "progressbardialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>

namespace {

QString commandText(const char *source, const QString &argument)
{
    // Translated in the "QObject" context, the context the QT_TRANSLATE_NOOP sources are marked
    // with; arg is applied only when a %1 is present, which avoids QString::arg's
    // missing-placeholder warning.
    const QString text = QCoreApplication::translate("QObject", source);
    return text.contains(QLatin1String("%1")) ? text.arg(argument) : text;
}

// The motor turns: the message says so and the command stops here.
bool refusedWhileRunning(QWidget *parent, const FormCommand &command, const QString &argument)
{
    if (!command.refusedWhileRunning || !GuiContext::isMotorRunning())
        return false;
    MessageDialog::inform(parent, commandText(command.refusedWhileRunning, argument));
    return true;
}

ProgressBarDialog *createProgress(QWidget *parent, const FormCommand &command, const QString &argument)
{
    if (!command.progress)
        return nullptr;
    // Example: id 900 with progressId 0 waits on parameter 900 itself, while progressId 901 waits
    // on 901.
    const quint16 doneId = command.progressId != 0 ? command.progressId : command.id;
    auto *dialog = new ProgressBarDialog(commandText(command.progress, argument), parent, doneId, true);
    if (command.progressTimeoutMs > 0) {
        dialog->setCloseDialogInterval(command.progressTimeoutMs);
        dialog->startCloseDialogTimer();
    }
    return dialog;
}

} // namespace

bool runFormCommand(QWidget *parent, const FormCommand &command, const QString &argument,
                    const std::function<void()> &applied)
{
    // hasAccess may open a password dialog; the guard becomes null if parent is destroyed while
    // that dialog waits, and the command then stops.
    const QPointer<QWidget> alive(parent);
    if (!GuiContext::hasAccess(parent, command.id, command.accessMode) || !alive)
        return false;
    if (refusedWhileRunning(parent, command, argument))
        return false;
    if (command.question) {
        if (!MessageDialog::ask(parent, commandText(command.question, argument)))
            return false;
        // The motor may have started while the question waited.
        if (refusedWhileRunning(parent, command, argument))
            return false;
    }

    // Bound before the write, so that no answer of the controller can pass
    // it by.
    ProgressBarDialog *progress = createProgress(parent, command, argument);
    Parameters *store = GuiContext::parameters();
    if (!store || store->set(command.id, command.value) != 0) {
        qWarning() << "Command not sent, nothing to wait for: parameter" << command.id << "value"
                   << command.value;
        delete progress;
        return false;
    }
    if (progress) {
        if (applied)
            QObject::connect(progress, &QDialog::accepted, progress, applied);
        if (command.doneMessage)
            QObject::connect(progress, &QDialog::accepted, parent, [parent, command, argument] {
                MessageDialog::inform(parent, commandText(command.doneMessage, argument));
            });
        // show returns at once, so a true result means only that the value was handed over, not
        // that the controller has finished.
        progress->show();
    }
    return true;
}

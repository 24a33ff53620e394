#pragma once

#include <functional>
#include <QString>

class QWidget;

// A command button of a screen: the access check on a parameter, an
// optional question, one write of a value to that parameter and an
// optional progress dialog that waits until a parameter reads back 0.
//
// Texts are untranslated sources marked with
// QT_TRANSLATE_NOOP("QObject", ...): they are translated when the command
// runs, in the language of that moment. A "%1" in them is filled with the
// argument given to runFormCommand (a profile number, for instance).
//
// The type is a literal, so that a screen can keep its commands as
// constants:
//     constexpr FormCommand loadUsb = FormCommand::write(paramLoadUsb)
//         .whileStopped(QT_TRANSLATE_NOOP("QObject", "..."))
//         .ask(QT_TRANSLATE_NOOP("QObject", "..."))
//         .withProgress(QT_TRANSLATE_NOOP("QObject", "..."));
struct FormCommand
{
    // The parameter access-checked and written.
    quint16 id = 0;
    float value = 1;
    // The operation the access is checked for (GuiContext::hasAccess).
    int accessMode = 0;
    // Asked before the write; null: written without a question.
    const char *question = nullptr;
    // Shown instead of the write while the motor turns; null: allowed then.
    const char *refusedWhileRunning = nullptr;
    // The progress dialog's title; null: no progress dialog.
    const char *progress = nullptr;
    // The parameter that reads back 0 when the controller is done; 0: id.
    quint16 progressId = 0;
    // The progress dialog is deleted after this long even when the
    // parameter never reads back 0; 0: the dialog's own close time.
    int progressTimeoutMs = 0;
    // Shown once the progress parameter reads back 0; null: nothing.
    const char *doneMessage = nullptr;

    static constexpr FormCommand write(quint16 id, float value = 1)
    {
        FormCommand command;
        command.id = id;
        command.value = value;
        return command;
    }
    constexpr FormCommand withAccessMode(int mode) const
    {
        FormCommand command = *this;
        command.accessMode = mode;
        return command;
    }
    constexpr FormCommand ask(const char *text) const
    {
        FormCommand command = *this;
        command.question = text;
        return command;
    }
    constexpr FormCommand whileStopped(const char *refusal) const
    {
        FormCommand command = *this;
        command.refusedWhileRunning = refusal;
        return command;
    }
    constexpr FormCommand whenDone(const char *message) const
    {
        FormCommand command = *this;
        command.doneMessage = message;
        return command;
    }
    constexpr FormCommand withProgress(const char *title, int timeoutMs = 0, quint16 doneId = 0) const
    {
        FormCommand command = *this;
        command.progress = title;
        command.progressTimeoutMs = timeoutMs;
        command.progressId = doneId;
        return command;
    }
};

// Runs command for parent's screen: the dialogs are modal and owned by
// parent. True when the value was handed to the link. Each refusal (no
// access, "Нет", the motor turning, the link's write queue full) writes
// nothing and shows no progress. applied, when given, runs once the
// progress parameter reads back 0 (never after the time-out).
bool runFormCommand(QWidget *parent, const FormCommand &command, const QString &argument = QString(),
                    const std::function<void()> &applied = {});

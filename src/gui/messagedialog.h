#pragma once

#include "dialog.h"

// A message to acknowledge (information, error, warning) or a question to
// answer "Да" or "Нет". It starts its close timer at once, so a question
// left alone is answered "Нет".
class MessageDialog : public Dialog
{
    Q_OBJECT
public:
    enum MsgType
    {
        Question = 0,
        Information = 1,
        Error = 2,
        Warning = 3,
    };
    Q_ENUM(MsgType)

    MessageDialog(const QString &text, MsgType type, QWidget *parent = nullptr);
    ~MessageDialog() override;

    // Asks question and waits for the answer: true on "Да" while parent
    // still exists (the question may wait minutes, the screen may be gone).
    static bool ask(QWidget *parent, const QString &question);
    // Shows an information message, modal, without waiting for it; while
    // the same text is still on show it is not shown again, so a message
    // that each showing of a screen may raise never piles up.
    static void inform(QWidget *parent, const QString &text);

signals:
    void signalOkButton();
    void signalCancelButton();
};

#pragma once

#include "messagedialog.h"
#include "progressbardialog.h"
#include "pushbutton.h"

#include <functional>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QtTest>

// The dialogs that come up over a widget while the watch lives, answered as
// told and remembered: questions (two buttons) answered, messages (one
// button) acknowledged, progress dialogs left open.
class DialogWatch : public QObject
{
public:
    // What the operator answers to every question.
    enum class Answer
    {
        Yes,
        No,
        // The question closes by its own timer.
        LeftAlone,
    };

    DialogWatch(QWidget *window, Answer answer)
        : m_window(window)
        , m_answer(answer)
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &DialogWatch::poll);
        m_poll.start();
    }

    DialogWatch(QWidget *window, bool yes)
        : DialogWatch(window, yes ? Answer::Yes : Answer::No)
    { }

    static QString messageText(const QWidget *dialog)
    {
        const auto *label = dialog->findChild<QLabel *>(QStringLiteral("dialogMessageLabel_"));
        return label ? label->text() : QString();
    }

    // Called on each question before it is answered.
    std::function<void()> beforeAnswer;
    QStringList questions;
    QStringList messages;
    QList<QPointer<ProgressBarDialog>> progress;

private:
    // How long a question left alone stays.
    static constexpr int leftAloneMs = 50;

    void poll()
    {
        for (ProgressBarDialog *dialog : m_window->findChildren<ProgressBarDialog *>())
            if (!progress.contains(dialog))
                progress.append(dialog);
        for (MessageDialog *dialog : m_window->findChildren<MessageDialog *>()) {
            if (!dialog->isVisible() || m_seen.contains(dialog))
                continue;
            m_seen.append(dialog);
            if (dialog->buttonCount() == 1) {
                messages.append(messageText(dialog));
                dialog->accept();
            } else
                answer(dialog);
        }
    }

    void answer(MessageDialog *question)
    {
        questions.append(messageText(question));
        if (beforeAnswer)
            beforeAnswer();
        if (m_answer == Answer::LeftAlone) {
            question->setCloseDialogInterval(leftAloneMs);
            question->startCloseDialogTimer();
            return;
        }
        // "Нет" has the focus; Left moves it to "Да".
        if (m_answer == Answer::Yes)
            QTest::keyClick(question, Qt::Key_Left);
        QTest::keyClick(question->button(question->focusedButton()), Qt::Key_Return);
    }

    QWidget *m_window;
    Answer m_answer;
    QTimer m_poll;
    QList<QPointer<MessageDialog>> m_seen;
};

Q_DECLARE_METATYPE(DialogWatch::Answer)

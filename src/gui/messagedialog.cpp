/*
 * Builds the operator's message dialogs. The constructor picks the label colour and buttons by
 * kind, then starts the close timer. inform wraps it for show-and-forget use with de-duplication
 * by text; ask wraps it for show-and-wait use.
 */
#include "messagedialog.h"

#include <QDebug>
#include <QHash>
#include <QPointer>

MessageDialog::MessageDialog(const QString &text, MsgType type, QWidget *parent)
    : Dialog(parent)
{
    qDebug() << QStringLiteral("create: %1").arg(QLatin1String(staticMetaObject.className()));
    addMessageLabel(text);
    // Information, Error and Warning get one Ok button that accepts; Error and Warning also colour
    // the message label through the dialog's own style sheet.
    switch (type) {
    case Information:
        addButton(QObject::tr("Ok"), SLOT(accept()));
        break;
    case Error:
        setStyleSheet(QStringLiteral("#dialogMessageLabel_ { background: red; }"));
        addButton(QObject::tr("Ok"), SLOT(accept()));
        break;
    case Warning:
        setStyleSheet(QStringLiteral("#dialogMessageLabel_ { background: #FF8000; }"));
        addButton(QObject::tr("Ok"), SLOT(accept()));
        break;
    // Question, and any other value, gets the two answer buttons, whose accept and reject give the
    // result ask reads.
    default:
        addButton(QObject::tr("Да"), SLOT(accept()));
        addButton(QObject::tr("Нет"), SLOT(reject()));
        break;
    }
    startCloseDialogTimer();
}

MessageDialog::~MessageDialog()
{
    qDebug() << QStringLiteral("~%1").arg(QLatin1String(staticMetaObject.className()));
}

void MessageDialog::inform(QWidget *parent, const QString &text)
{
    // Keyed by the text. The QPointer turns null once the dialog is deleted on close, so the same
    // text can be shown again later; the hash entry itself stays.
    static QHash<QString, QPointer<MessageDialog>> shown;
    QPointer<MessageDialog> &open = shown[text];
    if (open)
        return;
    open = new MessageDialog(text, Information, parent);
    open->setAttribute(Qt::WA_DeleteOnClose);
    open->setModal(true);
    open->show();
}

bool MessageDialog::ask(QWidget *parent, const QString &question)
{
    const QPointer<QWidget> alive(parent);
    auto *dialog = new MessageDialog(question, Question, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // alive is read only after showLoop returns, so an answer counts only if the parent outlived
    // the wait.
    return dialog->showLoop() == QDialog::Accepted && alive;
}

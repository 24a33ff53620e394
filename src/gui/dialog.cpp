/*
 * A frameless modal dialog, deleted on close, with a message area above a row or column of
 * buttons. Each button gets its index in the order it was added, and the last one added starts
 * with the focus. Arrow and function keys move the focus to a neighbouring button. Escape or F3
 * either rejects or only emits signalClosed, depending on m_closeOnEscape. The close timer, once
 * started, rejects after five minutes, and showLoop handles events until the dialog hides and then
 * returns its result.
 */
#include "dialog.h"

#include "pushbutton.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

namespace {
constexpr int closeDialogMs = 300000;
constexpr int dialogMinWidth = 300;
constexpr int dialogMaxWidth = 600;
constexpr int dialogMinHeight = 150;
} // namespace

Dialog::Dialog(QWidget *parent, bool verticalButtons)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
    , m_mainLayout(new QVBoxLayout(this))
    , m_messageLayout(new QVBoxLayout)
    , m_buttonLayout(new QBoxLayout(verticalButtons ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight))
{
    qDebug() << QStringLiteral("create: %1").arg(QLatin1String(staticMetaObject.className()));
    setObjectName(QStringLiteral("Dialog"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumWidth(dialogMinWidth);
    setMaximumWidth(dialogMaxWidth);
    setMinimumHeight(dialogMinHeight);

    m_messageLayout->setContentsMargins(0, 0, 0, 0);
    m_messageLayout->setSpacing(3);
    m_buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonLayout->setSpacing(5);
    m_mainLayout->setContentsMargins(5, 5, 5, 5);
    m_mainLayout->setSpacing(5);
    m_mainLayout->addLayout(m_messageLayout);
    m_mainLayout->addLayout(m_buttonLayout);

    m_closeTimer.setSingleShot(true);
    // 300000 ms is five minutes; the timer runs only after startCloseDialogTimer and until it is
    // stopped or times out.
    m_closeTimer.setInterval(closeDialogMs);
    connect(&m_closeTimer, &QTimer::timeout, this, &Dialog::reject);
}

Dialog::~Dialog()
{
    qDebug() << QStringLiteral("~%1").arg(QLatin1String(staticMetaObject.className()));
}

void Dialog::addMessageLabel(const QString &text)
{
    m_messageLabel = new QLabel(text, this);
    m_messageLabel->setObjectName(QStringLiteral("dialogMessageLabel_"));
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->setWordWrap(true);
    m_messageLayout->addWidget(m_messageLabel);
}

PushButton *Dialog::addButton(const QString &text, const char *slot)
{
    // The button gets its index in m_buttons. Its clicked(int) signal is connected by name, so a
    // slot name that does not match fails only at run time.
    auto *button = new PushButton(m_buttons.size(), text, QPixmap(), this);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAlignment(Qt::AlignCenter);
    connect(button, SIGNAL(clicked(int)), this, slot);
    m_buttonLayout->addWidget(button);
    m_buttons.append(button);
    // The newest button becomes the one that receives focus when the dialog shows.
    m_focusedButton = m_buttons.size() - 1;
    return button;
}

void Dialog::startCloseDialogTimer()
{
    m_closeTimer.start();
}

void Dialog::stopCloseDialogTimer()
{
    m_closeTimer.stop();
}

int Dialog::showLoop()
{
    show();
    // The caller's stack stays in place while the dialog is answered;
    // deleting it on close must wait until the result is read.
    const bool deleteOnClose = testAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The loop ends when accept, reject or the close timer hides the dialog. The 1 ms sleep keeps
    // the poll from spinning between event passes.
    while (isVisible()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
    const int answer = result();
    // The deletion is queued for later, so the result read above stays valid for the caller.
    if (deleteOnClose)
        deleteLater();
    return answer;
}

void Dialog::keyLeftPress()
{
    // The focus does not wrap: it stays on the first button at the left end.
    if (isVisible() && m_focusedButton > 0)
        focusButton(m_focusedButton - 1);
}

void Dialog::keyRightPress()
{
    // The focus stays on the last button at the right end, and an unset focus index below zero
    // never moves.
    if (isVisible() && m_focusedButton >= 0 && m_focusedButton < m_buttons.size() - 1)
        focusButton(m_focusedButton + 1);
}

void Dialog::focusButton(int index)
{
    m_focusedButton = index;
    m_buttons.at(index)->setFocus();
}

void Dialog::keyPressEvent(QKeyEvent *event)
{
    // Held keys go to the default handling, so holding an arrow does not step through the buttons.
    if (event->isAutoRepeat()) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F3:
        if (m_closeOnEscape)
            reject();
        else
            emit signalClosed();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_F5:
    case Qt::Key_F6:
        keyLeftPress();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_F7:
    case Qt::Key_F8:
        keyRightPress();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

void Dialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The focus is set after the base show, because a hidden button cannot take it.
    if (m_focusedButton >= 0)
        m_buttons.at(m_focusedButton)->setFocus();
}

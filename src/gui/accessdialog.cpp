/*
 * Checks an entered password against the stored passwords of levels one to four and writes the
 * granted level to the parameter store. The dialog is accepted only when that level covers the
 * level asked for. Failed attempts are counted in a parameter, so the count and the lock start
 * survive closing the dialog, and a new dialog that finds the count above the limit resumes the
 * countdown. While a lock runs, a one-second timer redraws the remaining time and keeps the edit
 * hidden. In reset mode the entry is compared with a code derived from the serial number and date
 * parameters.
 */
#include "accessdialog.h"

#include "guicontext.h"
#include "lineedit.h"
#include "parameters.h"
#include "platformconfig.h"

#include <QDateTime>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr quint16 paramLevel = 572;
constexpr quint16 paramPassword1 = 573;
constexpr quint16 paramPassword2 = 574;
constexpr quint16 paramPassword3 = 575;
constexpr quint16 paramAttempts = 722;
constexpr quint16 paramLockStart = 723;
constexpr quint16 paramSerialNumber = 540;
constexpr quint16 paramMonth = 564;
constexpr quint16 paramDay = 565;
constexpr int maxAttempts = 2;
constexpr quint32 lockSeconds = 300;
constexpr int lockTimerMs = 1000;

Parameters *params()
{
    return GuiContext::parameters();
}

quint32 nowUtc()
{
    return static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
}
} // namespace

AccessDialog::AccessDialog(quint8 level, const QString &prompt, QWidget *parent, bool resetMode)
    : Dialog(parent)
    , m_level(level)
    , m_resetMode(resetMode)
    , m_passEdit(new LineEdit(this))
{
    qDebug() << QStringLiteral("create: %1").arg(QLatin1String(staticMetaObject.className()));
    addMessageLabel(prompt.isEmpty() ? QObject::tr("Введите пароль") : prompt);

    // The edit takes the mask of the level-1 password: every password has
    // the same number of digits.
    const ParameterDef *def = params()->getParameter(paramPassword1);
    m_passEdit->init(def);
    m_passEdit->setObjectName(QStringLiteral("passEdit_"));
    m_passEdit->setFocusPolicy(Qt::WheelFocus);
    m_passEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_passEdit->setEchoMode(QLineEdit::Password);
    m_passEdit->setMinimumWidth(93);
    // The mask length fixes how many digits passChecking requires. 4 is used when the parameter is
    // missing.
    m_passEdit->setMaxLength(def ? def->mask.size() : 4);
    m_passEdit->setAlignment(Qt::AlignCenter);
    messageLayout()->addWidget(m_passEdit);
    m_passEdit->setFocus();

    m_lockTimer.setInterval(lockTimerMs);
    connect(&m_lockTimer, &QTimer::timeout, this, [this] { showTimer(); });
    // More than maxAttempts recorded failures means a lock-out began earlier, so the countdown
    // resumes from the stored start instead of offering a fresh entry.
    if (params()->getInteger(paramAttempts) > maxAttempts) {
        m_lockTimer.start();
        showTimer(params()->getU32(paramLockStart));
    }
    startCloseDialogTimer();
}

AccessDialog::~AccessDialog()
{
    qDebug() << QStringLiteral("~%1").arg(QLatin1String(staticMetaObject.className()));
}

void AccessDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (event->isAutoRepeat() || (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_F4)) {
        Dialog::keyPressEvent(event);
        return;
    }
    event->accept();
    // A hidden edit means the lock-out is running, so the key is consumed without a check.
    if (m_passEdit->isVisibleTo(this))
        passChecking();
}

void AccessDialog::passChecking()
{
    const QString text = m_passEdit->text();
    if (text.isEmpty())
        return;
    // A password shorter than the mask is wrong even when its value matches.
    const int level = text.size() == m_passEdit->maxLength() ? grantedLevel(text.toFloat()) : 0;
    if (level == 0) {
        refuse();
        return;
    }
    // Any valid password clears the failure count and sets the level, even when that level is too
    // low for this dialog, which then stays open for another try.
    params()->set(paramAttempts, 0);
    params()->set(paramLevel, level);
    if (m_level <= level) {
        accept();
        return;
    }
    messageLabel()->setText(QObject::tr("Недостаточный уровень доступа!"));
    m_passEdit->clear();
}

int AccessDialog::grantedLevel(float entered)
{
    if (m_resetMode) {
        // Reset mode grants level 3 only for today's code. It then writes 0 and the two factory
        // values from the platform configuration into the first three password parameters.
        if (entered != calcCodeResetPass())
            return 0;
        const PlatformConfig::AccessSecrets secrets = PlatformConfig::instance().accessSecrets();
        params()->set(paramPassword1, 0);
        params()->set(paramPassword2, int(secrets.factoryPassword2));
        params()->set(paramPassword3, int(secrets.factoryPassword3));
        return 3;
    }
    // The highest level first: equal passwords give the higher level.
    for (int level = 4; level >= 1; --level) {
        if (entered == params()->get(quint16(paramPassword1 + level - 1)))
            return level;
    }
    return 0;
}

void AccessDialog::refuse()
{
    const int attempts = int(params()->getInteger(paramAttempts)) + 1;
    // With maxAttempts at 2, the third wrong entry in a row starts the lock. The first two only
    // show a retry message.
    if (attempts > maxAttempts) {
        const quint32 lockStart = nowUtc();
        params()->set(paramLockStart, lockStart);
        m_lockTimer.start();
        showTimer(lockStart);
    } else {
        messageLabel()->setText(QObject::tr("Неверный пароль!\nПовторите попытку"));
    }
    m_passEdit->clear();
    // The count is stored even past the limit, so a dialog opened during the lock-out sees it.
    params()->set(paramAttempts, attempts);
}

void AccessDialog::showTimer(unsigned int lockStart)
{
    // Zero means the caller had no start at hand, which is the case for every timer tick.
    if (lockStart == 0)
        lockStart = params()->getU32(paramLockStart);
    // Unsigned on purpose: a lock start in the future wraps to a large
    // distance and so counts as over, as does one more than five minutes ago.
    const quint32 distance = lockStart - nowUtc();
    // If 10 seconds have passed, distance wraps to 2^32-10, and adding 299 wraps again to 289,
    // which is below 300, so the entry stays locked. At 300 seconds the sum is 2^32-1, so it
    // unlocks. At the start itself the sum is 299, which is locked.
    const bool locked = distance + (lockSeconds - 1) < lockSeconds;
    m_passEdit->setEnabled(!locked);
    m_passEdit->setVisible(!locked);
    if (locked) {
        // distance + lockSeconds is the number of seconds left. Formatting it as a UTC time gives
        // minutes and seconds, for example 290 becomes 04:50.
        const QString left = QDateTime::fromSecsSinceEpoch(qint64(quint32(distance + lockSeconds)), Qt::UTC)
                                 .toString(QStringLiteral("mm:ss"));
        messageLabel()->setText(
            QStringLiteral("%1 %2").arg(QObject::tr("Неверный пароль!\nПовторите попытку через"), left));
        return;
    }
    m_lockTimer.stop();
    // Once the lock-out is over, the failure count starts again from zero.
    params()->set(paramAttempts, 0);
    messageLabel()->setText(QObject::tr("Введите пароль"));
    m_passEdit->setFocus();
}

float AccessDialog::calcCodeResetPass() const
{
    const quint32 serial = static_cast<quint32>(params()->getInteger(paramSerialNumber));
    const quint32 month = static_cast<quint32>(params()->getInteger(paramMonth)) & 0xFFu;
    const quint32 day = static_cast<quint32>(params()->getInteger(paramDay)) & 0xFFu;
    const quint32 constant = PlatformConfig::instance().accessSecrets().resetCodeConstant;
    // Month and day are cut to their low byte, and the unsigned sum may wrap before the remainder.
    // The modulo keeps the result in 0 to 9999; for example, month 3 and day 14 add 42 to serial
    // plus constant.
    return float((serial + constant + month * day) % 10000u);
}

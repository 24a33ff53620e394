/*
 * A progress dialog for the first synchronisation: slotSyncBegin sets the total and resets the
 * bar, and slotSyncCount turns the remaining count into a received count and schedules a throttled
 * redraw. It retranslates on a language change, quits the application when rejected and deletes
 * itself when hidden.
 */
#include "splashscreen.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QProgressBar>
#include <QTimer>

SplashScreen::SplashScreen(QWidget *parent)
    : ProgressBarDialog(QObject::tr("Загрузка..."), parent)
    , m_countRedraw(new QTimer(this))
{
    m_countRedraw->setSingleShot(true);
    m_countRedraw->setInterval(countRedrawMs);
    // m_received is read when the timer fires, so only the latest count of a burst is drawn.
    connect(m_countRedraw, &QTimer::timeout, this, [this] { setValue(m_received); });
    qDebug() << QStringLiteral("create: %1").arg(QLatin1String(staticMetaObject.className()));
    // The synchronisation may take as long as the controller needs: the
    // splash must not close itself.
    stopCloseDialogTimer();
}

SplashScreen::~SplashScreen()
{
    qDebug() << QStringLiteral("~%1").arg(QLatin1String(staticMetaObject.className()));
}

void SplashScreen::slotSyncBegin(int count)
{
    m_total = count;
    m_received = 0;
    setMaximum(count);
    setValue(0);
    progressBar()->setFormat(QStringLiteral("%v / %m"));
}

void SplashScreen::slotSyncCount(int remaining)
{
    // Clamped to 0..total: with a total of 200, a remaining count of 250 gives 0 and one of -5
    // gives 200.
    m_received = qBound(0, m_total - remaining, m_total);
    // An active timer is not restarted, so the bar is redrawn at most once per countRedrawMs even
    // under a steady stream of counts.
    if (!m_countRedraw->isActive())
        m_countRedraw->start();
}

void SplashScreen::reject()
{
    ProgressBarDialog::reject();
    QCoreApplication::quit();
}

void SplashScreen::translateTexts()
{
    setTitle(QObject::tr("Загрузка..."));
    setTextWords(QObject::tr("выполнено"), QObject::tr("прошло"));
    slotShowText();
}

void SplashScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        translateTexts();
    ProgressBarDialog::changeEvent(event);
}

void SplashScreen::hideEvent(QHideEvent *event)
{
    ProgressBarDialog::hideEvent(event);
    deleteLater();
}

#include "splashscreen.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProgressBar>
#include <QTimer>

SplashScreen::SplashScreen(const QString &text, QWidget *parent)
    : ProgressBarDialog(text, parent)
    , m_countRedraw(new QTimer(this))
{
    m_countRedraw->setSingleShot(true);
    m_countRedraw->setInterval(countRedrawMs);
    connect(m_countRedraw, &QTimer::timeout, this, [this] { setValue(m_count); });
    qDebug() << QStringLiteral("create: %1").arg(QLatin1String(staticMetaObject.className()));
    setTextWords(QStringLiteral("completed"), QStringLiteral("passed"));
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
    setTitle(QStringLiteral("Loading..."));
    setMaximum(count);
    progressBar()->setFormat(QStringLiteral("%v/%1").arg(count));
}

void SplashScreen::slotSyncCount(int count)
{
    m_count = count;
    if (!m_countRedraw->isActive())
        m_countRedraw->start();
}

void SplashScreen::reject()
{
    ProgressBarDialog::reject();
    QCoreApplication::quit();
}

void SplashScreen::hideEvent(QHideEvent *event)
{
    ProgressBarDialog::hideEvent(event);
    deleteLater();
}

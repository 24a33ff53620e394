#include "splashscreen.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProgressBar>

SplashScreen::SplashScreen(const QString &text, QWidget *parent)
    : ProgressBarDialog(text, parent)
{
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
    setValue(count);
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

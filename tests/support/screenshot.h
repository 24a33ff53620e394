#pragma once

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

// Saves what a widget shows (a form, the whole 640 x 480 window) as a PNG
// for review, in ZCU_SCREENSHOT_DIR or else the current folder's
// "screenshots"; returns the file written, or an empty string.
inline QString saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariableIsSet("ZCU_SCREENSHOT_DIR")
        ? qEnvironmentVariable("ZCU_SCREENSHOT_DIR")
        : QDir::current().filePath(QStringLiteral("screenshots"));
    if (!QDir().mkpath(folder))
        return QString();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    return widget->grab().save(path) ? path : QString();
}

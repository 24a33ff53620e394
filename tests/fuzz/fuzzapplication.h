#pragma once

#include <QCoreApplication>

// The Qt application a fuzz target runs in: created once, on the first
// input, with every log line but fatal ones silenced (the targets provoke
// error lines by the million).
inline void ensureFuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    static const bool quiet = [] {
        qSetMessagePattern(QStringLiteral("%{if-fatal}%{message}%{endif}"));
        return true;
    }();
    Q_UNUSED(quiet);
}

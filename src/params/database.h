#pragma once

#include <QString>

class QSqlDatabase;

// The shipped parameter database. Every start works on a fresh copy of the
// file embedded in the resources, so nothing written to it outlives a run.
class Database
{
public:
    static const QString resourcePath;
    static const QString fileName;

    // Copies the embedded database beside the executable and opens it as the
    // default connection.
    static bool initialization();
    // The same with the copy placed in `directory`, taken from `resource`.
    static bool initialization(const QString &directory, const QString &resource = resourcePath);

    static void setPragma(QSqlDatabase &database);

private:
    static void replaceWithFreshCopy(const QString &path, const QString &resource);
};

#include "database.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

const QString Database::resourcePath = QStringLiteral(":database/resources/zcu_gui.sqlite");
const QString Database::fileName = QStringLiteral("zcu_gui.sqlite");

bool Database::initialization()
{
    return initialization(QCoreApplication::applicationDirPath());
}

bool Database::initialization(const QString &directory, const QString &resource)
{
    const QString path = directory + QLatin1Char('/') + fileName;
    replaceWithFreshCopy(path, resource);

    // Without a connection name, addDatabase sets up the default connection, which is the one a
    // QSqlQuery built without a database uses, as in Parameters::init.
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(path);
    if (!database.open()) {
        qCritical().noquote()
            << QStringLiteral("Cannot open SQLite database! \nError: %1").arg(database.lastError().text());
        return false;
    }
    setPragma(database);
    return true;
}

void Database::replaceWithFreshCopy(const QString &path, const QString &resource)
{
    if (QFile::exists(path) && !QFile::remove(path))
        qCritical("Failed to delete old database file!");

    // The copy of a resource is read-only; the store's database is private
    // to this process's user.
    if (QFile::copy(resource, path))
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // This check covers both steps above. It only logs, and initialization still goes on to open
    // the path.
    if (!QFile::exists(path))
        qCritical("The database file does not exist!");
}

void Database::setPragma(QSqlDatabase &database)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    for (const char *pragma :
         { "PRAGMA encoding = \"UTF-8\"", "PRAGMA page_size = 4096", "PRAGMA cache_size = 16384" }) {
        if (!query.exec(QLatin1String(pragma)))
            qWarning().noquote() << pragma << "failed:" << query.lastError().text();
    }
    query.finish();
}

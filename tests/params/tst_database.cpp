/*
 * Checks Database::initialization against a temporary directory. A fresh copy of a source database
 * replaces any file already there and gets mode 0600 and a larger SQLite cache. A missing source
 * leaves an empty database open. A directory in the file's place, or a missing folder, makes it
 * fail. init and cleanup give each test a new directory and remove the default connection, so the
 * next test can add it again.
 */
#include "database.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <sys/stat.h>

// This test is linked without the application's resources, so the embedded
// database is missing here; the copy source is given explicitly where a
// test needs one.
class TstDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshCopyReplacesOldFile();
    void missingResource();
    void oldFileNotRemovable();
    void directoryMissing();

private:
    static QString createSourceDatabase(const QString &path);
    static void closeDefaultConnection();

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstDatabase::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstDatabase::cleanup()
{
    closeDefaultConnection();
    m_dir.reset();
}

void TstDatabase::closeDefaultConnection()
{
    // Fetched with open set to false so a closed connection is not reopened just to be closed; it
    // is then removed by name.
    QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

// The inner block lets the handle go out of scope before removeDatabase, as Qt needs to remove a
// connection that is no longer in use. The source is then made read-only for everyone, so the 0600
// check shows the copy gets its own permissions.
QString TstDatabase::createSourceDatabase(const QString &path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("source"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE parameters (id INTEGER PRIMARY KEY)"));
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO parameters VALUES (7)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("source"));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return path;
}

void TstDatabase::freshCopyReplacesOldFile()
{
    const QString source = createSourceDatabase(m_dir->filePath(QStringLiteral("source.sqlite")));
    const QString target = m_dir->filePath(Database::fileName);
    // A stale file with unrelated content stands where the copy goes.
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("left over from the last run");
    old.close();

    QVERIFY(Database::initialization(m_dir->path(), source));

    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
    // Only the permission bits are compared.
    QCOMPARE(status.st_mode & 07777, mode_t(0600));
    // A query built without a connection runs on the default connection that initialization left
    // open.
    QSqlQuery query;
    QVERIFY(query.exec(QStringLiteral("SELECT id FROM parameters")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 7);
    QVERIFY(query.exec(QStringLiteral("PRAGMA cache_size")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 16384);
}

void TstDatabase::missingResource()
{
    QTest::ignoreMessage(QtCriticalMsg, "The database file does not exist!");
    // SQLite then opens an empty database: the store finds no definitions.
    QVERIFY(Database::initialization(m_dir->path()));
    QSqlQuery query;
    QVERIFY(!query.exec(QStringLiteral("SELECT id FROM parameters")));
}

void TstDatabase::oldFileNotRemovable()
{
    // A folder in the file's place cannot be removed like a file, even by
    // root, nor copied over, nor opened.
    const QString source = createSourceDatabase(m_dir->filePath(QStringLiteral("source.sqlite")));
    QVERIFY(QDir(m_dir->path()).mkpath(Database::fileName + QStringLiteral("/content")));

    QTest::ignoreMessage(QtCriticalMsg, "Failed to delete old database file!");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Cannot open SQLite database! \nError: .+"));
    QVERIFY(!Database::initialization(m_dir->path(), source));
    // After the failure the default connection must not be left open.
    QVERIFY(!QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen());
}

void TstDatabase::directoryMissing()
{
    const QString source = createSourceDatabase(m_dir->filePath(QStringLiteral("source.sqlite")));
    QTest::ignoreMessage(QtCriticalMsg, "The database file does not exist!");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Cannot open SQLite database! \nError: .+"));
    // The target folder does not exist, so both the copy and the open fail and both messages
    // appear.
    QVERIFY(!Database::initialization(m_dir->filePath(QStringLiteral("no/such/folder")), source));
}

QTEST_GUILESS_MAIN(TstDatabase)
#include "tst_database.moc"

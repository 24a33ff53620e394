/*
 * Copies the built panel executable and one font into a temporary folder, puts a non-database file
 * where its SQLite database goes, and starts it offscreen. It reads the standard error until the
 * parameter count is logged, then checks the database file's mode and row count. It then sends the
 * signal under test and expects a normal exit with code 0 and the quit message. Each signal row
 * runs in a fresh folder.
 */
#include <csignal>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <sys/stat.h>

// Starts the real zcu_gui from a private folder and ends it with a signal.
class TstStartup : public QObject
{
    Q_OBJECT

private slots:
    void startsAndQuitsOnSignal_data();
    void startsAndQuitsOnSignal();
};

void TstStartup::startsAndQuitsOnSignal_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TstStartup::startsAndQuitsOnSignal()
{
    QFETCH(int, signalNumber);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString executable = dir.filePath("zcu_gui");
    QVERIFY(QFile::copy(ZCU_GUI_EXECUTABLE, executable));
    QVERIFY(QDir().mkpath(dir.filePath("fonts")));
    QVERIFY(QFile::copy(ZCU_FONTS_DIR "/OpenSansCondensed-Bold.ttf",
                        dir.filePath("fonts/OpenSansCondensed-Bold.ttf")));

    // A database left by the last run is replaced by a fresh copy.
    const QString database = dir.filePath("zcu_gui.sqlite");
    QFile stale(database);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();

    // Separate channels keep the standard output out of the log, so only standard error is
    // searched.
    QProcess panel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ZCU_SPI_DEVICE", "unix:" + dir.filePath("core.sock"));
    panel.setProcessEnvironment(environment);
    panel.setProcessChannelMode(QProcess::SeparateChannels);
    panel.start(executable, QStringList());
    QVERIFY(panel.waitForStarted());

    QByteArray log;
    // readAllStandardError drains what it returns, so each retry appends to log rather than
    // replacing it, keeping earlier lines for the later checks.
    QTRY_VERIFY_WITH_TIMEOUT((log += panel.readAllStandardError()).contains("Number of parameters: 2927"),
                             20000);
    QVERIFY(log.contains("*** Run application! ***"));
    QVERIFY(QRegularExpression("Revision [0-9a-f]{8}").match(QString::fromUtf8(log)).hasMatch());

    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(database).constData(), &status), 0);
    // The 07777 mask drops the file-type bits of st_mode, so a regular file with owner read and
    // write only compares equal to 0600.
    QCOMPARE(status.st_mode & 07777, mode_t(0600));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(database);
        QVERIFY(db.open());
        QSqlQuery query("SELECT COUNT(*) FROM parameters", db);
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 2927);
    }
    // The scope above has already destroyed db and query, so the named connection is no longer in
    // use when it is removed.
    QSqlDatabase::removeDatabase("check");

    ::kill(static_cast<pid_t>(panel.processId()), signalNumber);
    QVERIFY(panel.waitForFinished(20000));
    log += panel.readAllStandardError();
    QCOMPARE(panel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(panel.exitCode(), 0);
    QVERIFY2(log.contains("*** Quit application! ***"), log.constData());
    // When "SIGINT" is never logged, indexOf gives -1 and the check holds. Otherwise its first
    // mention must come before the quit line.
    QVERIFY(log.indexOf("SIGINT") < log.indexOf("*** Quit application! ***"));
}

QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"

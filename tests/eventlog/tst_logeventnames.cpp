/*
 * Checks the names that LogEvent::getTextFromId gives event and parameter identifiers. A scan of
 * the whole 16-bit range counts the named ones, data rows pin particular names, settings must
 * begin with their group's name, and unnamed or out-of-range identifiers fall back to their
 * number. OneTextTranslator answers one text in one context. It shows that names are looked up
 * through the installed Qt translators under the QObject context, and that the source text stays
 * when no translator answers.
 */
#include "log_event.h"

#include <limits>
#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

// Answers for one source text in one context, to see which lookup the names
// go through.
class OneTextTranslator : public QTranslator
{
public:
    // Keeps the context, source and translation it answers with.
    OneTextTranslator(const char *context, const QString &source, const QString &translation)
        : m_context(context)
        , m_source(source)
        , m_translation(translation)
    { }

    // Reports content even though it loads no file, so it is treated as a translator that holds
    // texts.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Only an exact match of both the context and the UTF-8 source gives the translation.
        // Anything else returns an empty string, which leaves the caller with its source text.
        if (m_context == context && m_source == QString::fromUtf8(sourceText))
            return m_translation;
        return QString();
    }

private:
    QByteArray m_context;
    QString m_source;
    QString m_translation;
};

// An identifier counts as named when its text differs from its number, the fallback for unnamed
// ones.
bool isNamed(int id)
{
    return LogEvent::getTextFromId(id) != QString::number(id);
}

} // namespace

class TstLogEventNames : public QObject
{
    Q_OBJECT

private slots:
    void namedIdentifiers();
    void knownNames_data();
    void knownNames();
    void unnamedGiveNumber_data();
    void unnamedGiveNumber();
    void groupSettingsCarryGroupName_data();
    void groupSettingsCarryGroupName();
    void namesAreTranslated();
};

void TstLogEventNames::namedIdentifiers()
{
    int count = 0;
    int lowest = -1;
    int highest = -1;
    // Scans every 16-bit value. Each name must be non-blank, have no outer spaces and contain no
    // ': ', the separator that messages put between a name and its values.
    for (int id = 0; id <= 65535; ++id) {
        if (!isNamed(id))
            continue;
        ++count;
        if (lowest < 0)
            lowest = id;
        highest = id;
        const QString text = LogEvent::getTextFromId(id);
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QString::number(id)));
        QVERIFY2(text == text.trimmed(), qPrintable(QString::number(id)));
        QVERIFY2(!text.contains(QLatin1String(": ")), qPrintable(text));
    }
    // Any name added or lost changes these totals.
    QCOMPARE(count, 1259);
    QCOMPARE(lowest, 15);
    QCOMPARE(highest, 20049);
}

void TstLogEventNames::knownNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");

    // Action parameters of protections and running modes: the group's name
    QTest::newRow("overvoltage") << 43 << QStringLiteral("Повышенное напряжение");
    QTest::newRow("motor current limit") << 148 << QStringLiteral("Предел тока двигателя");
    QTest::newRow("door") << 402 << QStringLiteral("Блокировка двери");
    QTest::newRow("parameter maintenance") << 474 << QStringLiteral("Поддержание параметра");
    QTest::newRow("voltage optimisation") << 494 << QStringLiteral("Оптимизация напряжения");
    // Other settings of a group: group name, blank, setting name
    QTest::newRow("overvoltage restart delay") << 47 << QStringLiteral("Повышенное напряжение Задержка АПВ");
    QTest::newRow("undervoltage trip set-point")
        << 65 << QStringLiteral("Пониженное напряжение Уставка останова");
    QTest::newRow("input current unbalance time") << 91 << QStringLiteral("Дисбаланс входных токов Время");
    QTest::newRow("digital input 18 restart delay") << 1904 << QStringLiteral("Цифр. вх. 18 Задержка АПВ");
    // Short forms
    QTest::newRow("operating mode") << 15 << QStringLiteral("Реж.раб.");
    QTest::newRow("analog input 2 restart reset") << 289 << QStringLiteral("Ан. вх. 2 Сброс АПВ");
    QTest::newRow("frequency alternation time F1") << 457 << QStringLiteral("Черед. частот Время F1");
    // Plain parameter names
    QTest::newRow("cable length") << 35 << QStringLiteral("Длина кабеля");
    QTest::newRow("head") << 41 << QStringLiteral("Напор");
    QTest::newRow("date and time") << 562 << QStringLiteral("Дата и время");
    QTest::newRow("minimum flow") << 918 << QStringLiteral("Минимальный расход");
    QTest::newRow("sensor link counters reset")
        << 912 << QStringLiteral("Сброс счётчиков качества связи с ТМС");
    QTest::newRow("telemetry debug") << 1393 << QStringLiteral("Отладка телемеханики");
}

void TstLogEventNames::knownNames()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QCOMPARE(LogEvent::getTextFromId(id), text);
}

void TstLogEventNames::unnamedGiveNumber_data()
{
    QTest::addColumn<int>("id");

    // These rows cover holes inside the named range (14, 16 and 44) and values outside it,
    // including ones no 16-bit identifier can take, such as 65536 and negatives.
    QTest::newRow("below the first") << 14;
    QTest::newRow("zero") << 0;
    QTest::newRow("gap between names") << 16;
    QTest::newRow("read-only flag") << 44;
    QTest::newRow("above the last") << 20050;
    QTest::newRow("largest identifier") << 65535;
    QTest::newRow("beyond 16 bits") << 65536;
    QTest::newRow("negative") << -1;
    QTest::newRow("most negative") << std::numeric_limits<int>::min();
}

void TstLogEventNames::unnamedGiveNumber()
{
    QFETCH(int, id);
    QCOMPARE(LogEvent::getTextFromId(id), QString::number(id));
}

void TstLogEventNames::groupSettingsCarryGroupName_data()
{
    QTest::addColumn<int>("actionId");
    QTest::addColumn<QList<int>>("settingIds");

    // Each row pairs a group's action identifier with settings of that group.
    QTest::newRow("overvoltage") << 43 << QList<int> { 45, 46, 47, 48, 49, 50, 602, 1484 };
    QTest::newRow("pump intake pressure")
        << 208 << QList<int> { 210, 211, 212, 213, 214, 215, 216, 616, 1493, 2083 };
    QTest::newRow("digital input 18")
        << 1900 << QList<int> { 1896, 1897, 1898, 1899, 1902, 1903, 1904, 1905, 1906, 1917 };
    QTest::newRow("gas pumping") << 499 << QList<int> { 500, 501, 502, 1113, 1114, 1115, 1121 };
}

void TstLogEventNames::groupSettingsCarryGroupName()
{
    QFETCH(int, actionId);
    QFETCH(QList<int>, settingIds);

    const QString group = LogEvent::getTextFromId(actionId);
    QVERIFY(isNamed(actionId));
    for (int id : settingIds) {
        const QString text = LogEvent::getTextFromId(id);
        // The text must be the group's name, one blank, then at least one more character.
        QVERIFY2(text.startsWith(group + QLatin1Char(' ')) && text.size() > group.size() + 1,
                 qPrintable(QStringLiteral("%1: %2").arg(id).arg(text)));
    }
}

void TstLogEventNames::namesAreTranslated()
{
    OneTextTranslator translator("QObject", QStringLiteral("Повышенное напряжение Задержка АПВ"),
                                 QStringLiteral("Overvoltage Restart delay"));
    // Installing adds it to QCoreApplication's translators, which getTextFromId consults under the
    // QObject context.
    QVERIFY(QCoreApplication::installTranslator(&translator));

    QCOMPARE(LogEvent::getTextFromId(47), QStringLiteral("Overvoltage Restart delay"));
    // No translation: the source text stays
    QCOMPARE(LogEvent::getTextFromId(41), QStringLiteral("Напор"));
    // The number of an unnamed identifier is never looked up
    QCOMPARE(LogEvent::getTextFromId(20050), QStringLiteral("20050"));

    QCoreApplication::removeTranslator(&translator);
    // Once the translator is removed, identifier 47 shows its source text again.
    QCOMPARE(LogEvent::getTextFromId(47), QStringLiteral("Повышенное напряжение Задержка АПВ"));
}

QTEST_GUILESS_MAIN(TstLogEventNames)
#include "tst_logeventnames.moc"

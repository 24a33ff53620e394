/*
 * Builds event records by hand and feeds them to a LogEvent made over a StoreFixture's parameters.
 * The tests check what the cache keeps, which reads a full reread asks for, and the text and time
 * each record decodes to. init makes the fixture, hands its parameters to Common, then builds the
 * log. cleanup tears them down in reverse, so neither the log nor Common outlives the parameters.
 * The record helper lays out the byte form, f turns floats into value words, and message returns
 * only the decoded text.
 */
#include "common.h"
#include "eventitem.h"
#include "language.h"
#include "log_event.h"
#include "storefixture.h"

#include <QLabel>
#include <QtTest>

// The event cache and the decoding of hand-made records against the shipped
// parameter definitions.
class TstLogEvent : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cacheKeepsFirstCopyAndHighestNumbers();
    void emptyAndShortRecordsAreDropped();
    void fullRereadAsksForEverySlot();
    void decoding_data();
    void decoding();
    void underloadSetPointInEveryLanguage_data();
    void underloadSetPointInEveryLanguage();
    void tripValuesFollowTheOperatorsUnit();
    void sensorTagsForTheCompany();
    void eventItemShowsFocus();

private:
    // Lays out one record of EventRecord::size bytes, zero elsewhere: the number at offset 0, the
    // time at 4 and the two values at 12 and 16, each little-endian. The class code sits at byte 8
    // and the 16-bit identifier at bytes 10 and 11, low byte first. The default time is the one
    // the decoding rows expect as their time text.
    static QByteArray record(quint32 number, quint8 code, quint16 id, quint32 value1 = 0, quint32 value2 = 0,
                             quint32 time = 1773326096);
    // Converts a float through unTypeData to the 32-bit word that a value field holds, so decoded
    // set-points read back as that float.
    static quint32 f(float value) { return unTypeData::fromFloat(value).toU32(); }
    // Decodes through getTextEvent and keeps only the text, dropping the time string.
    QString message(const QByteArray &bytes) const;

    std::unique_ptr<StoreFixture> m_store;
    // Built for each test on the fixture's parameters; cleanup resets it before the fixture that
    // owns them.
    std::unique_ptr<LogEvent> m_log;
};

void TstLogEvent::init()
{
    m_store = std::make_unique<StoreFixture>();
    // Common gets the parameters before the log is built, and cleanup clears them again before the
    // fixture goes.
    Common::setParameters(m_store->params.get());
    m_log = std::make_unique<LogEvent>(m_store->params.get());
}

void TstLogEvent::cleanup()
{
    m_log.reset();
    Common::setParameters(nullptr);
    m_store.reset();
}

QByteArray TstLogEvent::record(quint32 number, quint8 code, quint16 id, quint32 value1, quint32 value2,
                               quint32 time)
{
    QByteArray bytes(EventRecord::size, '\0');
    // Writes the low byte first: a value of 258 gives the bytes 2, 1, 0, 0.
    auto put32 = [&bytes](int offset, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = char(value >> (8 * i));
    };
    put32(0, number);
    put32(4, time);
    bytes[8] = char(code);
    // Byte 9 stays zero.
    bytes[10] = char(id & 0xFF);
    bytes[11] = char(id >> 8);
    put32(12, value1);
    put32(16, value2);
    return bytes;
}

QString TstLogEvent::message(const QByteArray &bytes) const
{
    QString text, dateTime;
    m_log->getTextEvent(&bytes, text, dateTime);
    return text;
}

void TstLogEvent::cacheKeepsFirstCopyAndHighestNumbers()
{
    QSignalSpy accepted(m_log.get(), &LogEvent::signalNewEvent);
    m_log->slotNewEvent(record(7, 1, 1));
    // A second copy of number 7 with another code is ignored: the spy counts one acceptance, and
    // byte 8 of the cached copy still holds code 1.
    m_log->slotNewEvent(record(7, 2, 2));
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(quint8(m_log->events().value(7).at(8)), quint8(1));

    // Numbers 1000..1512 with times running backwards: the smallest number
    // goes, not the oldest time.
    for (quint32 number = 1000; number <= 1512; ++number)
        m_log->slotNewEvent(record(number, 50, 25002, 0, 0, 2000000000 - number));
    // The 513 new numbers plus number 7 make 514 arrivals. With the size at cacheSize and keys
    // running from 1001 to 1512, the cache holds 512, and both 7 and 1000 went even though 1512
    // carries the oldest time.
    QCOMPARE(m_log->events().size(), LogEvent::cacheSize);
    QVERIFY(!m_log->events().contains(7));
    QCOMPARE(m_log->events().firstKey(), 1001u);
    QCOMPARE(m_log->events().lastKey(), 1512u);
}

void TstLogEvent::emptyAndShortRecordsAreDropped()
{
    QSignalSpy accepted(m_log.get(), &LogEvent::signalNewEvent);
    // Class codes 0, 111 and 255 are rejected outright, as are a record cut to 20 bytes and an
    // empty array, so signalNewEvent never fires.
    for (quint8 code : { 0, 111, 255 })
        m_log->slotNewEvent(record(1, code, 1));
    m_log->slotNewEvent(record(2, 1, 1).left(20));
    m_log->slotNewEvent(QByteArray());
    QCOMPARE(accepted.count(), 0);

    QString text = "unchanged", dateTime = "unchanged";
    const QByteArray empty = record(3, 0, 918);
    // getTextEvent returns identifier 0 for a class-0 record and for a 10-byte one, and in both
    // cases leaves the output strings as they were.
    QCOMPARE(m_log->getTextEvent(&empty, text, dateTime), quint16(0));
    const QByteArray shortRecord = record(3, 5, 918).left(10);
    QCOMPARE(m_log->getTextEvent(&shortRecord, text, dateTime), quint16(0));
    QCOMPARE(text, QStringLiteral("unchanged"));
    QCOMPARE(dateTime, QStringLiteral("unchanged"));
}

void TstLogEvent::fullRereadAsksForEverySlot()
{
    // A cached record shows that the reread empties the cache first.
    m_log->slotNewEvent(record(9, 1, 1));
    QSignalSpy reads(m_log.get(), &LogEvent::signalEventRead);
    m_log->syncAllEvent();
    QVERIFY(m_log->events().isEmpty());
    // The checked points fit 195 reads per 4096-byte block, 21 apart. Index 194 is the last of
    // block 0, at 194 * 21 = 4074; index 195 opens block 1 at 4096; and index 974 = 4 * 195 + 194
    // lands at 4 * 4096 + 4074.
    QCOMPARE(reads.count(), 975);
    QCOMPARE(reads.at(0).at(0).toUInt(), 0u);
    QCOMPARE(reads.at(194).at(0).toUInt(), 4074u);
    QCOMPARE(reads.at(195).at(0).toUInt(), 4096u);
    QCOMPARE(reads.at(974).at(0).toUInt(), 4u * 4096 + 194 * 21);
}

void TstLogEvent::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    // Class 13 rows read as this prefix, then the parameter's name, then ': ', then the old and
    // new values.
    const QString changed = QObject::tr("ИзмПарам") + ". ";
    QTest::newRow("language change in words")
        << record(1, 13, 570, f(0), f(1)) << changed + LogEvent::getTextFromId(570) + ": Русский -> English";
    // Enumerated settings in the words of their combo boxes, both ways.
    QTest::newRow("operating mode to automatic")
        << record(1, 13, 15, f(0), f(1)) << "ИзмПарам. Реж.раб.: Ручной -> Автоматический";
    QTest::newRow("operating mode back to manual")
        << record(1, 13, 15, f(2), f(0)) << "ИзмПарам. Реж.раб.: По программе -> Ручной";
    QTest::newRow("password protection on")
        << record(1, 13, 571, f(0), f(1)) << "ИзмПарам. Парольная защита: Откл -> Вкл";
    QTest::newRow("password protection off")
        << record(1, 13, 571, f(1), f(0)) << "ИзмПарам. Парольная защита: Вкл -> Откл";
    // 7 matches no entry in parameter 15's list, so the new value prints as its number.
    QTest::newRow("value outside the list as its number")
        << record(1, 13, 15, f(1), f(7)) << "ИзмПарам. Реж.раб.: Автоматический -> 7";
    QTest::newRow("restart permission of digital input 13")
        << record(1, 13, 1807, f(0), f(1)) << "ИзмПарам. Цифр. вх. 13 Разрешение АПВ: Откл -> Вкл";
    QTest::newRow("start mode") << record(1, 13, 673, f(0), f(2))
                                << "ИзмПарам. Толчковый пуск: Откл -> Постоянно";
    // The words are those of the parameter's value list, the one its screen
    // offers.
    QTest::newRow("motor temperature sensor")
        << record(1, 13, 1215, f(0), f(1))
        << changed + LogEvent::getTextFromId(1215) + ": ТМС -> Аналоговый вход";
    QTest::newRow("negative value of a list")
        << record(1, 13, 1033, f(-1), f(1)) << changed + LogEvent::getTextFromId(1033) + ": Минус -> Плюс";
    // Value 2 is not among the words this parameter's screen offers, so it shows as 2, while the
    // old value 3 is named.
    QTest::newRow("protection mode its screen does not offer")
        << record(1, 13, 103, f(3), f(2)) << changed + LogEvent::getTextFromId(103) + ": Вкл -> 2";
    // Values of a parameter with a unit get one decimal and the unit. The unknown parameter 9999
    // shows bare numbers, 1 and 2.5, with no unit.
    QTest::newRow("set-point change with unit")
        << record(1, 13, 50, f(110), f(115.5f))
        << changed + LogEvent::getTextFromId(50) + ": 110.0 -> 115.5 %";
    QTest::newRow("set-point change of an unknown parameter")
        << record(1, 13, 9999, f(1), f(2.5f)) << changed + LogEvent::getTextFromId(9999) + ": 1 -> 2.5";
    QTest::newRow("packed address") << record(1, 107, 867, f(192168.0f), f(1010.0f))
                                    << changed + LogEvent::getTextFromId(867) + " 192.168.1.10";
    QTest::newRow("packed text skips zero bytes")
        << record(1, 107, 2126, 0x41420000u, 0) << changed + LogEvent::getTextFromId(2126) + " AB";
    QTest::newRow("packed serial") << record(1, 107, 885, 7, 1234)
                                   << changed + LogEvent::getTextFromId(885) + " 07000001234";
    QTest::newRow("start prohibited by identifier")
        << record(1, 77, 25046) << "Пуск запрещён: Давление на приёме насоса";
    QTest::newRow("restart by identifier") << record(1, 3, 25007) << "АПВ по защите: Повышенное напряжение";
    QTest::newRow("blocking") << record(1, 3, 23233) << "Блокировка: Цифровой вход 8";
    // Class 3 trips append values by their kind. Digital input value 1 selects the opening
    // wording, analog values keep one decimal (3.54 shows as 3.5), and the start count 6.7 shows
    // as 6, cut rather than rounded.
    QTest::newRow("digital input trip")
        << record(1, 3, 25080, f(1)) << "Сработала защита: Цифровой вход 1 Размыкание";
    QTest::newRow("digital input signal") << record(1, 3, 25077) << "Сигнал на  Цифровой вход 2";
    QTest::newRow("analog minimum") << record(1, 3, 25100, f(3.54f), f(4))
                                    << "Сработала защита: По мин.сигналу аналогового входа 2 3.5 < 4.0";
    QTest::newRow("starts counted") << record(1, 3, 25119, f(6.7f), f(5))
                                    << "Сработала защита: Превышение числа пусков 6 > 5";
    // The profile number comes from the second value; the first stays zero.
    QTest::newRow("profile saved") << record(1, 3, 25198, 0, f(3)) << "Сохранение уставок в профиль 3";
    QTest::newRow("service event") << record(1, 50, 25002) << "Включение питания";
    QTest::newRow("connection state")
        << record(1, 33, 702, 0, f(1)) << LogEvent::getTextFromId(702) + " Восстановлена";
    QTest::newRow("start") << record(1, 1, 3) << "Пуск. " + Common::getTextReasonRun(3);
    QTest::newRow("stop") << record(1, 2, 3001) << "Стоп. ЧРП. Недогруз";
    QTest::newRow("drive alarm") << record(1, 104, 1007) << "Сработала защита: ЧРП. Токоограничение";
    // A drive alarm code without its own text falls back to its number after the drive prefix.
    QTest::newRow("drive alarm without text") << record(1, 104, 1004) << "Сработала защита: ЧРП. 1004";
    QTest::newRow("other class by name") << record(1, 5, 918) << "Минимальный расход";
    // An identifier with neither an event name nor a parameter name decodes to its number.
    QTest::newRow("unknown identifier") << record(1, 5, 30000) << "30000";
}

void TstLogEvent::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    QString text, dateTime;
    EventRecord parsed;
    // The expected return value is the identifier EventRecord::parse reads from the same bytes, so
    // the test checks that the two agree.
    QVERIFY(EventRecord::parse(bytes, parsed));
    QCOMPARE(m_log->getTextEvent(&bytes, text, dateTime), parsed.id);
    QCOMPARE(text, expected);
    // Every row uses the default time of record, so each gives the same time text.
    QCOMPARE(dateTime, QStringLiteral("2026-03-12 14:34:56"));
}

void TstLogEvent::underloadSetPointInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("jogError");

    // A set-point change names the setting by the log's own name; an event
    // that names a parameter by its number uses the parameter's name.
    QTest::newRow("ru") << "ru"
                        << "ИзмПарам. Недогруз двигателя Уставка останова: 30 -> 35 %"
                        << "Толчковый. Ошибка задания параметра: Недогруз: уставка 35 %";
    QTest::newRow("en") << "en"
                        << "Chg.Param. Motor underload Trip set-point: 30 -> 35 %"
                        << "Jogging. Parameter setting error: Underload: set-point 35 %";
    QTest::newRow("es") << "es"
                        << "Camb.Param. Subcarga del motor Consigna de disparo: 30 -> 35 %"
                        << "Arranque por impulsos. Error de parámetro: Subcarga: consigna 35 %";
}

void TstLogEvent::underloadSetPointInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, change);
    QFETCH(QString, jogError);
    // The Language is built from the row's code before the messages are decoded, so both texts
    // come out in that language.
    const Language texts(language);
    QCOMPARE(message(record(1, 13, 140, f(30), f(35))), change);
    // Value 1 holds parameter number 140, whose name appears before the set-point 35.
    QCOMPARE(message(record(1, 3, 25158, f(140), f(35))), jogError);
}

void TstLogEvent::tripValuesFollowTheOperatorsUnit()
{
    // Intake pressure trips are formatted by parameter 215 (MPa, two decimals).
    const QByteArray trip = record(1, 3, 25044, f(2.5f), f(3));
    QCOMPARE(message(trip), QStringLiteral("Сработала защита: Давление на приёме насоса 2.50 < 3.00 МПа"));
    // Reporting 3 for parameter 585 switches the unit to bar, and the same 2.5 and 3 show ten
    // times larger, as 25.00 and 30.00.
    m_store->report(585, 3.0f); // bar
    QCOMPARE(message(trip), QStringLiteral("Сработала защита: Давление на приёме насоса 25.00 < 30.00 бар"));
}

void TstLogEvent::sensorTagsForTheCompany()
{
    const QByteArray failure = record(1, 3, 25169);
    QCOMPARE(message(failure), QStringLiteral("Отказ датчика давления на приёме насоса"));
    // Once parameter 1330 reads 1, the sensor failure text gains the tag P1.
    m_store->report(1330, 1.0f);
    QCOMPARE(message(failure), QStringLiteral("Отказ датчика давления на приёме насоса P1"));
}

void TstLogEvent::eventItemShowsFocus()
{
    QWidget list;
    auto *first = new EventItem("2026-03-12 14:34:56", "Включение питания", &list);
    auto *second = new EventItem("2026-03-12 14:35:00", "Стоп", &list);
    second->move(0, 40);
    list.show();
    // Focus changes need an exposed window.
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    auto *time = first->findChild<QLabel *>("eventItemTimeLabel_");
    auto *text = first->findChild<QLabel *>("eventItemMsgLabel_");
    QVERIFY(time && text);
    QVERIFY(text->wordWrap());
    // A wrapped message still keeps the row at least minimumRowHeight tall.
    QVERIFY(first->minimumHeight() >= EventItem::minimumRowHeight);
    first->setFocus();
    // QTRY waits for the focus change to be handled; state 1 marks the focused item's labels.
    QTRY_COMPARE(time->property("state").toInt(), 1);
    QCOMPARE(text->property("state").toInt(), 1);
    second->setFocus();
    // Moving focus to the second item drops the first item's labels back to 0 and raises the
    // second item's state to 1.
    QTRY_COMPARE(text->property("state").toInt(), 0);
    QCOMPARE(second->state(), 1);
}

QTEST_MAIN(TstLogEvent)
#include "tst_logevent.moc"

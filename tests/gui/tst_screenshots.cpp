#include "baseform.h"
#include "guicontext.h"
#include "headerwidget.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "screenshot.h"
#include "stackedform.h"
#include "storefixture.h"

#include <QFile>
#include <QFontDatabase>
#include <QTranslator>
#include <QtTest>

// Renders the main window with the main menu and a submenu in the three
// languages, with the panel's style sheet and font, into PNG files for
// review (ZCU_SCREENSHOT_DIR, else "screenshots" in the build folder).
class TstScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menusInEveryLanguage_data();
    void menusInEveryLanguage();

private:
    StoreFixture m_store;
};

void TstScreenshots::initTestCase()
{
    QFontDatabase::addApplicationFont(QStringLiteral(ZCU_FONTS_DIR "/OpenSansCondensed-Bold.ttf"));
    QFile sheet(QStringLiteral(":/styles/main"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()).arg(20).arg(16).arg(24));

    GuiContext::setParameters(m_store.params.get());
    GuiContext::mainMenu = [] { return new MainMenu; };
    // A running station on a named well, at a known time.
    for (const auto &value :
         { qMakePair(515, 12.0f), qMakePair(516, 304.0f), qMakePair(517, 2051.0f), qMakePair(685, 1.0f),
           qMakePair(702, 1.0f), qMakePair(39, 1.0f), qMakePair(703, 0.0f) })
        m_store.report(quint16(value.first), value.second);
    m_store.reportWord(562, 1796212800); // 2026-12-02 12:00:00
}

void TstScreenshots::menusInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menuTitle");
    QTest::addColumn<QString>("protectionsTitle");
    QTest::newRow("ru") << "ru" << QStringLiteral("МЕНЮ") << QStringLiteral("ЗАЩИТЫ");
    QTest::newRow("en") << "en"
                        << "MENU"
                        << "PROTECTIONS";
    QTest::newRow("es") << "es" << QStringLiteral("MENÚ") << "PROTECCIONES";
}

void TstScreenshots::menusInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, menuTitle);
    QFETCH(QString, protectionsTitle);

    QTranslator translator;
    if (language != QLatin1String("ru")) {
        QVERIFY(translator.load(QStringLiteral(":/lang/lang/%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    MainWindow window;
    window.show();
    window.createMainMenu();
    QTRY_COMPARE(window.headerWidget()->title(), menuTitle);
    QTRY_VERIFY(window.stackedForm()->currentForm()->rowWidget(0)->hasFocus());
    QVERIFY(!saveScreenshot(&window, "mainmenu_" + language).isEmpty());

    // Down twice and Enter: the protections menu.
    BaseForm *menu = window.stackedForm()->currentForm();
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QTRY_VERIFY(menu->rowWidget(2)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(window.headerWidget()->title(), protectionsTitle);
    QTRY_VERIFY(window.stackedForm()->currentForm()->rowWidget(0)->hasFocus());
    QVERIFY(!saveScreenshot(&window, "protectionsmenu_" + language).isEmpty());
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TstScreenshots)
#include "tst_screenshots.moc"

#include "accessdialog.h"
#include "baseeditwidget.h"
#include "baseform.h"
#include "baseparamwidget.h"
#include "headerwidget.h"
#include "lineedit.h"
#include "mainapplication.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "panelkeys.h"
#include "panelwithcore.h"
#include "parameterdef.h"
#include "parameters.h"
#include "pushbutton.h"
#include "stackedform.h"

#include <QLabel>
#include <QtTest>

namespace {

// Motor overload: its mode, its trip set-point and their factory values.
constexpr quint16 overloadMode = 118;
constexpr quint16 overloadSetPoint = 125;
constexpr float factorySetPoint = 115.0f;

QImage iconOf(const PushButton *button)
{
    const auto *icon = button->findChild<QLabel *>(QStringLiteral("iconButton_"));
    return icon ? icon->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

} // namespace

using namespace PanelKeys;

// The panel in this process against the simulated controller, driven from
// the keypad: a protection set-point changed through the password dialog
// and reset to the factory value, and a menu's status icon following the
// protection's mode.
class TstProtectionsWithCore : public QObject
{
    Q_OBJECT
public:
    explicit TstProtectionsWithCore(CoreSimProcess *core)
        : m_core(core)
    { }

private slots:
    void initTestCase();
    void overloadSetPointChangedAndResetFromTheKeys();
    void menuIconFollowsTheMode();
    void analogInputReadsInItsQuantitysUnit();

private:
    static void type(const QString &digits)
    {
        for (const QChar c : digits)
            press(Qt::Key_0 + c.digitValue(), QString(c));
    }
    // Answers the dialogs the next key brings up: the password of the level
    // asked for, and Yes to a question.
    void answerDialogs();

    CoreSimProcess *m_core;
    bool m_passwordAsked = false;
    bool m_questionAsked = false;
};

void TstProtectionsWithCore::initTestCase()
{
    QVERIFY(m_core->start());
    QVERIFY(startAtMainMenu());
    // Password protection on, no access level.
    QVERIFY(m_core->ok(QStringLiteral("set 571 1")));
    QVERIFY(m_core->ok(QStringLiteral("set 572 0")));
    QTRY_COMPARE(app()->parameters()->get(571), 1.0f);
}

void TstProtectionsWithCore::answerDialogs()
{
    QTimer::singleShot(0, this, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *access = qobject_cast<AccessDialog *>(modal)) {
            m_passwordAsked = true;
            const int level = app()->parameters()->getParameter(overloadSetPoint)->access;
            QTest::keyClicks(access->passEdit(), QString(4, QChar('0' + level)));
            QTest::keyClick(access->passEdit(), Qt::Key_F4);
        } else if (auto *question = qobject_cast<MessageDialog *>(modal)) {
            m_questionAsked = true;
            question->accept();
        } else {
            return;
        }
        answerDialogs();
    });
}

void TstProtectionsWithCore::overloadSetPointChangedAndResetFromTheKeys()
{
    QTRY_COMPARE(m_core->value(overloadSetPoint), factorySetPoint);
    QVERIFY(openEntry(QStringLiteral("Защиты")));
    QVERIFY(openEntry(QStringLiteral("Защиты двигателя")));
    QVERIFY(openEntry(QStringLiteral("Перегруз (ЗП)")));

    BaseEditWidget *row = nullptr;
    int rowIndex = -1;
    for (int i = 0; i < current()->rowCount() && !row; ++i) {
        auto *edit = qobject_cast<BaseEditWidget *>(current()->rowWidget(i));
        if (edit && edit->paramId() == overloadSetPoint) {
            row = edit;
            rowIndex = i;
        }
    }
    QVERIFY(row);
    QVERIFY(focusRow(rowIndex));
    answerDialogs();
    press(Qt::Key_F4);
    QVERIFY(m_passwordAsked);
    QTRY_VERIFY(row->isEditing());
    // The offscreen platform does not hand the activation back to the
    // window when the dialog closes, as a window system does.
    QApplication::setActiveWindow(window());
    QTRY_COMPARE(QApplication::focusWidget(), row->lineEdit());
    type(QStringLiteral("120"));
    press(Qt::Key_F4);
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(overloadSetPoint), 120.0f, 5000);

    int resetRow = -1;
    QVERIFY(buttonWithText(QStringLiteral("Сбросить уставки по умолчанию"), &resetRow));
    QVERIFY(focusRow(resetRow));
    answerDialogs();
    press(Qt::Key_F4);
    QVERIFY(m_questionAsked);
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(overloadSetPoint), factorySetPoint, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(app()->parameters()->get(overloadSetPoint), factorySetPoint, 5000);
}

void TstProtectionsWithCore::menuIconFollowsTheMode()
{
    // The reset question left the window inactive (offscreen).
    QApplication::setActiveWindow(window());
    QTRY_VERIFY(QApplication::focusWidget());
    press(Qt::Key_F3);
    QTRY_COMPARE(window()->headerWidget()->title(), QStringLiteral("ЗАЩИТЫ ДВИГАТЕЛЯ"));
    int row = -1;
    PushButton *overload = buttonWithText(QStringLiteral("Перегруз (ЗП)"), &row);
    QVERIFY(overload);
    const QStringList icons { ":/images/off_protection", ":/images/block_protection",
                              ":/images/restart_protection", ":/images/on_protection" };
    for (int mode = 0; mode < icons.size(); ++mode) {
        QVERIFY(m_core->ok(QStringLiteral("set %1 %2").arg(overloadMode).arg(mode)));
        QTRY_COMPARE_WITH_TIMEOUT(iconOf(overload), QPixmap(icons.at(mode)).toImage(), 5000);
    }
}

// An input measuring pressure: the controller reports its value and
// set-point as pressures, and the screen shows them in the pressure unit
// chosen on it.
void TstProtectionsWithCore::analogInputReadsInItsQuantitysUnit()
{
    QVERIFY(m_core->ok(QStringLiteral("set 822 1")));
    QVERIFY(m_core->ok(QStringLiteral("set 838 1.5")));
    QVERIFY(m_core->ok(QStringLiteral("set 585 3")));
    QTRY_COMPARE_WITH_TIMEOUT(app()->parameters()->getPhysic(838), quint8(18), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(app()->parameters()->get(585), 3.0f, 5000);
    press(Qt::Key_F3);
    QTRY_COMPARE(window()->headerWidget()->title(), QStringLiteral("ЗАЩИТЫ"));
    QVERIFY(openEntry(QStringLiteral("Защиты по аналоговым входам")));
    QVERIFY(openEntry(QStringLiteral("Аналоговый вход 1")));

    const auto rowOf = [](quint16 id) -> QWidget * {
        for (int row = 0; row < current()->rowCount(); ++row)
            if (const auto *widget = qobject_cast<BaseParamWidget *>(current()->rowWidget(row)))
                if (widget->paramId() == id)
                    return current()->rowWidget(row);
        return nullptr;
    };
    const auto text = [&rowOf](quint16 id, const char *label) {
        const QWidget *row = rowOf(id);
        const QLabel *shown = row ? row->findChild<QLabel *>(QLatin1String(label)) : nullptr;
        return shown ? shown->text() : QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(text(838, "valueLabel_"), QStringLiteral("15.0"), 5000);
    QCOMPARE(text(838, "unitLabel_"), QStringLiteral("бар"));

    // Another unit chosen: the screen reads in it.
    QVERIFY(m_core->ok(QStringLiteral("set 585 0")));
    QTRY_COMPARE_WITH_TIMEOUT(text(838, "unitLabel_"), QStringLiteral("МПа"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(text(838, "valueLabel_"), QStringLiteral("1.5"), 5000);
}

int main(int argc, char *argv[])
{
    return execWithCore<TstProtectionsWithCore>(argc, argv);
}

#include "tst_protectionswithcore.moc"

/*
 * The block screen. createForm drops any access level that is set, shows the stop reason and block
 * time in a label, and adds the one button. The label is redrawn when either of those two
 * parameters updates. The button asks for the password of parameter 774; once access is granted,
 * the reset is written and the main window returns to the main parameters. Showing the screen
 * marks the header as blocked and focuses the button.
 */
#include "blockform.h"

#include "common.h"
#include "guicontext.h"
#include "mainwindow.h"
#include "parameters.h"
#include "pushbutton.h"

#include <QDateTime>
#include <QLabel>

namespace {
constexpr quint16 paramAccessLevel = 572;
constexpr quint16 paramBlockTime = 534;
constexpr quint16 paramStopReason = 535;
constexpr quint16 paramBlockReset = 774;
constexpr int buttonHeight = 37;
} // namespace

BlockForm::BlockForm(QWidget *parent)
    : BaseForm(parent)
{
    setObjectName(QStringLiteral("BlockForm"));
    setTitle(QObject::tr("Блокировка"));
    setInfo(QString());
}

void BlockForm::createForm()
{
    Parameters *store = GuiContext::parameters();
    // Whoever was logged in must not lift the block without the password.
    if (store && store->get(paramAccessLevel) != 0.0f)
        store->set(paramAccessLevel, 0);
    widget()->setObjectName(QStringLiteral("BlockForm"));

    m_infoLabel = new QLabel;
    m_infoLabel->setObjectName(QStringLiteral("blockInfoLabel_"));
    m_infoLabel->setWordWrap(true);
    m_infoLabel->setAlignment(Qt::AlignCenter);
    addWidget(m_infoLabel);
    updateInfoLabel();

    // The row count is read before the button is added, so it is the button's row index, which
    // showEvent uses to focus it.
    m_buttonRow = rowCount();
    PushButton *button = addButton(QObject::tr("Снять блокировку"), [this] { resetBlockChecking(); });
    button->setMinimumHeight(buttonHeight);
    if (store)
        connect(store, &Parameters::signalParamUpdated, this, [this](quint16 id) { slotParamUpdated(id); });
}

void BlockForm::showEvent(QShowEvent *event)
{
    BaseForm::showEvent(event);
    setHeaderState(HeaderWidget::Blocked);
    setCurrentWidget(m_buttonRow);
}

QString BlockForm::infoText() const
{
    const Parameters *store = GuiContext::parameters();
    if (!store)
        return QString();
    // The block time counts seconds since the epoch and is shown in UTC: 86400 shows as 02.01.1970
    // 00:00:00.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(store->getU32(paramBlockTime), Qt::UTC);
    return QStringLiteral("%1\n%2").arg(Common::getTextReasonStop(int(store->get(paramStopReason))),
                                        time.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
}

void BlockForm::updateInfoLabel()
{
    if (m_infoLabel)
        m_infoLabel->setText(infoText());
}

void BlockForm::slotParamUpdated(quint16 id)
{
    if (id == paramBlockTime || id == paramStopReason)
        updateInfoLabel();
}

void BlockForm::resetBlockChecking()
{
    const QString prompt = QObject::tr("Введите пароль") + QObject::tr(" для снятия блокировки");
    // Access is checked at level 1 for the reset parameter. If it is not granted, nothing is
    // written and the block stays.
    if (GuiContext::hasAccess(this, paramBlockReset, 1, prompt))
        resetBlock();
}

void BlockForm::resetBlock()
{
    // The header returns to normal before the reset is written and the window changes screen.
    setHeaderState(HeaderWidget::Normal);
    if (Parameters *store = GuiContext::parameters())
        store->set(paramBlockReset, 1);
    if (MainWindow *window = MainWindow::instance()) {
        window->clearBlocked();
        window->showMainParamsForm();
    }
}

void BlockForm::returnBackForm()
{
    // Going back only changes the screen; the reset is written only by resetBlock.
    if (MainWindow *window = MainWindow::instance())
        window->showMainParamsForm();
}

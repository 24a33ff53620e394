#include "datetimeeditwidget.h"

#include "guicontext.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "parameters.h"
#include "progressbardialog.h"

#include <QDebug>

namespace {
constexpr quint16 paramLogDeletion = 595;
constexpr quint16 paramAccessLevel = 572;
constexpr quint16 paramOilCompany = 1330;
constexpr qint64 serviceLevel = 3;

// Set when a row goes while one of its dialogs runs: the dialogs process
// events, and a screen rebuilt meanwhile takes the row with it.
bool rowDestroyed = false;

// While the controller deletes its logs the main window stays on this
// screen instead of returning to the state screens.
void suspendIdleReturn(bool suspended)
{
    if (MainWindow *window = MainWindow::instance())
        window->setIdleReturnSuspended(suspended);
}
} // namespace

DateTimeEditWidget::DateTimeEditWidget(quint16 id, int row, QWidget *parent)
    : BaseEditWidget(id, row, parent)
{
    rowDestroyed = false;
    connect(this, &BaseEditWidget::signalEditingEnd, this, [] { suspendIdleReturn(false); });
}

DateTimeEditWidget::~DateTimeEditWidget()
{
    rowDestroyed = true;
}

void DateTimeEditWidget::slotEditingBegin()
{
    qDebug() << "Begin edit datetime param id:" << paramId();
    if (!parameter())
        return;
    rowDestroyed = false;
    if (!offerLogDeletion() || rowDestroyed)
        return;
    if (!beginAccess()) {
        suspendIdleReturn(false);
        return;
    }
    openEditor();
}

bool DateTimeEditWidget::offerLogDeletion()
{
    auto *question = new MessageDialog(
        QObject::tr("Перед изменением даты и времени\nРекомендуем удалить архивы\nУдалить архивы сейчас?"),
        MessageDialog::Question, this);
    Parameters *params = GuiContext::parameters();
    if (question->exec() == QDialog::Accepted) {
        suspendIdleReturn(true);
        auto *progress = new ProgressBarDialog(QObject::tr("Удаление архивов") + QLatin1Char(':'), this,
                                               paramLogDeletion);
        params->set(paramLogDeletion, 1);
        progress->showLoop();
        return true;
    }
    const qint64 level = params->getInteger(paramAccessLevel) & 0xFFFF;
    if (level < serviceLevel && params->get(paramOilCompany) != 4.0f) {
        suspendIdleReturn(false);
        return false;
    }
    return true;
}

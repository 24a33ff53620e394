#include "usbconnectdialog.h"

#include "guicontext.h"
#include "parameters.h"

#include <QDebug>

namespace {
// Commands to the controller core: copy the logs to the drive, update the
// software from it.
constexpr quint16 paramLogCopy = 594;
constexpr quint16 paramUpdate = 757;
} // namespace

UsbConnectDialog::UsbConnectDialog(QWidget *parent)
    : Dialog(parent)
{
    qDebug() << QStringLiteral("create: %1").arg(QLatin1String(staticMetaObject.className()));
    addMessageLabel(QObject::tr("Подключен USB накопитель"));
    addButton(QObject::tr("Копировать архив"), SLOT(copyLog()));
    addButton(QObject::tr("Обновить ПО"), SLOT(updateSoft()));
    addButton(QObject::tr("Отмена"), SLOT(reject()));
    startCloseDialogTimer();
}

UsbConnectDialog::~UsbConnectDialog()
{
    qDebug() << QStringLiteral("~%1").arg(QLatin1String(staticMetaObject.className()));
}

void UsbConnectDialog::copyLog()
{
    accept();
    if (Parameters *store = GuiContext::parameters())
        store->set(paramLogCopy, 1);
}

void UsbConnectDialog::updateSoft()
{
    accept();
    // The password dialog belongs to the window below, this one is closing.
    if (!GuiContext::hasAccess(parentWidget(), paramUpdate))
        return;
    if (Parameters *store = GuiContext::parameters())
        store->set(paramUpdate, 1);
}

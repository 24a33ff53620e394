#include "saveconfigurationform.h"

#include "common.h"
#include "configurationsform.h"
#include "guicontext.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "optionsmenu.h"

namespace {

const char *const saveSlots[ConfigurationsForm::profileCount]
    = { SLOT(saveConfig1()), SLOT(saveConfig2()), SLOT(saveConfig3()), SLOT(saveConfig4()),
        SLOT(saveConfig5()) };

} // namespace

SaveConfigurationForm::SaveConfigurationForm(QWidget *parent)
    : BaseForm(parent)
{
    setTitle(QObject::tr("Сохранение уставок в профиль", "screen title"));
    setObjectName(QStringLiteral("SaveConfigurationForm"));
}

void SaveConfigurationForm::createForm()
{
    for (int profile = 1; profile <= ConfigurationsForm::profileCount; ++profile)
        addButton(Common::getTextConfiguration(quint16(profile)), saveSlots[profile - 1]);
}

void SaveConfigurationForm::returnBackForm()
{
    MainWindow::instance()->addForm(OptionsMenu::createNextForm(),
                                    QLatin1String(ConfigurationsForm::staticMetaObject.className()));
}

void SaveConfigurationForm::showSaveDialog(int n)
{
    if (n < 1 || n > ConfigurationsForm::profileCount)
        return;
    if (GuiContext::hasAccess(this, ConfigurationsForm::paramSaveProfile)
        && MessageDialog::ask(this, QObject::tr("Сохранить уставки в профиль %1?").arg(n)))
        ConfigurationsForm::startCommand(this, ConfigurationsForm::paramSaveProfile, n,
                                         QObject::tr("Сохранение уставок в профиль %1...").arg(n));
}

#include "loadconfigurationform.h"

#include "common.h"
#include "configurationsform.h"
#include "guicontext.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "optionsmenu.h"
#include "parameters.h"

namespace {

const char *const loadSlots[ConfigurationsForm::profileCount]
    = { SLOT(loadConfig1()), SLOT(loadConfig2()), SLOT(loadConfig3()), SLOT(loadConfig4()),
        SLOT(loadConfig5()) };

} // namespace

LoadConfigurationForm::LoadConfigurationForm(QWidget *parent)
    : BaseForm(parent)
{
    setTitle(QObject::tr("Загрузка уставок из профиля", "screen title"));
    setObjectName(QStringLiteral("LoadConfigurationForm"));
    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this,
            &LoadConfigurationForm::slotParamUpdated);
    // A change met while the sibling was on show rebuilds first; the
    // rebuilt screen warns at its own showing.
    connect(this, &BaseForm::signalShowForm, this, &LoadConfigurationForm::followProfiles);
    connect(this, &BaseForm::signalShowForm, this, &LoadConfigurationForm::showWarning);
}

void LoadConfigurationForm::createForm()
{
    m_profiles = ConfigurationsForm::profileMask();
    for (int profile = 1; profile <= ConfigurationsForm::profileCount; ++profile)
        if (ConfigurationsForm::holdsProfile(m_profiles, profile))
            addButton(Common::getTextConfiguration(quint16(profile)), loadSlots[profile - 1]);
}

void LoadConfigurationForm::returnBackForm()
{
    MainWindow::instance()->addForm(OptionsMenu::createNextForm(),
                                    QLatin1String(ConfigurationsForm::staticMetaObject.className()));
}

void LoadConfigurationForm::showWarning()
{
    if (isStale() || ConfigurationsForm::profileMask() != 0)
        return;
    auto *message = new MessageDialog(QObject::tr("Профили для загрузки отсутствуют!\n"
                                                  "Необходимо сохранить хотя бы один профиль"),
                                      MessageDialog::Information, this);
    message->show();
}

void LoadConfigurationForm::showLoadDialog(int n)
{
    if (n < 1 || n > ConfigurationsForm::profileCount)
        return;
    if (GuiContext::hasAccess(this, ConfigurationsForm::paramLoadProfile)
        && !ConfigurationsForm::refuseWhileRunning(this,
                                                   QObject::tr("Для загрузки уставок остановите двигатель!"))
        && MessageDialog::ask(this, QObject::tr("Загрузить уставки из профиля %1?").arg(n)))
        ConfigurationsForm::startCommand(this, ConfigurationsForm::paramLoadProfile, n,
                                         QObject::tr("Загрузка уставок из профиля %1...").arg(n));
}

void LoadConfigurationForm::slotParamUpdated(quint16 id)
{
    if (id == ConfigurationsForm::paramProfiles)
        followProfiles();
}

bool LoadConfigurationForm::isStale() const
{
    return isCreated() && ConfigurationsForm::profileMask() != m_profiles;
}

void LoadConfigurationForm::followProfiles()
{
    if (isStale())
        MainWindow::instance()->rebuildShownForm(this, ConfigurationsForm::createNextForm);
}

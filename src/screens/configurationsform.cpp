#include "configurationsform.h"

#include "common.h"
#include "guicontext.h"
#include "loadconfigurationform.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "optionsmenu.h"
#include "parameters.h"
#include "progressbardialog.h"
#include "saveconfigurationform.h"

#include <QDebug>
#include <QFile>

namespace {

// The factory set of the active-configuration box.
constexpr int factoryConfiguration = 6;

} // namespace

ConfigurationsForm::ConfigurationsForm(QWidget *parent)
    : BaseForm(parent)
{
    setTitle(QObject::tr("Конфигурации"));
    setObjectName(QStringLiteral("ConfigurationsForm"));
    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this,
            &ConfigurationsForm::slotParamUpdated);
    // A change met while a sibling was on show.
    connect(this, &BaseForm::signalShowForm, this, &ConfigurationsForm::followProfiles);
}

QList<BaseForm *> ConfigurationsForm::createNextForm()
{
    return { new SaveConfigurationForm, new LoadConfigurationForm };
}

void ConfigurationsForm::setFormsList()
{
    BaseForm::setFormsList(createNextForm());
}

int ConfigurationsForm::profileMask()
{
    return int(GuiContext::integerValue(paramProfiles)) & ((1 << profileCount) - 1);
}

bool ConfigurationsForm::holdsProfile(int mask, int profile)
{
    return mask & (1 << (profile - 1));
}

PairList ConfigurationsForm::configurationList()
{
    PairList list;
    // The marker file of the unbranded panel names the main set after the
    // drive.
    list.append(0,
                QFile::exists(QStringLiteral("logo.no")) ? QObject::tr("Zididu")
                                                         : Common::getTextConfiguration(0));
    list.append(factoryConfiguration, Common::getTextConfiguration(factoryConfiguration));
    const int mask = profileMask();
    for (int profile = 1; profile <= profileCount; ++profile)
        if (holdsProfile(mask, profile))
            list.append(profile, Common::getTextConfiguration(quint16(profile)));
    return list;
}

void ConfigurationsForm::createForm()
{
    m_profiles = profileMask();
    addButton(QObject::tr("Сохранить конфигурацию на USB носитель"), SLOT(saveConfigUsb()));
    addButton(QObject::tr("Загрузить конфигурацию с USB носителя"), SLOT(loadConfigUsb()));
    addButton(QObject::tr("Сохранить уставки в профиль"));
    addButton(QObject::tr("Загрузить уставки из профиля"));
    addComboBox(paramActive, configurationList());
    addButton(QObject::tr("Сбросить все уставки по умолчанию"), SLOT(showResetDefaultDialog()));
}

void ConfigurationsForm::returnBackForm()
{
    MainWindow::instance()->addForm(MainMenu::createNextForm(),
                                    QLatin1String(OptionsMenu::staticMetaObject.className()));
}

void ConfigurationsForm::slotParamUpdated(quint16 id)
{
    if (id == paramProfiles)
        followProfiles();
}

void ConfigurationsForm::followProfiles()
{
    if (isCreated() && profileMask() != m_profiles)
        MainWindow::instance()->rebuildShownForm(this, OptionsMenu::createNextForm);
}

bool ConfigurationsForm::refuseWhileRunning(QWidget *form, const QString &text)
{
    if (!GuiContext::isMotorRunning())
        return false;
    auto *message = new MessageDialog(text, MessageDialog::Information, form);
    message->show();
    return true;
}

void ConfigurationsForm::startCommand(QWidget *form, quint16 id, int value, const QString &text)
{
    auto *dialog = new ProgressBarDialog(text, form, id, true);
    if (GuiContext::parameters()->set(id, value) != 0) {
        // The link will not send it: nothing to wait for.
        qWarning() << "Configuration command not sent:" << id << value;
        delete dialog;
        return;
    }
    dialog->show();
}

void ConfigurationsForm::showProgressBarDialog(quint16 id, QString text)
{
    startCommand(this, id, 1, text);
}

void ConfigurationsForm::saveConfigUsb()
{
    if (GuiContext::hasAccess(this, paramSaveUsb)
        && MessageDialog::ask(this, QObject::tr("Сохранить конфигурацию на USB накопитель?")))
        showProgressBarDialog(paramSaveUsb, QObject::tr("Сохранение конфигурации на USB накопитель..."));
}

void ConfigurationsForm::loadConfigUsb()
{
    if (GuiContext::hasAccess(this, paramLoadUsb)
        && !refuseWhileRunning(this, QObject::tr("Для загрузки конфигурации остановите двигатель!"))
        && MessageDialog::ask(this, QObject::tr("Загрузить конфигурацию с USB накопителя?")))
        showProgressBarDialog(paramLoadUsb, QObject::tr("Загрузка конфигурации с USB накопителя..."));
}

void ConfigurationsForm::showResetDefaultDialog()
{
    if (GuiContext::hasAccess(this, paramResetDefault)
        && MessageDialog::ask(this, QObject::tr("Сбросить значения всех уставок по умолчанию?")))
        GuiContext::parameters()->set(paramResetDefault, 1);
}

/*
 * Builds the configuration screen's rows: USB copies, entries for the profile screens, the
 * active-set box and the reset. The active-set box lists only the profiles whose bit is set in
 * parameter 1079. createForm stores the mask the screen was built with. followProfiles compares it
 * on every update of 1079 and every showing of the form, and asks for a rebuild when it differs.
 */
#include "configurationsform.h"

#include "common.h"
#include "guicontext.h"
#include "loadconfigurationform.h"
#include "parameters.h"
#include "saveconfigurationform.h"

#include <QFile>

namespace {

// The factory set of the active-configuration box.
constexpr int factoryConfiguration = 6;

} // namespace

ConfigurationsForm::ConfigurationsForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Конфигурации"));
    setObjectName(QStringLiteral("ConfigurationsForm"));
    // Updates of any other parameter are ignored here.
    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this, [this](quint16 id) {
        if (id == paramProfiles)
            followProfiles();
    });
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
    // Bits above profileCount are dropped: with 5 profiles the mask is 0x1F, so a raw value of
    // 0x23 gives 0x03, profiles 1 and 2.
    return int(GuiContext::integerValue(paramProfiles)) & ((1 << profileCount) - 1);
}

bool ConfigurationsForm::holdsProfile(int mask, int profile)
{
    // Profile 3 tests bit 2 (value 4); profile must be 1 or more.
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
    // The main set 0 and the factory set 6 come first, before any profile.
    list.append(factoryConfiguration, Common::getTextConfiguration(factoryConfiguration));
    const int mask = profileMask();
    for (int profile = 1; profile <= profileCount; ++profile)
        if (holdsProfile(mask, profile))
            list.append(profile, Common::getTextConfiguration(quint16(profile)));
    return list;
}

FormCommand ConfigurationsForm::saveUsbCommand()
{
    return FormCommand::write(paramSaveUsb)
        .ask(QT_TRANSLATE_NOOP("QObject", "Сохранить конфигурацию на USB накопитель?"))
        .withProgress(QT_TRANSLATE_NOOP("QObject", "Сохранение конфигурации на USB накопитель..."));
}

// Loading replaces the set-points the motor runs on: while it runs the
// operator is told so and nothing happens.
QList<FormRow> ConfigurationsForm::formRows() const
{
    const FormCommand loadUsb
        = FormCommand::write(paramLoadUsb)
              .whileStopped(QT_TRANSLATE_NOOP("QObject", "Для загрузки конфигурации остановите двигатель!"))
              .ask(QT_TRANSLATE_NOOP("QObject", "Загрузить конфигурацию с USB накопителя?"))
              .withProgress(QT_TRANSLATE_NOOP("QObject", "Загрузка конфигурации с USB накопителя..."));
    const FormCommand resetDefault
        = FormCommand::write(paramResetDefault)
              .ask(QT_TRANSLATE_NOOP("QObject", "Сбросить значения всех уставок по умолчанию?"));
    return {
        FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Сохранить конфигурацию на USB носитель"),
                               saveUsbCommand()),
        FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Загрузить конфигурацию с USB носителя"),
                               loadUsb),
        FormRow::opens(QT_TRANSLATE_NOOP("QObject", "Сохранить уставки в профиль")),
        FormRow::opens(QT_TRANSLATE_NOOP("QObject", "Загрузить уставки из профиля")),
        FormRow::combo(paramActive, configurationList),
        FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Сбросить все уставки по умолчанию"),
                               resetDefault),
    };
}

void ConfigurationsForm::createForm()
{
    // Stored before the rows are built, so followProfiles compares against the mask the combo box
    // was built from.
    m_profiles = profileMask();
    BaseRowsForm::createForm();
}

void ConfigurationsForm::followProfiles()
{
    // Before createForm there is nothing to rebuild; afterwards only a change of the masked bits
    // triggers a rebuild, so other changes of 1079 cost nothing.
    if (isCreated() && profileMask() != m_profiles)
        requestRebuild();
}

/*
 * Builds one load button for each profile in the controller's profile mask, as it stood when the
 * form was created. That mask is copied into m_profiles in createForm. Each update of the profiles
 * parameter, and each showing, compares the live mask with the copy and requests a rebuild when
 * they differ. showWarning stays silent while the form is stale and leaves the warning to the
 * rebuilt screen.
 */
#include "loadconfigurationform.h"

#include "common.h"
#include "configurationsform.h"
#include "guicontext.h"
#include "messagedialog.h"
#include "parameters.h"

LoadConfigurationForm::LoadConfigurationForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Загрузка уставок из профиля", "screen title"));
    setObjectName(QStringLiteral("LoadConfigurationForm"));
    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this, [this](quint16 id) {
        if (id == ConfigurationsForm::paramProfiles)
            followProfiles();
    });
    // A change met while the sibling was on show rebuilds first; the
    // rebuilt screen warns at its own showing.
    connect(this, &BaseForm::signalShowForm, this, &LoadConfigurationForm::followProfiles);
    connect(this, &BaseForm::signalShowForm, this, &LoadConfigurationForm::showWarning);
}

void LoadConfigurationForm::createForm()
{
    // The mask is taken before the base class builds the rows, because formRows reads m_profiles.
    m_profiles = ConfigurationsForm::profileMask();
    BaseRowsForm::createForm();
}

QList<FormRow> LoadConfigurationForm::formRows() const
{
    QList<FormRow> rows;
    // Profiles are numbered from 1. For a mask where holdsProfile is true for 1 and 3, two buttons
    // appear, in that order.
    for (int profile = 1; profile <= ConfigurationsForm::profileCount; ++profile) {
        if (!ConfigurationsForm::holdsProfile(m_profiles, profile))
            continue;
        // Writes the profile's number to the load parameter. The write is refused while the motor
        // runs, is confirmed by a question first and runs behind a progress dialog.
        const FormCommand load
            = FormCommand::write(ConfigurationsForm::paramLoadProfile, float(profile))
                  .whileStopped(QT_TRANSLATE_NOOP("QObject", "Для загрузки уставок остановите двигатель!"))
                  .ask(QT_TRANSLATE_NOOP("QObject", "Загрузить уставки из профиля %1?"))
                  .withProgress(QT_TRANSLATE_NOOP("QObject", "Загрузка уставок из профиля %1..."));
        rows.append(
            FormRow::commandButton(nullptr, load).labelled(Common::getTextConfiguration(quint16(profile))));
    }
    return rows;
}

void LoadConfigurationForm::showWarning()
{
    if (isStale() || ConfigurationsForm::profileMask() != 0)
        return;
    MessageDialog::inform(this,
                          QObject::tr("Профили для загрузки отсутствуют!\n"
                                      "Необходимо сохранить хотя бы один профиль"));
}

bool LoadConfigurationForm::isStale() const
{
    // False until the form has been created, so mask updates that come before the first build do
    // not request a rebuild.
    return isCreated() && ConfigurationsForm::profileMask() != m_profiles;
}

void LoadConfigurationForm::followProfiles()
{
    if (isStale())
        requestRebuild();
}

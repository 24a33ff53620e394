/*
 * Lists one command button per user profile. Each button saves the working set-points into its
 * profile.
 */
#include "saveconfigurationform.h"

#include "common.h"
#include "configurationsform.h"

SaveConfigurationForm::SaveConfigurationForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Сохранение уставок в профиль", "screen title"));
    setObjectName(QStringLiteral("SaveConfigurationForm"));
}

QList<FormRow> SaveConfigurationForm::formRows() const
{
    QList<FormRow> rows;
    // Profiles are numbered from 1 to ConfigurationsForm::profileCount. The profile's number is
    // written as a float to the save parameter, after a question and behind a progress message.
    for (int profile = 1; profile <= ConfigurationsForm::profileCount; ++profile) {
        const FormCommand save
            = FormCommand::write(ConfigurationsForm::paramSaveProfile, float(profile))
                  .ask(QT_TRANSLATE_NOOP("QObject", "Сохранить уставки в профиль %1?"))
                  .withProgress(QT_TRANSLATE_NOOP("QObject", "Сохранение уставок в профиль %1..."));
        // The button is given no text of its own. Its label is the profile's name taken from
        // Common.
        rows.append(
            FormRow::commandButton(nullptr, save).labelled(Common::getTextConfiguration(quint16(profile))));
    }
    return rows;
}

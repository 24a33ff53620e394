#pragma once

#include "baserowsform.h"

// Saves the working set-points into one of the five user profiles.
class SaveConfigurationForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit SaveConfigurationForm(QWidget *parent = nullptr);

    // One command per profile: access check, question, the profile's
    // number written to 1075 behind a progress dialog.
    QList<FormRow> formRows() const override;
};

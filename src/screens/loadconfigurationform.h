#pragma once

#include "baserowsform.h"

// Loads the set-points of a user profile that holds data; the buttons
// follow the controller's list of such profiles.
class LoadConfigurationForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit LoadConfigurationForm(QWidget *parent = nullptr);

    // One command per profile holding data: access check, refused while
    // the motor runs, question, the profile's number written to 1076
    // behind a progress dialog.
    QList<FormRow> formRows() const override;

public slots:
    void createForm() override;
    // Without a saved profile there is nothing to load: the operator is
    // told at each showing.
    void showWarning();

private:
    bool isStale() const;
    void followProfiles();

    // The buttons are those of this mask.
    int m_profiles = 0;
};

#pragma once

#include "baseform.h"

// Loads the set-points of a user profile that holds data; the buttons
// follow the controller's list of such profiles.
class LoadConfigurationForm : public BaseForm
{
    Q_OBJECT
public:
    explicit LoadConfigurationForm(QWidget *parent = nullptr);

    // Asks, then has the controller load profile n (1 to 5); refused while
    // the motor runs.
    void showLoadDialog(int n);

public slots:
    void createForm() override;
    void returnBackForm() override;
    void loadConfig1() { showLoadDialog(1); }
    void loadConfig2() { showLoadDialog(2); }
    void loadConfig3() { showLoadDialog(3); }
    void loadConfig4() { showLoadDialog(4); }
    void loadConfig5() { showLoadDialog(5); }
    // Without a saved profile there is nothing to load: the operator is
    // told at each showing.
    void showWarning();
    void slotParamUpdated(quint16 id);

private:
    bool isStale() const;
    void followProfiles();

    // The buttons are those of this mask.
    int m_profiles = 0;
};

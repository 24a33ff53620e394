#pragma once

#include "baseform.h"

// Saves the working set-points into one of the five user profiles.
class SaveConfigurationForm : public BaseForm
{
    Q_OBJECT
public:
    explicit SaveConfigurationForm(QWidget *parent = nullptr);

    // Asks, then has the controller save into profile n (1 to 5).
    void showSaveDialog(int n);

public slots:
    void createForm() override;
    void returnBackForm() override;
    void saveConfig1() { showSaveDialog(1); }
    void saveConfig2() { showSaveDialog(2); }
    void saveConfig3() { showSaveDialog(3); }
    void saveConfig4() { showSaveDialog(4); }
    void saveConfig5() { showSaveDialog(5); }
};

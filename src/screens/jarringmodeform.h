#pragma once

#include "basemodeform.h"

// Jarring: the drive swings between F1 and F2 to shake the pump free.
class JarringModeForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit JarringModeForm(QWidget *parent = nullptr);

    // Parameter 873: what the controller core is doing in the mode.
    static constexpr quint16 paramJarringState = 873;

protected:
    QList<FormRow> settingRows() const override;
};

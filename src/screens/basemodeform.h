#pragma once

#include "baserowsform.h"

// A start mode of the drive or a technological mode of the installation:
// the mode's combo box, then the mode's settings. The controller core runs
// the mode; the screen only sets it up.
class BaseModeForm : public BaseRowsForm
{
    Q_OBJECT
public:
    // Where the screen is reached from: start modes from RunningModeMenu,
    // technological modes from ModesMenu.
    enum Family
    {
        StartMode,
        TechnologMode,
    };

    // Parameters the screens' conditions and warnings read.
    static constexpr quint16 paramAccessLevel = 572;
    static constexpr quint16 paramDriveType = 685;
    static constexpr quint16 paramMotorType = 782;
    static constexpr quint16 paramOilCompany = 1330;
    static constexpr quint16 paramControlMethod = 10006;

    quint16 modeId() const { return m_modeId; }
    // Switched on once or permanently.
    static bool isModeOn(quint16 modeId);
    // Companies 2 and 4 (paramOilCompany), the company group with special
    // algorithms of its own.
    static bool isRevozarGroupCompany(qint64 company);

public slots:
    // Tells the operator, each time the screen is shown, what keeps the
    // mode from being switched on.
    virtual void showWarning();

protected:
    // A start mode warns when shown; a technological one only after
    // warnWhenShown().
    BaseModeForm(Family family, quint16 modeId, QWidget *parent);

    virtual QList<FormRow> settingRows() const = 0;
    QList<FormRow> formRows() const override;

    void warnWhenShown();
    void showStopMotorMessage();

private:
    Family m_family;
    quint16 m_modeId;
};

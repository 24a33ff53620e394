#pragma once

#include "baserowsform.h"
#include "pairlist.h"

// The controller's sets of set-points: copies to and from a USB drive, the
// five user profiles, the active set and the reset to the defaults. The
// panel copies nothing itself: each operation is a command written to the
// controller, and a progress dialog waits until the controller clears the
// command parameter.
class ConfigurationsForm : public BaseRowsForm
{
    Q_OBJECT
public:
    static constexpr quint16 paramSaveProfile = 1075;
    static constexpr quint16 paramLoadProfile = 1076;
    static constexpr quint16 paramActive = 1077;
    static constexpr quint16 paramResetDefault = 1078;
    // Bit n - 1 set: profile n holds data.
    static constexpr quint16 paramProfiles = 1079;
    static constexpr quint16 paramSaveUsb = 1080;
    static constexpr quint16 paramLoadUsb = 1081;
    static constexpr int profileCount = 5;

    explicit ConfigurationsForm(QWidget *parent = nullptr);

    static QList<BaseForm *> createNextForm();
    // The entries of the active-configuration box: the main set, the
    // factory set and the profiles that hold data.
    static PairList configurationList();
    // The profiles holding data, bit n - 1 for profile n.
    static int profileMask();
    // Whether profile (1..profileCount) holds data in a mask of profileMask().
    static bool holdsProfile(int mask, int profile);
    // The copy to the USB drive, written behind a progress dialog that
    // closes when the controller has cleared the command.
    static FormCommand saveUsbCommand();

    QList<FormRow> formRows() const override;

public slots:
    void createForm() override;
    void setFormsList() override;

private:
    // The combo box lists the profiles of this mask.
    void followProfiles();

    int m_profiles = 0;
};

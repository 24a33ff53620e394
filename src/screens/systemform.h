#pragma once

#include "baserowsform.h"

// The panel's clock and its time synchronisation over the network, and the
// software's update and restart. The synchronisation settings are shown
// only while it is switched on.
class SystemForm : public BaseRowsForm
{
    Q_OBJECT
public:
    static constexpr quint16 paramClock = 562;
    static constexpr quint16 paramNtp = 1353;
    static constexpr quint16 paramTimeZone = 1367;
    static constexpr quint16 paramUpdateSoft = 757;
    static constexpr quint16 paramRebootSoft = 758;

    explicit SystemForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
    static FormCommand updateSoft();
    static FormCommand rebootSoft();
};

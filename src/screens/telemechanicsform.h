#pragma once

#include "baserowsform.h"

// The SCADA link (protocol, Modbus address, line settings), the panel's
// network address, mask and gateway, and the link's quality counters.
class TelemechanicsForm : public BaseRowsForm
{
    Q_OBJECT
public:
    static constexpr quint16 paramProtocol = 578;
    static constexpr quint16 paramRequests = 1654;
    static constexpr quint16 paramErrors = 1655;
    static constexpr quint16 paramResetCounters = 1656;

    explicit TelemechanicsForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;

public slots:
    // The quality counters are no setting: any operator may clear them,
    // so no password is asked, only whether to.
    void showResetCountersDialog();
};

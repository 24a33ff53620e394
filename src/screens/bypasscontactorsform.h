#pragma once

#include "baserowsform.h"

// The contactors that put the motor straight on the mains. A drive of
// type 3 switches them itself: the operator starts the synchronisation
// with the mains or the transfer between the two and follows its state.
// Any other drive has them fitted or not, with the state of each.
class BypassContactorsForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit BypassContactorsForm(QWidget *parent = nullptr);

    static constexpr quint16 paramDirectSync = 10504;
    static constexpr quint16 paramTransition = 10505;
    static constexpr quint16 paramSyncState = 10507;
    static constexpr quint16 paramContactorsFitted = 1052;

    QList<FormRow> formRows() const override;
};

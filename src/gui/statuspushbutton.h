#pragma once

#include "pairlist.h"
#include "pushbutton.h"

// A menu button whose icon shows the state of a parameter (for example the
// mode of a protection): the icon at the position given by the value.
class StatusPushButton : public PushButton
{
    Q_OBJECT
public:
    StatusPushButton(int row, quint16 id, const QString &text, const PairList &icons,
                     QWidget *parent = nullptr);

public slots:
    void slotParamUpdated(quint16 id);

private:
    void updateIcon();

    quint16 m_id;
    PairList m_icons;
};

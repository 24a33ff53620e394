#pragma once

#include "basestatuswidget.h"

// A downhole-sensor value whose sensor reports its own status: with no
// sensor or a failed one the row shows that state (or, for operators that
// want it, the channel's name) in place of a number.
class BaseStatusCheckPswWidget : public BaseStatusWidget
{
    Q_OBJECT
public:
    BaseStatusCheckPswWidget(quint16 id, quint16 statusId, int row, QWidget *parent = nullptr);

    quint16 statusId() const { return m_statusId; }
    // The short name of a sensor channel ("P1", "T1", …); empty for a
    // parameter that is no sensor channel.
    static QString channelName(quint16 id);

public slots:
    void slotUpdateValue() override;

protected:
    // The status redraws the row as the value does.
    bool isWatched(quint16 id) const override;

private:
    QString statusText(qint64 status) const;

    quint16 m_statusId;
};

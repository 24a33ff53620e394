#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The time the station has been running, or stopped, so far: which one
// follows the station state.
class TimeStateWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TimeStateWidget(QWidget *parent = nullptr);

public slots:
    void slotUpdateValue();
    void slotParamUpdated(quint16 id);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_nameLabel;
    QLabel *m_valueLabel;
    QTimer *m_refreshTimer;
};

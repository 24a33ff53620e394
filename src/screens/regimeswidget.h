#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The technological modes that are on, each with its current state, joined
// into one line ("Пркч (F1) + Опт.U (+)").
class RegimesWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RegimesWidget(QWidget *parent = nullptr);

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

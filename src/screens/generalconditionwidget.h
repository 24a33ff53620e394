#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The station's condition in one coloured panel: what it does now (running,
// stopping, waiting for a restart, blocked, stopped) and the one or two
// things the operator wants to know about it, such as the time to the next
// start or the reason of the last stop.
class GeneralConditionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralConditionWidget(QWidget *parent = nullptr);

    // The colour variant shown (-1 before the first refresh).
    int variant() const { return m_variant; }
    // The protection whose delay counter runs first in the protection
    // list, with its detail; empty when no delay runs.
    static QString getNameDelay();
    // The panel asks for its full height: three lines of text.
    QSize sizeHint() const override;

public slots:
    void slotUpdateValue();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QLabel *m_conditionLabel;
    QTimer *m_refreshTimer;
    int m_variant = -1;
};

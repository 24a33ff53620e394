#pragma once

#include "baseform.h"

#include <QTimer>

class QBoxLayout;
class QLabel;
class QVBoxLayout;

// The restart-wait screen: the station has stopped and waits for its
// automatic restart. It shows the stop reason, what prevents a start, the
// running programme, the time waited and left, and the restart count.
class RestartForm : public BaseForm
{
    Q_OBJECT
public:
    static constexpr int refreshMs = 1000;

    explicit RestartForm(QWidget *parent = nullptr);

    QLabel *addLabel(const QString &text);

public slots:
    void createForm() override;
    void returnBackForm() override;
    void closeForm();
    void slotUpdated();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A line of the panel: a caption and its value, shown or hidden together.
    QWidget *addGroup(QLabel *caption, QLabel *value, QBoxLayout *into = nullptr);
    QString valueText(quint16 id) const;

    QWidget *m_panel = nullptr;
    QVBoxLayout *m_panelLayout = nullptr;
    QLabel *m_stopReason = nullptr;
    QWidget *m_preventGroup = nullptr;
    QLabel *m_preventText = nullptr;
    QWidget *m_periodicGroup = nullptr;
    QWidget *m_guaranteedGroup = nullptr;
    QLabel *m_elapsed = nullptr;
    QLabel *m_remaining = nullptr;
    QLabel *m_restartCount = nullptr;
    QTimer m_timer;
};

#pragma once

#include "dialog.h"

#include <QTimer>

class LineEdit;

// Asks for a password and raises the access level to the level of the
// password entered. Three wrong passwords in a row lock the entry for five
// minutes, counted down on the dialog. In reset mode it takes the service
// reset code instead and restores the factory passwords.
class AccessDialog : public Dialog
{
    Q_OBJECT
public:
    // level: the level the guarded action needs; prompt replaces the
    // default message when not empty.
    AccessDialog(quint8 level, const QString &prompt, QWidget *parent = nullptr, bool resetMode = false);
    ~AccessDialog() override;

    void passChecking();
    // The reset code of today for this station: 0 to 9999.
    float calcCodeResetPass() const;
    LineEdit *passEdit() const { return m_passEdit; }

public slots:
    // Shows the remaining lock-out from lockStart (Unix seconds, UTC; 0 =
    // parameter 723), or ends the lock-out when it is over.
    void showTimer(unsigned int lockStart = 0);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The level a complete entry grants, 0 when it grants none.
    int grantedLevel(float entered);
    void refuse();

    quint8 m_level;
    bool m_resetMode;
    LineEdit *m_passEdit;
    QTimer m_lockTimer;
};

#pragma once

#include <QDialog>
#include <QList>
#include <QTimer>

class PushButton;
class QBoxLayout;
class QLabel;
class QVBoxLayout;

// The base of every pop-up: frameless and modal, a message area above a row
// of buttons, operated with the panel keys, and rejected by itself after
// five minutes when nobody answers.
class Dialog : public QDialog
{
    Q_OBJECT
public:
    // verticalButtons: the buttons are stacked instead of side by side.
    explicit Dialog(QWidget *parent = nullptr, bool verticalButtons = false);
    ~Dialog() override;

    void addMessageLabel(const QString &text);
    // Adds a button that runs the dialog's slot when clicked; the last
    // button added has the focus.
    PushButton *addButton(const QString &text, const char *slot);
    // true (the default): Escape rejects the dialog; false: Escape only
    // emits signalClosed().
    void setDeleteOnClose(bool on) { m_closeOnEscape = on; }
    void startCloseDialogTimer();
    void stopCloseDialogTimer();
    // The close timer's interval (300000 ms unless changed).
    void setCloseDialogInterval(int ms) { m_closeTimer.setInterval(ms); }
    // Shows the dialog and waits while it is visible; the result, 1 when
    // accepted.
    int showLoop();

    int buttonCount() const { return m_buttons.size(); }
    int focusedButton() const { return m_focusedButton; }
    PushButton *button(int index) const { return m_buttons.value(index); }

public slots:
    virtual void keyLeftPress();
    virtual void keyRightPress();

signals:
    void signalClosed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

    QLabel *messageLabel() const { return m_messageLabel; }
    QVBoxLayout *messageLayout() const { return m_messageLayout; }
    QBoxLayout *buttonLayout() const { return m_buttonLayout; }
    QVBoxLayout *mainLayout() const { return m_mainLayout; }

private:
    void focusButton(int index);

    QVBoxLayout *m_mainLayout;
    QVBoxLayout *m_messageLayout;
    QBoxLayout *m_buttonLayout;
    QLabel *m_messageLabel = nullptr;
    QList<PushButton *> m_buttons;
    int m_focusedButton = -1;
    bool m_closeOnEscape = true;
    QTimer m_closeTimer;
};

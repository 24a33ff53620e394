#pragma once

#include <QObject>
#include <QString>

class QThread;

// The panel's keypad: a scanner (KeyBoardPool) running in a thread of its
// own. Each key it finds arrives here, in the owner's thread, as sendEvent.
class KeyBoard : public QObject
{
    Q_OBJECT
public:
    explicit KeyBoard(QObject *parent = nullptr);
    ~KeyBoard() override;

signals:
    // A key of the keypad: its key code and its text (empty for the
    // function keys).
    void sendEvent(int key, QString text);

private:
    QThread *m_thread;
};

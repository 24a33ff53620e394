#pragma once

#include <QObject>
#include <QString>

class QTimer;

// Scans the 4 x 5 key matrix of the panel's keypad through the GPIO value
// files. It lives in the keypad thread: each output line (row) is driven low
// in turn and the five input lines (columns) are read one by one; a column
// that reads low is a key that is down in that row. Keys are reported as key
// codes with their text, at most one every 201 ms, so a held key repeats.
class KeyBoardPool : public QObject
{
    Q_OBJECT
public:
    explicit KeyBoardPool(QObject *parent = nullptr);

    // The code of the last key found down, reported or not; 0 before any.
    int lastKey() const { return m_lastKey; }

public slots:
    // Creates the scan timers in the thread the pool runs in and starts the
    // scan; must run before the other slots.
    void process();
    // Releases the driven row and drives the next one, then reads its columns.
    void slotSetPinOut();
    // Reads the current column of the driven row, then moves to the next
    // column or, after the last one, waits for the next row.
    void slotSetPinIn();

signals:
    void sendEvent(int key, QString text);

protected:
    // Milliseconds since the epoch: the clock of the event spacing.
    virtual qint64 now() const;

private:
    static QString valuePath(int line);
    static void writeLine(const QString &path, const char *value);
    static bool isLineLow(const QString &path);

    QString m_outputPaths[4];
    QString m_inputPaths[5];
    int m_output = 0;
    int m_input = 0;
    int m_lastKey = 0;
    qint64 m_lastEventTime = 0;
    QTimer *m_rowTimer = nullptr;
    QTimer *m_columnTimer = nullptr;
};

#pragma once

#include <QByteArray>
#include <QObject>

class ClientBound;
class Parameters;
class QTcpSocket;

// One client of the command socket, a plain-text console living in a thread
// of its own. Commands are lines: bytes are collected up to a line feed and
// every complete line is one command, so a command may arrive in pieces
// and several may arrive together. A client that does not read its
// replies is held back, then dropped (ClientBound).
class CommandSocket : public QObject
{
    Q_OBJECT
public:
    // The longest line taken as a command, without its line feed.
    static constexpr int maxLineLength = 1024;

    CommandSocket(qintptr descriptor, Parameters *parameters);

    // Takes bytes from the client and returns the replies to the lines they
    // complete. After "close" the rest is ignored and isClosing() is true.
    QByteArray receive(const QByteArray &bytes);
    bool isClosing() const { return m_closing; }

    static QByteArray greeting();

public slots:
    void process();
    void quit();
    void disconnected();
    void slotReadyRead();

signals:
    void finished();
    void signalParamUpdated(quint16 id, quint32 value, quint8 cmd);

private:
    QByteArray withLineFeeds(QByteArray bytes);
    QByteArray execute(const QByteArray &line);
    // The error line's start for a value outside the parameter's range, or
    // empty when the value may be written.
    QByteArray outOfRange(quint16 id, float value) const;

    qintptr m_descriptor;
    Parameters *m_parameters;
    QTcpSocket *m_socket = nullptr;
    ClientBound *m_bound = nullptr;
    QByteArray m_pending;
    // The tail of a line that was too long, dropped up to its line feed.
    bool m_discarding = false;
    bool m_afterCarriageReturn = false;
    bool m_closing = false;
};

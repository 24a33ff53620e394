#pragma once

#include "systemcommand.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class Parameters;

// Reads a new image of the panel's executable out of the controller's
// memory block by block, checks it, writes it beside the running executable
// as "zcu_gui_tmp" and starts the external updater. Progress goes to
// parameter 724 every second; the outcome to parameter 763.
class Update : public QObject
{
    Q_OBJECT
public:
    static constexpr quint32 selectorAddress = 0x800000;
    static constexpr quint16 selectorSize = 3;
    static constexpr quint32 lowHeaderAddress = 0x800100;
    static constexpr quint32 highHeaderAddress = 0xD00000;
    static constexpr quint16 headerSize = 26;
    static constexpr quint16 blockSize = 4096;
    // No panel executable comes anywhere near this; a header claiming more
    // is not an image.
    static constexpr quint32 maxImageSize = 64u * 1024 * 1024;

    // `directory` holds "zcu_gui", "zcu_gui_tmp" and "zcu_updater_new".
    Update(Parameters *parameters, SystemCommand systemCommand, const QString &directory,
           QObject *parent = nullptr);

    quint32 bytesReceived() const { return m_bytesReceived; }
    // The image is written and the updater is being started; from now on
    // the update must finish even when the controller resets 763.
    bool isHandedOver() const { return m_handedOver; }

public slots:
    void slotStarted();
    void slotRead(quint32 addrDataSw, quint16 sizeDataSw, quint8 *bufSw);
    void setValueProgress();
    void slotFinished();

signals:
    void signalRead(quint32 addrDataSw, quint16 sizeDataSw);
    // The image is written and the updater is about to start: time to hide
    // the main window.
    void signalImageWritten();

private:
    enum class Stage
    {
        Selector,
        Header,
        Data,
        Done
    };

    struct Header
    {
        quint32 progressBase = 0;
        quint32 dataOffset = 0;
        quint32 imageSize = 0;
        quint16 imageCrc = 0;
    };

    void request(quint32 address, quint16 size);
    void takeSelector(const quint8 *bytes);
    void takeHeader(const quint8 *bytes);
    void takeData(const quint8 *bytes, quint16 size);
    void finish();
    bool writeImageFile();
    void fail(const QString &reason);
    QString path(const char *name) const;

    Parameters *m_params;
    SystemCommand m_systemCommand;
    Stage m_stage = Stage::Selector;
    QString m_directory;
    QTimer m_progressTimer;
    QByteArray m_image;
    quint32 m_expectedAddress = 0;
    quint16 m_expectedSize = 0;
    quint32 m_headerAddress = 0;
    Header m_header;
    quint32 m_bytesReceived = 0;
    quint16 m_crc = 0xFFFF;
    bool m_handedOver = false;
};

/*
 * Drives the image download as a small state machine. The constructor makes the updater executable
 * and defers slotStarted to the event loop. slotStarted asks for the selector block and starts a
 * one-second progress timer. Each request records the address and size it expects, and slotRead
 * hands only the matching reply to the handler of the current stage, which parses it and issues
 * the next request. The selector picks the header, the header fixes where the data start and how
 * long they are, and data blocks build up with a running CRC until finish checks it, writes the
 * file and schedules the updater. A refusal sets parameter 763 to 2 and stops in Done.
 */
#include "update.h"

#include "common.h"
#include "parameters.h"
#include "systemcommand.h"

#include <QDebug>
#include <QFile>

namespace {

constexpr quint16 paramUpdateState = 763;
constexpr quint16 paramProgress = 724;

// Assembles four bytes, lowest first: bytes 78 56 34 12 give 0x12345678.
quint32 littleEndian32(const quint8 *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 littleEndian16(const quint8 *p)
{
    return quint16(p[0] | p[1] << 8);
}

} // namespace

Update::Update(Parameters *parameters, SystemCommand systemCommand, const QString &directory, QObject *parent)
    : QObject(parent)
    , m_params(parameters)
    , m_systemCommand(systemCommand)
    , m_directory(directory)
{
    qWarning("Update...");
    // slotFinished runs this file later, so it needs execute rights; its existing permissions are
    // kept and execute bits for everyone are added.
    QFile::setPermissions(path("zcu_updater_new"),
                          QFile::permissions(path("zcu_updater_new")) | QFile::ExeOwner | QFile::ExeUser
                              | QFile::ExeGroup | QFile::ExeOther);
    // Deferred so that whoever constructs the object can connect signalRead first; a request
    // emitted inside the constructor would reach no receiver.
    QTimer::singleShot(1, this, &Update::slotStarted);
}

QString Update::path(const char *name) const
{
    return m_directory + QLatin1Char('/') + QLatin1String(name);
}

void Update::slotStarted()
{
    m_stage = Stage::Selector;
    request(selectorAddress, selectorSize);
    connect(&m_progressTimer, &QTimer::timeout, this, &Update::setValueProgress, Qt::UniqueConnection);
    m_progressTimer.start(1000);
}

void Update::request(quint32 address, quint16 size)
{
    // Recorded before the emit, because a direct connection may deliver the reply to slotRead
    // before emit returns.
    m_expectedAddress = address;
    m_expectedSize = size;
    emit signalRead(address, size);
}

void Update::setValueProgress()
{
    // Reports kilobytes: progress base 0 with 8192 bytes received gives 8.0.
    m_params->set(paramProgress, float(m_header.progressBase + m_bytesReceived) / 1024.0f);
}

void Update::slotRead(quint32 addrDataSw, quint16 sizeDataSw, quint8 *bufSw)
{
    // Blocks for other addresses or sizes answer somebody else's request.
    if (m_stage == Stage::Done || addrDataSw != m_expectedAddress || sizeDataSw != m_expectedSize || !bufSw)
        return;
    switch (m_stage) {
    case Stage::Selector:
        takeSelector(bufSw);
        break;
    case Stage::Header:
        takeHeader(bufSw);
        break;
    case Stage::Data:
        takeData(bufSw, sizeDataSw);
        break;
    case Stage::Done:
        break;
    }
}

void Update::takeSelector(const quint8 *bytes)
{
    m_headerAddress = bytes[2] != 0 ? highHeaderAddress : lowHeaderAddress;
    m_stage = Stage::Header;
    request(m_headerAddress, headerSize);
}

void Update::takeHeader(const quint8 *bytes)
{
    m_header.progressBase = littleEndian32(bytes);
    m_header.dataOffset = littleEndian32(bytes + 14);
    m_header.imageSize = littleEndian32(bytes + 18);
    m_header.imageCrc = littleEndian16(bytes + 24);
    qWarning().noquote() << "Update. Image header:" << bytes[6] << littleEndian16(bytes + 4)
                         << QString::number(m_header.imageCrc, 16) << m_header.imageSize;

    // Summed in 64 bits so the check below sees the true end. With the low header and offset 0,
    // data start at 0x800100 + 26 = 0x80011A.
    const quint64 firstAddress = quint64(m_headerAddress) + headerSize + m_header.dataOffset;
    // Refusing sizes of zero, sizes above maxImageSize and ranges past 32 bits keeps the quint32
    // address sums in takeData from wrapping and keeps the int reserve in range.
    if (m_header.imageSize == 0 || m_header.imageSize > maxImageSize
        || firstAddress + m_header.imageSize > 0xFFFFFFFFull) {
        fail(QStringLiteral("Update. Image header refused: size %1, data offset %2")
                 .arg(m_header.imageSize)
                 .arg(m_header.dataOffset));
        return;
    }
    m_bytesReceived = 0;
    m_image.clear();
    m_image.reserve(int(m_header.imageSize));
    m_crc = 0xFFFF;
    m_stage = Stage::Data;
    // Blocks are at most blockSize long: a 10000-byte image is requested as 4096, 4096 and 1808
    // bytes.
    request(quint32(firstAddress), quint16(qMin<quint32>(blockSize, m_header.imageSize)));
}

void Update::takeData(const quint8 *bytes, quint16 size)
{
    m_image.append(reinterpret_cast<const char *>(bytes), size);
    // The CRC continues across blocks from the previous value, so no second pass over m_image is
    // needed.
    m_crc = Common::crc16(bytes, size, m_crc);
    m_bytesReceived += size;
    if (m_bytesReceived >= m_header.imageSize) {
        finish();
        return;
    }
    const quint32 left = m_header.imageSize - m_bytesReceived;
    request(m_expectedAddress + size, quint16(qMin<quint32>(blockSize, left)));
}

void Update::finish()
{
    m_stage = Stage::Done;
    if (m_header.imageCrc != m_crc) {
        qWarning().noquote() << "Error CRC:" << QString::number(m_header.imageCrc, 16)
                             << QString::number(m_crc, 16);
        // The controller is told, so that it does not wait for an update
        // that will not come.
        m_params->set(paramUpdateState, 2);
        return;
    }
    if (!writeImageFile())
        return;
    // Set before the signal, so receivers of signalImageWritten already see isHandedOver true.
    m_handedOver = true;
    emit signalImageWritten();
    m_params->set(paramUpdateState, 0);
    // The delay lets the event loop process what the signal started before the updater is
    // launched.
    QTimer::singleShot(100, this, &Update::slotFinished);
}

// The new image takes the running executable's permissions by overwriting a
// copy of it.
bool Update::writeImageFile()
{
    const QString target = path("zcu_gui_tmp");
    // QFile::copy does not overwrite an existing file, so a leftover temporary file is removed
    // first.
    QFile::remove(target);
    if (!QFile::copy(path("zcu_gui"), target)) {
        qWarning() << "Error copying file:"
                   << "zcu_gui";
        m_params->set(paramUpdateState, 2);
        return false;
    }
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "Error opening file:" << target;
        m_params->set(paramUpdateState, 2);
        return false;
    }
    file.write(m_image);
    file.close();
    // The file is read back, and its CRC, started from 0xFFFF like the running one, is compared
    // with the header; a difference is only logged.
    if (file.open(QIODevice::ReadOnly)) {
        m_image = file.readAll();
        file.close();
    }
    const quint16 written = Common::crc16(reinterpret_cast<const quint8 *>(m_image.constData()),
                                          unsigned(m_image.size()), 0xFFFF);
    if (written != m_header.imageCrc) {
        qWarning().noquote() << "Error CRC (read file):" << QString::number(m_header.imageCrc, 16)
                             << QString::number(written, 16);
    }
    return true;
}

void Update::fail(const QString &reason)
{
    qWarning().noquote() << reason;
    m_stage = Stage::Done;
    m_params->set(paramUpdateState, 2);
}

void Update::slotFinished()
{
    qWarning("Update finish");
    m_systemCommand.run(QStringLiteral("./zcu_updater_new"), {});
}

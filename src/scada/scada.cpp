/*
 * Serves Modbus registers, coils, device identification, file records and software writes from a
 * table of rows kept in step with the parameter store. process() builds the table, brings up the
 * TCP stack and starts two timers: one refreshes row values from the store and lets the subclass
 * compute its registers, the other polls the stack, which calls back into the register operations.
 * Writes change rows at once and queue parameter writes, and finishRequest() either hands them to
 * the store together or restores the rows. Log reads and software writes go to the controller link
 * by signal, then wait with a timeout for its answer.
 */
#include "scada.h"

#include "common.h"
#include "mb.h"
#include "parameters.h"
#include "platformconfig.h"
#include "requestlog.h"
#include "scadaserver.h"
#include "spidriver.h"
#include "units.h"

#include <algorithm>
#include <cmath>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QtEndian>
#include <QThread>
#include <QTimer>

namespace {

// Rows are refreshed from the store every 100 ms and the stack is polled every 20 ms; controller
// answers are awaited for up to 5000 ms and checked every 5 ms.
constexpr int refreshIntervalMs = 100;
constexpr int pollIntervalMs = 20;
constexpr int answerTimeoutMs = 5000;
constexpr int answerCheckMs = 5;

// Parameters the engine itself reads or writes.
constexpr quint16 paramBusyMode = 757;
constexpr quint16 paramStopCommand = 592;
constexpr quint16 paramStartCommand = 593;
constexpr quint16 paramSoftwareVersion = 541;
constexpr quint16 paramBuildDate = 546;
constexpr quint16 paramCoreBuild = 1104;
constexpr quint16 paramLogCommand = 1181;
constexpr quint16 paramLogState = 1182;
constexpr quint16 paramLogSize = 1183;

// The register and coil that answer "busy" in the busy mode of 757.
constexpr float busyModeValue = 3.0f;
constexpr unsigned short busyRegister = 354;
constexpr unsigned short busyCoil = 43606;

constexpr quint8 meiType = 0x0E;
// One log block is 121 registers, so 242 bytes.
constexpr int logBlockBytes = Scada::logBlockRegisters * 2;
// The log state in which logBlocksAvailable() reports blocks.
constexpr int logStateReady = 2;
// A software write of more than 80 words is sent as two blocks.
constexpr int softwareBlockWords = 80;

// Types 12 and 13 carry raw bit patterns rather than scaled numbers.
bool isBitPattern(quint8 typeData)
{
    return typeData == Scada::TypeBits16 || typeData == Scada::TypeBits32;
}

void putU16(unsigned char *out, quint16 word)
{
    qToBigEndian(word, out);
}

void putU32(unsigned char *out, quint32 word)
{
    qToBigEndian(word, out);
}

// An integer register: the value in steps, rounded; a value that is not a
// number (a parameter without a value) reads 0.
quint32 integerSteps(float steps)
{
    // lround, then qint32, then quint32 turns negatives into two's complement: -5 steps read
    // 4294967291, or 65531 in a 16-bit register. Infinity reads 0 as well.
    return std::isfinite(steps) ? quint32(qint32(std::lround(steps))) : 0;
}

QDateTime stationDateTime(quint32 seconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
}

} // namespace

// setPort() may replace this port before process() runs.
Scada::Scada(Parameters *parameters, SpiDriver *link, QObject *parent)
    : QObject(parent)
    , m_parameters(parameters)
    , m_link(link)
    , m_port(PlatformConfig::instance().modbusPort())
{ }

Scada::~Scada()
{
    // The link delivers log answers from its own thread: no delivery may
    // reach the engine while it is being destroyed.
    if (m_link)
        disconnect(m_link, nullptr, this, nullptr);
    // Taking the log mutex waits out a deliverLog() already running in the link thread, because
    // the disconnect does not stop a call in progress.
    QMutexLocker lock(&m_logMutex);
    // An engine ended with its thread may still hold the stack.
    if (m_processEnabled && m_server)
        setProcessEnabled(false);
    vMBUnsetRegisterBank(this);
}

// Types 1, 2, 4, 8, 10, 14 and 16-bit patterns take one register (2 bytes). Types 3, 5, 9, 15,
// float and 32-bit patterns take two (4 bytes). Coils (7) and unlisted types give 0, which the
// register operations refuse with MB_EINVAL.
int Scada::sizeDataFromTypeData(quint8 typeData)
{
    switch (typeData) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 10:
    case 14:
    case TypeBits16:
        return 2;
    case 3:
    case 5:
    case 9:
    case 15:
    case TypeFloat:
    case TypeBits32:
        return 4;
    default:
        return 0;
    }
}

// Reinterprets the 32 bits without numeric conversion, and toBits() is its inverse, so 1.0f and
// 0x3F800000 map to each other.
float Scada::fromBits(quint32 pattern)
{
    float value;
    std::memcpy(&value, &pattern, sizeof value);
    return value;
}

quint32 Scada::toBits(float value)
{
    quint32 pattern;
    std::memcpy(&pattern, &value, sizeof pattern);
    return pattern;
}

quint16 Scada::serverPort() const
{
    // 0 until process() has made the server.
    return m_server ? m_server->serverPort() : 0;
}

// ---------------------------------------------------------------------------
// Lifecycle

void Scada::process()
{
    // The software-write connection blocks the emitting SCADA thread until the link's slot
    // returns, so the link must live in another thread. Log answers and core-state changes run
    // directly in the link thread, which is why the log buffers sit under m_logMutex and the core
    // state is atomic.
    if (m_link) {
        connect(this, &Scada::signalSoftwareWrite, m_link, &SpiDriver::slotScadaSoftwareWrite,
                Qt::BlockingQueuedConnection);
        connect(this, &Scada::signalScadaRequestCompressLogRN, m_link,
                &SpiDriver::slotSpiRequestLogCompressRN);
        connect(m_link, &SpiDriver::signalSpiResiveLogCompressRN, this, &Scada::slotScadaResiveCompressLogRN,
                Qt::DirectConnection);
        connect(m_parameters, &Parameters::signalCoreConnected, this, &Scada::slotConnectCore,
                Qt::DirectConnection);
    }
    // The table must exist before the stack can call the register operations.
    buildTable();

    // The server is made here, in the SCADA thread, where the stack runs.
    m_server = new ScadaServer(this);
    vMBSetRegisterBank(this);
    const eMBErrorCode status = eMBTCPInit(m_port);
    // On failure process() returns before either timer starts, so the stack is never polled and
    // the rows are never refreshed.
    if (status != MB_ENOERR) {
        qWarning().noquote() << QStringLiteral("Scada: error init modbus stack - %1!").arg(status);
        return;
    }
    if (eMBEnable() != MB_ENOERR)
        return;

    m_refreshTimer = new QTimer(this);
    connect(m_refreshTimer, &QTimer::timeout, this, &Scada::calcParamsStart);
    m_refreshTimer->start(refreshIntervalMs);

    m_pollTimer = new QTimer(this);
    // The timer is single-shot and restarted only after a successful poll, so polls never overlap
    // and a failing poll ends the cycle.
    m_pollTimer->setSingleShot(true);
    connect(m_pollTimer, &QTimer::timeout, this, &Scada::pool);
    m_pollTimer->start(pollIntervalMs);
}

void Scada::buildTable()
{
    initParameters();
    // Coil rows must come first in the table, because the register binary search starts after
    // them.
    m_firstRegisterRow = 0;
    while (m_firstRegisterRow < m_rows.size() && m_rows.at(m_firstRegisterRow).typeData == TypeCoil)
        ++m_firstRegisterRow;
}

void Scada::loadTable(const ScadaRow *table, int count)
{
    m_rows.resize(count);
    for (int i = 0; i < count; ++i) {
        const ScadaRow &source = table[i];
        ScadaParameter &row = m_rows[i];
        row.id = source.id;
        row.address = source.address;
        row.operation = source.operation;
        row.physic = source.physic;
        row.unit = source.unit;
        row.typeData = source.typeData;
        row.coefficient = source.coefficient;
        row.min = source.min;
        row.max = source.max;
        // Each row reads 0 until the first refresh fills it from the store or calcParams()
        // computes it.
        row.value = 0.0f;
    }
}

void Scada::pool()
{
    // Once disabled, the timer is not restarted, so polling stays stopped.
    if (!m_processEnabled)
        return;
    if (eMBPoll() == MB_ENOERR)
        m_pollTimer->start(pollIntervalMs);
    else
        setProcessEnabled(false);
}

void Scada::setProcessEnabled(bool on)
{
    // Turning on only sets the flag and restarts neither the timers nor the stack. Turning off
    // stops the refresh timer and, once process() has made the server, disables and closes the
    // stack.
    m_processEnabled = on;
    if (on)
        return;
    if (m_refreshTimer)
        m_refreshTimer->stop();
    if (m_server) {
        eMBDisable();
        eMBClose();
    }
}

void Scada::calcParamsStart()
{
    for (ScadaParameter &row : m_rows) {
        // Rows with id 0 (computed) or -1 (reserved) are left to calcParams(), which runs after
        // every store-backed row is fresh.
        if (row.id <= 0)
            continue;
        const quint16 id = quint16(row.id);
        // Packed words are bit patterns: the float reading would not keep them.
        row.value = isBitPattern(row.typeData) ? fromBits(m_parameters->getU32(id)) : m_parameters->get(id);
    }
    calcParams();
}

// ---------------------------------------------------------------------------
// Table lookup

int Scada::getIndexAtAddress(int address, unsigned char type)
{
    // The stack passes the wire address plus 1, so address 0 has no wire address and is refused.
    const int wire = address - 1;
    if (wire < 0)
        return -1;
    // Binary search over the register rows, which must be sorted by address. It ignores type, so a
    // matching register row is returned whatever type was asked for.
    int low = m_firstRegisterRow;
    int high = m_rows.size() - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const int found = m_rows.at(middle).address;
        if (found == wire)
            return middle;
        if (found < wire)
            low = middle + 1;
        else
            high = middle - 1;
    }
    // The fallback scans every row, coils included, and matches the type too unless it is 0. For
    // example, a coil at wire address 5 is found here with type 7.
    for (int i = 0; i < m_rows.size(); ++i) {
        const ScadaParameter &row = m_rows.at(i);
        if (row.address == wire && (type == 0 || row.typeData == type))
            return i;
    }
    RequestLog::warning("unmapped register",
                        QStringLiteral("Scada: not found Register (address = %1)").arg(wire));
    return -1;
}

int Scada::nextRegisterRow(int previous, int address)
{
    // A block of registers is a run of rows in address order: the row after
    // the previous one is nearly always the next register's.
    const int next = previous + 1;
    // One comparison per row while a block of consecutive registers continues; the full search
    // runs only where the run breaks.
    if (previous >= 0 && next < m_rows.size() && m_rows.at(next).address == address - 1)
        return next;
    return getIndexAtAddress(address, 0);
}

ScadaParameter *Scada::parameter(unsigned short address)
{
    // address is a wire address, so it is shifted by 1 for the lookup. An unmapped address lands
    // in m_spare, so the computed-register helpers can write without a check.
    const int index = getIndexAtAddress(address + 1, 0);
    return index < 0 ? &m_spare : &m_rows[index];
}

// ---------------------------------------------------------------------------
// Registers

eMBErrorCode Scada::readReg(unsigned char *buffer, unsigned short address, unsigned short count)
{
    // With parameter 757 equal to 3, this read of register 354 is answered with MB_ETIMEDOUT,
    // which prveMBError2Exception turns into exception 6, slave busy.
    if (m_parameters->get(paramBusyMode) == busyModeValue && address == busyRegister && buffer[2] == 1)
        return MB_ETIMEDOUT;

    int index = -1;
    // i counts the registers of the request, and a 4-byte row uses two of them. For example, count
    // 3 over a float row and a 16-bit row fills 4 then 2 bytes, with i going 0, 2, 3.
    for (int i = 0; i < count;) {
        index = nextRegisterRow(index, address + i);
        if (index < 0)
            return MB_ENOREG;
        const ScadaParameter &row = m_rows.at(index);
        const int size = sizeDataFromTypeData(row.typeData);
        if (size == 0)
            return MB_EINVAL;
        // A 4-byte value cannot start on the last requested register, because half of it would
        // fall outside the request.
        if (size == 4 && i + 1 >= count)
            return MB_ENOREG;
        const eMBErrorCode status = readRegister(row, buffer);
        if (status != MB_ENOERR)
            return status;
        buffer += size;
        i += size / 2;
    }
    return MB_ENOERR;
}

eMBErrorCode Scada::readRegister(const ScadaParameter &row, unsigned char *out) const
{
    // Bit-pattern rows send their stored bits unchanged; type 12 sends the low 16 bits.
    if (isBitPattern(row.typeData)) {
        const quint32 pattern = toBits(row.value);
        if (row.typeData == TypeBits16)
            putU16(out, quint16(pattern));
        else
            putU32(out, pattern);
        return MB_ENOERR;
    }
    // Other rows are converted to the register unit and divided by the step. For example, 12.5
    // with coefficient 0.1 gives 125 steps, sent as 0x007D in a 16-bit register; float rows send
    // the steps' IEEE bits big-endian.
    const float steps = Units::conversion(row.physic, row.unit).toDisplay(row.value) / row.coefficient;
    if (row.typeData == TypeFloat)
        putU32(out, toBits(steps));
    else if (sizeDataFromTypeData(row.typeData) == 2)
        putU16(out, quint16(integerSteps(steps)));
    else
        putU32(out, integerSteps(steps));
    return MB_ENOERR;
}

eMBErrorCode Scada::writeReg(unsigned char *buffer, unsigned short address, unsigned short count)
{
    int index = -1;
    for (int i = 0; i < count;) {
        index = nextRegisterRow(index, address + i);
        if (index < 0)
            return MB_ENOREG;
        ScadaParameter &row = m_rows[index];
        // Only rows with operation 2 are writable; any other row fails the whole request.
        if (row.operation != 2)
            return MB_EINVAL;
        // The row's value before the write is recorded first, so finishRequest() can restore it
        // even when a later check fails.
        m_requestRows.append(qMakePair(index, row.value));
        const int size = sizeDataFromTypeData(row.typeData);
        if (size == 0)
            return MB_EINVAL;
        if (size == 4 && i + 1 >= count)
            return MB_ENOREG;
        const eMBErrorCode status = writeRegister(row, buffer);
        if (status != MB_ENOERR)
            return status;
        buffer += size;
        i += size / 2;
    }
    return MB_ENOERR;
}

eMBErrorCode Scada::writeRegister(ScadaParameter &row, const unsigned char *in)
{
    // 16-bit registers are read unsigned; only type 3 is sign-extended, and float rows are
    // reinterpreted. For example, 0xFFFFFFFB is -5 for type 3 but 4294967291 for type 5.
    const quint32 raw
        = sizeDataFromTypeData(row.typeData) == 2 ? qFromBigEndian<quint16>(in) : qFromBigEndian<quint32>(in);
    // Signed 32-bit registers carry negative values in two's complement.
    const double number = row.typeData == TypeFloat ? double(fromBits(raw))
        : row.typeData == 3                         ? double(qint32(raw))
                                                    : double(raw);
    // The check is in register steps against the row's min and max. A passing raw 125 with
    // coefficient 0.1 then becomes 12.5 in the register unit before conversion to the store's
    // unit.
    if (!Common::checkRange(number, row.min, row.max, 1))
        return MB_EINVAL;

    // The row takes the value at once (maps compose several registers from
    // their rows); finishRequest() puts it back if the request fails.
    if (isBitPattern(row.typeData))
        row.value = fromBits(raw);
    else
        row.value = Units::conversion(row.physic, row.unit).fromDisplay(float(number) * row.coefficient);
    // Non-zero from setNewValue() fails the register with MB_EINVAL.
    return setNewValue(&row) == 0 ? MB_ENOERR : MB_EINVAL;
}

// Refuses every write in this class, so writeRegister() answers MB_EINVAL and finishRequest()
// restores the row unless a subclass overrides this.
int Scada::setNewValue(ScadaParameter *)
{
    return 1;
}

void Scada::setStatusWords(const ScadaStatusBit *bits, int count)
{
    // Bits of one address build up in word, which is written out when the next bit belongs to
    // another address or the list ends. For example, bits 0 and 3 of one address, both true, give
    // 9. An address listed in two separate runs keeps only the later word.
    quint32 word = 0;
    for (int i = 0; i < count; ++i) {
        const ScadaStatusBit &bit = bits[i];
        const qint64 value = m_parameters->getInteger(bit.parameter);
        if (bit.value == ScadaStatusBit::anyNonZero ? value != 0 : value == bit.value)
            word |= 1u << bit.bit;
        if (i + 1 == count || bits[i + 1].address != bit.address) {
            setPattern(bit.address, word);
            word = 0;
        }
    }
}

int Scada::storeParameter(const ScadaParameter *row)
{
    // Rows without a parameter (id 0 or -1) are refused with 1 and nothing is queued.
    if (row->id < 1)
        return 1;
    const quint16 id = quint16(row->id);
    if (isBitPattern(row->typeData))
        return writeParam(id, toBits(row->value));
    return writeParam(id, row->value);
}

int Scada::writeParam(quint16 id, float value)
{
    // A float goes out as its bits, so 1.0f becomes 0x3F800000.
    return writeParam(id, toBits(value));
}

int Scada::writeParam(quint16 id, int value)
{
    // An integer is first made a float, so 1 becomes 1.0f and then 0x3F800000.
    return writeParam(id, float(value));
}

int Scada::writeParam(quint16 id, quint32 word)
{
    // Nothing reaches the store here; the write waits in m_requestWrites for finishRequest().
    m_requestWrites.append(ParamWrite { id, word, scadaWriteMode, WriteSource::Scada });
    return 0;
}

bool Scada::startsOnALostLink() const
{
    if (!isLinkLost())
        return false;
    // Only a start command (593) with a non-zero value counts; stops and other writes pass.
    return std::any_of(m_requestWrites.cbegin(), m_requestWrites.cend(), [](const ParamWrite &write) {
        return write.id == paramStartCommand && fromBits(write.value) != 0.0f;
    });
}

eMBErrorCode Scada::finishRequest(eMBErrorCode status)
{
    // The lost-link check runs before setAll(), so a refused start writes nothing.
    if (status == MB_ENOERR && startsOnALostLink())
        status = MB_ETIMEDOUT;
    // setAll() takes every queued write of the request at once; false from it answers busy, as a
    // lost link does.
    if (status == MB_ENOERR && !m_requestWrites.isEmpty() && !m_parameters->setAll(m_requestWrites))
        status = MB_ETIMEDOUT;
    // A request that fails half-way writes nothing and its registers read
    // as before: the master is told it failed and may send it again whole.
    if (status != MB_ENOERR) {
        // Rows are restored in reverse, so a row written twice in one request ends at the value it
        // had before the first write.
        for (auto row = m_requestRows.crbegin(); row != m_requestRows.crend(); ++row)
            m_rows[row->first].value = row->second;
    }
    // Both lists are emptied on every outcome, so the next request starts with none.
    m_requestWrites.clear();
    m_requestRows.clear();
    return status;
}

eMBErrorCode Scada::writeCoils(unsigned char *buffer, unsigned short address, unsigned short count)
{
    // Only the low bit of the first data byte gives the coil state.
    const bool on = (buffer[0] & 0x01) != 0;
    // With parameter 757 equal to 3, a non-zero write to coil 43606 is accepted without effect.
    if (m_parameters->get(paramBusyMode) == busyModeValue && address == busyCoil && buffer[0] != 0)
        return MB_ENOERR;
    // Only single-coil writes are served.
    if (count != 1 || address == 0)
        return MB_ENOREG;

    // Wire coils 0, 64 and 513 queue start (593) when set and stop (592) when cleared; coil 65
    // queues stop when set and ignores a clear. Each command is written as the integer 1.
    switch (address - 1) {
    case 0:
    case 64:
    case 513:
        writeParam(on ? paramStartCommand : paramStopCommand, 1);
        return MB_ENOERR;
    case 65:
        if (on)
            writeParam(paramStopCommand, 1);
        return MB_ENOERR;
    default:
        return MB_ENOREG;
    }
}

// ---------------------------------------------------------------------------
// Date-times

std::array<quint16, 3> Scada::dateTimeWords(quint32 seconds)
{
    const QDateTime time = stationDateTime(seconds);
    const QDate date = time.date();
    const QTime clock = time.time();
    // Years up to 2000 give a year byte of 0. For example, year byte 24 and month 3 give 6147; day
    // 9 and hour 14 give 2318; minute 5 and second 30 give 1310.
    const int year = date.year() > 2000 ? date.year() - 2000 : 0;
    return { quint16(year << 8 | date.month()), quint16(date.day() << 8 | clock.hour()),
             quint16(clock.minute() << 8 | clock.second()) };
}

quint32 Scada::clockWithWord(quint32 seconds, int word, quint16 value)
{
    const QDateTime time = stationDateTime(seconds);
    QDate date = time.date();
    QTime clock = time.time();
    const int high = value >> 8;
    const int low = value & 0xFF;
    // Word 0 sets the year (high byte plus 2000) and the month (low byte) and keeps the day; word
    // 1 sets the day and the hour; any other word sets the minute and the second.
    switch (word) {
    case 0:
        if (value != 0)
            date.setDate(high + 2000, low, date.day());
        break;
    case 1:
        date.setDate(date.year(), date.month(), high == 0 ? 1 : high);
        clock.setHMS(low, clock.minute(), clock.second());
        break;
    default:
        clock.setHMS(clock.hour(), high, low);
        break;
    }
    // A result that is not a valid date or time, such as day 31 in month 4 or hour 25, leaves the
    // seconds unchanged.
    if (!date.isValid() || !clock.isValid())
        return seconds;
    return quint32(QDateTime(date, clock, Qt::UTC).toSecsSinceEpoch());
}

// ---------------------------------------------------------------------------
// Identification

void Scada::appendInfoObject(unsigned char *buffer, unsigned short *length, quint8 id,
                             const QByteArray &bytes)
{
    // *length counts the function code, so the next free data byte is at buffer + *length - 1.
    // Each object takes an id byte, a length byte and its bytes, so its size must fit in one byte.
    unsigned char *out = buffer + (*length - 1);
    out[0] = id;
    out[1] = quint8(bytes.size());
    std::memcpy(out + 2, bytes.constData(), size_t(bytes.size()));
    *length = quint16(*length + 2 + bytes.size());
}

eMBErrorCode Scada::readInfo(unsigned char *buffer, unsigned short objectCode, unsigned short *length)
{
    // The stack hands the code over plus 1, as it does addresses.
    const quint16 code = quint16(objectCode - 1);
    quint8 conformity;
    QVector<QPair<quint8, QByteArray>> objects;
    // code holds the MEI type 0x0E in its high byte and the read code in its low byte; only the
    // low byte is echoed in the reply.
    switch (code) {
    case 0x0E01:
        conformity = 0x01;
        objects
            = { { 0x00, QByteArrayLiteral("VELMORA") },
                { 0x01, QByteArrayLiteral("-05 ") },
                { 0x02,
                  QByteArray("V") + QByteArray::number(m_parameters->getInteger(paramSoftwareVersion)) } };
        break;
    case 0x0E03: {
        conformity = 0x03;
        QByteArray blocks(2, '\0');
        // The block count goes out as 2 little-endian bytes.
        qToLittleEndian(logBlocksAvailable(), blocks.data());
        objects = { { 0x80, QByteArrayLiteral("VELMORA-ZCU-02") },
                    { 0x81, QByteArrayLiteral("log") },
                    { 0x82, QByteArray("\x00\x00", 2) },
                    { 0x83, QByteArray("\x79\x00", 2) },
                    { 0x84, blocks } };
        break;
    }
    case 0x0E04: {
        conformity = 0x01;
        const QDate built = stationDateTime(m_parameters->getU32(paramBuildDate)).date();
        const QString version = QString::asprintf(
            "v%.2f.0.%d %02d.%02d.20%02d", double(m_parameters->get(paramSoftwareVersion)),
            int(m_parameters->getInteger(paramCoreBuild)), built.day(), built.month(), built.year() % 100);
        objects = { { 0x02, version.toLatin1() } };
        break;
    }
    default:
        return MB_EINVAL;
    }

    // The 6-byte Read Device Identification header: MEI type, read code, conformity level,
    // more-follows 0, next object id 0 and object count. The objects follow it.
    unsigned char *head = buffer + (*length - 1);
    head[0] = meiType;
    head[1] = quint8(code & 0xFF);
    head[2] = conformity;
    head[3] = 0; // more follows
    head[4] = 0; // next object
    head[5] = quint8(objects.size());
    *length = quint16(*length + 6);
    for (const auto &object : qAsConst(objects))
        appendInfoObject(buffer, length, object.first, object.second);
    return MB_ENOERR;
}

quint16 Scada::logBlocksAvailable()
{
    // State 0 queues log command 3 and a log size of 0 and reports no blocks. State 2 reports size
    // / 242 + 1 blocks, so 500 bytes give 3 and 0 bytes give 1. Any other state reports 0.
    switch (m_parameters->getInteger(paramLogState)) {
    case 0:
        writeParam(paramLogCommand, 3);
        writeParam(paramLogSize, 0);
        return 0;
    case logStateReady:
        return quint16(m_parameters->getInteger(paramLogSize) / logBlockBytes + 1);
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------
// Compressed log and software

QByteArray Scada::logDescriptor(quint32 offset, quint32 count)
{
    // 15 zeroed bytes: bytes 1 and 2 are 0xFF, the offset sits little-endian at byte 3, and the
    // count sits at both byte 7 and byte 11.
    QByteArray descriptor(15, '\0');
    auto *bytes = reinterpret_cast<uchar *>(descriptor.data());
    bytes[1] = 0xFF;
    bytes[2] = 0xFF;
    qToLittleEndian(offset, bytes + 3);
    qToLittleEndian(count, bytes + 7);
    qToLittleEndian(count, bytes + 11);
    return descriptor;
}

void Scada::clearLog()
{
    QMutexLocker lock(&m_logMutex);
    m_logHeader.clear();
    m_logData.clear();
}

void Scada::deliverLog(const QByteArray &header, const QByteArray &data)
{
    QMutexLocker lock(&m_logMutex);
    // Answers build up until clearLog(), and wakeAll() releases a waitForLog() in progress.
    m_logHeader.append(header);
    m_logData.append(data);
    m_logArrived.wakeAll();
}

void Scada::slotScadaResiveCompressLogRN(QByteArray header, QByteArray data)
{
    deliverLog(header, data);
}

void Scada::slotConnectCore(bool connected)
{
    // Relaxed ordering, since the flag carries no other data with it.
    m_coreConnected.store(connected, std::memory_order_relaxed);
}

bool Scada::waitForLog(QByteArray *header, QByteArray *data)
{
    QElapsedTimer elapsed;
    elapsed.start();
    QMutexLocker lock(&m_logMutex);
    // The wait releases m_logMutex so the link thread can deliver. The loop rechecks every 5 ms
    // until an answer arrives or 5000 ms pass.
    while (m_logHeader.isEmpty()) {
        if (elapsed.elapsed() >= answerTimeoutMs) {
            RequestLog::warning(
                "log answer",
                QStringLiteral("Scada: no answer to the log request within %1 ms").arg(answerTimeoutMs));
            return false;
        }
        m_logArrived.wait(&m_logMutex, answerCheckMs);
    }
    *header = m_logHeader;
    *data = m_logData;
    return true;
}

eMBErrorCode Scada::readFileRecord(unsigned char *buffer, unsigned int byteOffset, unsigned short byteCount)
{
    // A lost link answers busy at once rather than waiting out the timeout.
    if (isLinkLost())
        return MB_ETIMEDOUT;
    // An offset past the log size that the store reports is refused; an offset equal to it is
    // accepted.
    if (qint64(byteOffset) > m_parameters->getInteger(paramLogSize))
        return MB_EINVAL;

    // The buffers are cleared before the request goes out, so an earlier answer cannot end this
    // wait.
    clearLog();
    emit signalScadaRequestCompressLogRN(logDescriptor(byteOffset, byteCount));
    QByteArray header;
    QByteArray data;
    if (!waitForLog(&header, &data))
        return MB_EINVAL;
    // The header needs at least 11 bytes to hold the echoed offset at byte 3 and the count at byte
    // 7.
    if (header.size() < 11)
        return MB_EINVAL;
    const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
    if (qFromLittleEndian<quint32>(bytes + 3) != byteOffset
        && qFromLittleEndian<quint32>(bytes + 7) != byteCount)
        return MB_EINVAL;

    // Words go out high byte first; a short answer leaves the rest 0.
    data = data.leftJustified(byteCount, '\0', true);
    // Each pair of controller bytes is swapped, so data bytes 0x34 0x12 go out as 0x12 0x34.
    for (int i = 0; i + 1 < byteCount; i += 2) {
        buffer[i] = quint8(data.at(i + 1));
        buffer[i + 1] = quint8(data.at(i));
    }
    return MB_ENOERR;
}

eMBErrorCode Scada::slotSoftwareWrite(unsigned short file, unsigned short, unsigned short words,
                                      unsigned char *data)
{
    if (isLinkLost())
        return MB_ETIMEDOUT;
    // Each block is a 6-byte little-endian header (file, part number, size in bytes) followed by
    // the data.
    auto block = [file](quint16 part, const unsigned char *bytes, int size) {
        QByteArray out(6, '\0');
        auto *head = reinterpret_cast<uchar *>(out.data());
        qToLittleEndian(quint16(file), head);
        qToLittleEndian(part, head + 2);
        qToLittleEndian(quint16(size), head + 4);
        return out + QByteArray(reinterpret_cast<const char *>(bytes), size);
    };
    // Up to 80 words go in one block. More are split in two, the first part taking half rounded
    // down, so 121 words give blocks of 120 and 122 bytes.
    if (words <= softwareBlockWords) {
        emit signalSoftwareWrite(block(0, data, 2 * words));
    } else {
        const int firstWords = words / 2;
        emit signalSoftwareWrite(block(0, data, 2 * firstWords));
        emit signalSoftwareWrite(block(1, data + 2 * firstWords, 2 * (words - firstWords)));
    }
    // The blocking signal returns once the link's slot has returned; success then needs the link's
    // queue to empty in time.
    return waitForSoftwareQueue() ? MB_ENOERR : MB_EINVAL;
}

bool Scada::waitForSoftwareQueue()
{
    QElapsedTimer elapsed;
    elapsed.start();
    // The loop sleeps rather than serving events, so the SCADA thread, and polling with it, is
    // held for up to 5000 ms. Without a link it always times out.
    while (!m_link || !m_link->isScadaSoftwareQueueEmpty()) {
        if (elapsed.elapsed() >= answerTimeoutMs) {
            RequestLog::warning(
                "software blocks",
                QStringLiteral("Scada: software blocks not sent to the controller within %1 ms")
                    .arg(answerTimeoutMs));
            return false;
        }
        QThread::msleep(answerCheckMs);
    }
    return true;
}

// This class answers MB_EINVAL to every log command, and readLog below does the same for every log
// read.
eMBErrorCode Scada::commandLog(unsigned char *, unsigned short, unsigned short *)
{
    return MB_EINVAL;
}

eMBErrorCode Scada::readLog(unsigned char *, unsigned int, unsigned short)
{
    return MB_EINVAL;
}

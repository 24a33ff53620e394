#pragma once

#include "mbregisterbank.h"
#include "paramwritequeue.h"

#include <array>
#include <atomic>
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QVector>
#include <QWaitCondition>

class Parameters;
class QTimer;
class ScadaServer;
class SpiDriver;

// One entry of a register map as the protocol documents list it: wire
// address, parameter number (-1 reserved, 0 computed by the map), data type,
// operation (2 = writable), physical quantity and register unit, value of
// one register step and the accepted write range in register steps.
struct ScadaRow
{
    quint16 address;
    qint16 id;
    quint8 typeData;
    quint8 operation;
    quint8 physic;
    quint8 unit;
    float coefficient;
    float min;
    float max;
};

// A run of station codes (a state, a reason) and the protocol code that a
// computed register carries for them.
struct ScadaCodeRange
{
    int first;
    int last;
    quint16 code;
};

// One bit of a packed status word: set while the parameter equals value,
// or, for anyNonZero, while it is not 0. The bits of one word are listed
// together.
struct ScadaStatusBit
{
    static constexpr int anyNonZero = -1;

    quint16 address;
    quint8 bit;
    quint16 parameter;
    int value;
};

// A register-map entry with its current value in the store's units. For
// the bit-pattern types 12 and 13 the float's 32 bits are the pattern.
struct ScadaParameter
{
    qint16 id = -1;
    quint16 address = 0;
    quint8 operation = 1;
    quint8 physic = 0;
    quint8 unit = 0;
    quint8 typeData = 0;
    float coefficient = 1.0f;
    float min = 0.0f;
    float max = 0.0f;
    float value = 0.0f;
};

// The register engine behind the Modbus slave. A company map (a subclass)
// supplies the register table, the computed registers and the meaning of
// writes; the engine keeps the table current from the parameter store,
// converts between store values and register contents, relays log reads and
// software writes to the controller link and drives the stack.
//
// The engine lives in the SCADA thread: it is built in the GUI thread,
// moved there, and process() brings it up in that thread. Addresses given
// to the register operations are wire addresses plus 1.
class Scada : public QObject, public MBRegisterBank
{
    Q_OBJECT
public:
    // Data type codes of the map tables.
    enum TypeData : quint8
    {
        TypeCoil = 7,
        TypeFloat = 6,
        TypeBits16 = 12,
        TypeBits32 = 13,
    };

    static constexpr int logBlockRegisters = 121;
    // The event type of store writes that come from SCADA.
    static constexpr int scadaWriteMode = 3;

    // parameters must outlive the engine; link may be null (no controller:
    // log reads and software writes then time out).
    Scada(Parameters *parameters, SpiDriver *link, QObject *parent = nullptr);
    ~Scada() override;

    // Bytes a register of this type carries on the wire; 0 for no data.
    static int sizeDataFromTypeData(quint8 typeData);
    static float fromBits(quint32 pattern);
    // The 15-byte descriptor of a compressed-log range.
    static QByteArray logDescriptor(quint32 offset, quint32 count);
    static quint32 toBits(float value);

    // The TCP port process() listens on: the configured Modbus port unless
    // set (0 = any free port).
    void setPort(quint16 port) { m_port = port; }
    quint16 serverPort() const;
    void setProtocolType(int type) { m_protocolType = type; }
    int protocolType() const override { return m_protocolType; }

    // Builds the map's table; process() does this first.
    void buildTable();
    int count() const { return m_rows.size(); }
    const ScadaParameter &row(int index) const { return m_rows.at(index); }
    int firstRegisterRow() const { return m_firstRegisterRow; }
    bool isProcessEnabled() const { return m_processEnabled; }

    // Index of the row of a register (address = wire address + 1); coil
    // entries are found by their type. -1 when there is none.
    int getIndexAtAddress(int address, unsigned char type);
    // The row of a wire address, or a spare sink when the table lacks it.
    ScadaParameter *parameter(unsigned short address);

    eMBErrorCode readInfo(unsigned char *buffer, unsigned short objectCode, unsigned short *length) override;
    eMBErrorCode readFileRecord(unsigned char *buffer, unsigned int byteOffset,
                                unsigned short byteCount) override;
    eMBErrorCode slotSoftwareWrite(unsigned short file, unsigned short record, unsigned short words,
                                   unsigned char *data) override;
    // Hands the request's parameter writes to the link in one call; a full
    // write queue, or a start while the link is lost, answers "busy"
    // (exception 6) and nothing is written.
    eMBErrorCode finishRequest(eMBErrorCode status) override;

public slots:
    virtual void process();
    virtual eMBErrorCode readReg(unsigned char *buffer, unsigned short address,
                                 unsigned short count) override;
    virtual eMBErrorCode writeReg(unsigned char *buffer, unsigned short address,
                                  unsigned short count) override;
    virtual eMBErrorCode writeCoils(unsigned char *buffer, unsigned short address,
                                    unsigned short count) override;
    virtual eMBErrorCode commandLog(unsigned char *buffer, unsigned short value,
                                    unsigned short *length) override;
    virtual eMBErrorCode readLog(unsigned char *buffer, unsigned int address, unsigned short count) override;
    // Applies a written row to the store; non-zero refuses the write.
    virtual int setNewValue(ScadaParameter *row);

    void pool();
    void calcParamsStart();
    void setProcessEnabled(bool on);
    // Runs in the link thread.
    void slotScadaResiveCompressLogRN(QByteArray header, QByteArray data);
    // The controller link's state, from the link thread. While it is lost,
    // a request that would wait for the controller is answered "busy" at
    // once rather than holding every master up.
    void slotConnectCore(bool connected);

signals:
    void signalSoftwareWrite(QByteArray block);
    void signalScadaRequestCompressLogRN(QByteArray descriptor);

protected:
    virtual void initParameters() = 0;
    virtual void calcParams() = 0;

    // Builds the table from a map's constant rows.
    template<std::size_t N> void loadTable(const ScadaRow (&table)[N]) { loadTable(table, int(N)); }
    void loadTable(const ScadaRow *table, int count);

    Parameters *params() const { return m_parameters; }
    SpiDriver *link() const { return m_link; }

    // Writes a row with a parameter to the store (write mode 3; bit-pattern
    // types as their 32 bits); rows without a parameter are refused (1).
    int storeParameter(const ScadaParameter *row);
    // A parameter write of the request being served, with write mode 3, as
    // the store's set() takes it (a float's bits, an integer as a float, a
    // word unchanged). The writes of one request reach the controller link
    // together when the request succeeds (finishRequest), else none of them;
    // returns 0.
    int writeParam(quint16 id, float value);
    int writeParam(quint16 id, int value);
    int writeParam(quint16 id, quint32 word);

    // Station date-times are wall-clock seconds counted as if they were UTC.
    // The three words of a date-time as most maps carry it: (year - 2000) *
    // 256 + month (year byte 0 before 2001), day * 256 + hour, minute * 256 +
    // second.
    static std::array<quint16, 3> dateTimeWords(quint32 seconds);
    // The date-time with one of those words (0, 1 or 2) replaced: a zero
    // year/month word leaves the date as it is, day 0 is taken as 1.
    static quint32 clockWithWord(quint32 seconds, int word, quint16 value);

    // The protocol code of a station code; other when no range holds it.
    template<std::size_t N>
    static quint16 translateCode(qint64 value, const ScadaCodeRange (&ranges)[N], quint16 other)
    {
        for (const ScadaCodeRange &range : ranges)
            if (value >= range.first && value <= range.last)
                return range.code;
        return other;
    }

    // Fills the packed status words (16-bit patterns) the bits describe.
    template<std::size_t N> void setStatusWords(const ScadaStatusBit (&bits)[N])
    {
        setStatusWords(bits, int(N));
    }
    void setStatusWords(const ScadaStatusBit *bits, int count);

    // Computed-register helpers for calcParams().
    void setValue(unsigned short address, float value) { parameter(address)->value = value; }
    void setFlag(unsigned short address, bool on) { setValue(address, on ? 1.0f : 0.0f); }
    void setPattern(unsigned short address, quint32 pattern) { setValue(address, fromBits(pattern)); }

    // True while the controller link is lost.
    bool isLinkLost() const { return !m_coreConnected.load(std::memory_order_relaxed); }
    // Waits for the controller's answer to a log request: false after
    // 5000 ms. On success header and data hold the answer.
    bool waitForLog(QByteArray *header, QByteArray *data);
    void clearLog();
    // Stores a log answer delivered by the link (any thread).
    void deliverLog(const QByteArray &header, const QByteArray &data);

private:
    // The row of the register at address (as the stack hands it over) when a
    // request walks on from the row previous (-1 for the first); -1 when
    // there is none.
    int nextRegisterRow(int previous, int address);
    eMBErrorCode readRegister(const ScadaParameter &row, unsigned char *out) const;
    eMBErrorCode writeRegister(ScadaParameter &row, const unsigned char *in);
    void appendInfoObject(unsigned char *buffer, unsigned short *length, quint8 id, const QByteArray &bytes);
    quint16 logBlocksAvailable();
    bool waitForSoftwareQueue();
    // A start queued while the controller link is lost would run whenever
    // the link returns, in front of people who saw nothing happen: such a
    // request is refused as busy. Stops still go out.
    bool startsOnALostLink() const;

    Parameters *m_parameters;
    SpiDriver *m_link;
    QVector<ScadaParameter> m_rows;
    ScadaParameter m_spare;
    // The request being served: its parameter writes, and the rows it
    // wrote with their values before it.
    QVector<ParamWrite> m_requestWrites;
    QVector<QPair<int, float>> m_requestRows;
    int m_firstRegisterRow = 0;
    bool m_processEnabled = true;
    std::atomic_bool m_coreConnected { true };
    quint16 m_port;
    int m_protocolType = 0;
    ScadaServer *m_server = nullptr;
    QTimer *m_refreshTimer = nullptr;
    QTimer *m_pollTimer = nullptr;

    // The controller's answer to a log request, filled in the link thread.
    QMutex m_logMutex;
    QWaitCondition m_logArrived;
    QByteArray m_logHeader;
    QByteArray m_logData;
};

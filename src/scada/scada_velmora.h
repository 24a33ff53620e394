#pragma once

#include "scada.h"

#include <optional>

// The station maker's own register map (578 = 1): state codes and main
// measurements from 0, operating counters, commands, drive, downhole sensor,
// protection and running-mode settings up to 916, the last start from 992
// and the compressed-log state at 4096. Besides registers it serves the
// log command (0x41) and byte-wise compressed-log reads (0x42).
class ScadaVelmora : public Scada
{
    Q_OBJECT
public:
    ScadaVelmora(Parameters *parameters, SpiDriver *link, QObject *parent = nullptr);

    void process() override;
    eMBErrorCode commandLog(unsigned char *buffer, unsigned short value, unsigned short *length) override;
    eMBErrorCode readLog(unsigned char *buffer, unsigned int address, unsigned short count) override;
    int setNewValue(ScadaParameter *row) override;

public slots:
    // Runs in the link thread.
    void slotScadaResiveCompressLog(QByteArray header, QByteArray data);

signals:
    void signalScadaRequestCompressLog(QByteArray descriptor);

protected:
    void initParameters() override;
    void calcParams() override;

private:
    void calcProtections();
    int setClock(int word, quint16 value);

    // The clock as reported when this map last wrote it, and what it wrote:
    // clock words written before the controller reports the new clock back
    // build on each other.
    std::optional<quint32> m_clockReported;
    quint32 m_clockWritten = 0;
};

#pragma once

#include "linkcounters.h"

#include <QElapsedTimer>
#include <QString>
#include <QVector>

class ParameterTable;
class UsbDrive;

// The downhole sensor system as the controller sees it: the sensor type
// chosen (parameter 39) decides which channels report a value, the
// controller polls the sensors once a second over the power cable and
// counts the exchanges, and the values follow the motor (the intake
// pressure falls and the motor warms up while it pumps). Without a sensor
// type the channels report no value and the counters stand still.
class DownholeSensors
{
public:
    static constexpr quint16 typeParameter = 39;
    static constexpr int exchangePeriodMs = 1000;
    // The configuration files the sensor system takes from a USB drive: the
    // surface unit's (ТМСН) and the downhole unit's (ТМСП), in the drive's
    // top folder.
    static const QString surfaceUnitFile;
    static const QString downholeUnitFile;

    // What the sensors measure depends on how fast the motor turns (0 at
    // rest, 1 at its rated frequency) and how loaded it is (percent).
    struct Motor
    {
        float speedRatio = 0.0f;
        float load = 0.0f;
    };

    explicit DownholeSensors(ParameterTable &parameters);

    // The result of the configuration search (parameter 1311): 2 both files
    // on the drive, 3 only the surface unit's, 4 only the downhole unit's,
    // 5 none or no drive.
    static int findConfigurationFiles(const UsbDrive &usb);

    // Follows a new sensor type at once and polls the sensors when an
    // exchange is due.
    void tick(const Motor &motor);
    // The link counters start again from zero.
    void clearLinkCounters();

private:
    void followType(const Motor &motor);
    void exchange(const Motor &motor);
    void refreshChannels(const Motor &motor);

    ParameterTable &m_parameters;
    LinkCounters m_link;
    // -1 until the first tick, so that the type of a fresh station applies.
    qint64 m_type = -1;
    QVector<quint16> m_channels;
    QElapsedTimer m_sinceExchange;
};

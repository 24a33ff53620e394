#pragma once

#include "parameterdef.h"

#include <QString>

// Helpers shared by every subsystem: unit texts, the text form of a value,
// range checks, percent scaling, CRC-16 and small conversions. Stateless;
// texts go through the "QObject" translation context.
class Common
{
public:
    static void sleep(int ms);
    // CRC-16 with the reflected polynomial 0xA001 and no final XOR; started
    // from 0xFFFF it is the Modbus CRC. Pass the previous result as `start`
    // to continue over several blocks.
    static unsigned short crc16(const unsigned char *data, unsigned int length, unsigned short start);
    // True when `value` lies in [min, max] with half a step of 1/discret of
    // tolerance at both ends.
    static bool checkRange(double value, double min, double max, unsigned int discret);
    // '0'..'9' and 'A'..'F' to their value; anything else (lower case too) to 0.
    static unsigned char asciiToHex(unsigned char c);
    static float calcValueToPercent(float value, float min, float max);
    static float calcPercentToValue(float percent, float min, float max);

    // Text of a value already converted into its display unit; "---" when
    // not valid. With maskWidth the leading field of a time interval is
    // zero-padded to the width the mask gives it.
    static QString getTextValue(unTypeData value, const ParameterDef *def, bool valid,
                                bool maskWidth = false);

    // Unit text of a physical quantity code and unit index; empty for a code
    // above 32.
    static QString getTextUnit(quint8 physic, quint8 unit);

    static QString getTextUnitNumeric(quint8 unit);
    static QString getTextUnitDateTime(quint8 unit);
    static QString getTextUnitTime(quint8 unit);
    static QString getTextUnitPercent(quint8 unit);
    static QString getTextUnitLenght(quint8 unit);
    static QString getTextUnitDensity(quint8 unit);
    static QString getTextUnitSpace(quint8 unit);
    static QString getTextUnitFreq(quint8 unit);
    static QString getTextUnitVoltage(quint8 unit);
    static QString getTextUnitCurrent(quint8 unit);
    static QString getTextUnitActivePower(quint8 unit);
    static QString getTextUnitFullPower(quint8 unit);
    static QString getTextUnitReactivePower(quint8 unit);
    static QString getTextUnitAnglePower(quint8 unit);
    static QString getTextUnitRPM(quint8 unit);
    static QString getTextUnitTemp(quint8 unit);
    static QString getTextUnitResistance(quint8 unit);
    static QString getTextUnitResistCable(quint8 unit);
    static QString getTextUnitPressure(quint8 unit);
    static QString getTextUnitTemperature(quint8 unit);
    static QString getTextUnitAcceleration(quint8 unit);
    static QString getTextUnitSpeed(quint8 unit);
    static QString getTextUnitViscosity(quint8 unit);
    static QString getTextUnitFlow(quint8 unit);
    static QString getTextUnitPower(quint8 unit);
    static QString getTextUnitActiveEnergy(quint8 unit);
    static QString getTextUnitReactiveEnergy(quint8 unit);
    static QString getTextUnitFullEnergy(quint8 unit);
    static QString getTextUnitRate(quint8 unit);
    static QString getTextUnitIndunc(quint8 unit);
    static QString getTextUnitCapacity(quint8 unit);
    static QString getTextUnitEmfSpecific(quint8 unit);
    static QString getTextUnitPowerMotor(quint8 unit);
    static QString getTextUnitCableCross(quint8 unit);

    // Units of the analog inputs, by input kind (0 none, 1 pressure,
    // 2 temperature, 3 vibration acceleration, 4 vibration speed,
    // 5 insulation resistance, 6 flow, 7 frequency, 8 current, 9..11 wellhead,
    // annulus and line pressure).
    static QString getTextAiUnitPressure(quint8 unit);
    static QString getTextAiUnitTemp(quint8 unit);
    static QString getTextAiUnitVibrAcceler(quint8 unit);
    static QString getTextAiUnitVibrSpeed(quint8 unit);
    static QString getTextAiUnitResistIsol(quint8 unit);
    static QString getTextAiUnitFreq(quint8 unit);
    static QString getTextAiUnitConsumption(quint8 unit);
    static QString getTextAiUnitCurrent(quint8 unit);
    static QString getTextAiParamUnits(unsigned short kind, int unit);
    static QString getTextAiUnit(unsigned char kind, unsigned char unit);

private:
    static QString getTextDateTime(quint32 seconds, quint8 form);
    static QString getTextTimeInterval(float value, const ParameterDef *def, bool maskWidth);
};

#pragma once

#include "pairlist.h"
#include "parameterdef.h"

#include <QList>
#include <QString>

class Parameters;

// Helpers shared by every subsystem: unit texts, the text tables of codes
// and names, the text form of a value, range checks, percent scaling, CRC-16
// and small conversions. The only state is the store that a few tables read;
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

    // Name of a parameter; the number itself for a parameter without a name.
    static QString getTextFromId(int id);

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

    // Text tables. Each maps a code to a translated text; a code the table
    // does not list gives the table's own fallback (empty, the number, or a
    // fixed text). The lists feed combo boxes and status rows.

    // The store read by the tables that show parameter values (reasons of
    // stop, digital-input names, start-prevent reasons). Set once by the
    // application after it builds the store; without one every value reads 0.
    static void setParameters(const Parameters *parameters);

    static QString getTextCondition(int code);
    static QString getTextProtMode(quint16 code);
    static QString getTextAlarmVSDMode(quint16 code);
    static QString getTextRgmMode(quint16 code);
    // The station's operating mode (parameter 15): manual, automatic, by
    // program.
    static QString getTextOperatingMode(quint16 code);
    static QString getTextRgmRun(quint16 code);
    static QString getTextTypeMtr(quint16 code);
    static QString getTextTypeAI(quint16 code);
    static QString getTextTypeAO(quint16 code);
    static QString getTextConnect(quint16 code);
    static QString getTextTypeMetal(quint16 code);
    static QString getTextMotorInductance(quint16 code);
    static QString getTextAiAlarmType(int code);
    static QString getTextRotation(quint16 code);
    static QString getTextOnOff(quint16 code);
    static QString getTextSourceVoltage(quint16 code);
    static QString getTextSourceCurrent(quint16 code);
    static QString getTextMotorProfile(quint16 code);
    static QString getTextVsdType(quint16 code);
    static QString getTextEmType(quint16 code);
    static QString getTextDhsInterface(quint16 code);
    static QString getTextMotorControl(quint16 code);
    static QString getTextVectType(quint16 code);
    static QString getTextTypeStop(quint16 code);
    static QString getTextPhaseRotation(quint16 code);
    static QString getTextUfType(quint16 code);
    static QString getTextLanguage(quint16 code);
    static QString getTextScadaType(quint16 code);
    static QString getTextScadaParity(quint16 code);
    static QString getTextAiAxisZeroShift(int code);
    static QString getTextAiParameter(quint16 code);
    static QString getTextDiType(quint16 code);
    static QString getTextDiAction(quint16 code);
    static QString getTextRoAction(quint16 code);
    static QString getTextMaintenanceModeParamType(quint16 code);
    static QString getTextMaintenanceModeParamDepend(quint16 code);
    static QString getTextMaintenanceModeParamTypeControl(quint16 code);
    static QString getTextSourceR(quint16 code);
    static QString getTextTypeVolt(quint16 code);
    static QString getTextOilCompany(quint16 code);
    static QString getTextBacklight(quint16 code);
    // "UTC+hh:00" / "UTC-hh:00"; whole hours, the rest of an hour is dropped.
    static QString getTextTimeZone(int seconds);
    static QString getTextSwitchingFreqCode(quint16 code);
    static QString getTextActionUsbConnect(quint16 code);
    static QString getTextSensorPosition(quint16 code);
    static QString getTextVSdDoor(quint16 code);
    static QString getTextMenuTechnolog(quint16 code);
    static QString getTextUseInduct(quint16 code);
    static QString getTextChanelVsd(quint16 code);
    static QString getTextPinType(quint16 code);
    static QString getTextConfiguration(quint16 code);
    static QString getTextCalibType(quint16 code);
    static QString getTextLockButton(quint16 code);
    static QString temperatureModeText(quint16 code);
    // Make of the downhole sensor system (parameter 39).
    static QString getTextDhsType(quint16 typeDHS);

    static PairList listTextOnOff();
    // All four protection modes, or with shortList those of a protection
    // without automatic restart (off, block, on).
    static PairList listTextProtMode(bool shortList);
    // Technological modes: off and on.
    static PairList listTextOnOffRgmMode();
    // Start modes: off, once, always, on.
    static PairList listTextAllRgmMode();
    static PairList listTextTypeAI();
    static PairList listSignAxis();
    static PairList listParamAI();
    // Icons of the protection modes, keyed like getTextProtMode.
    static PairList listImgProtMode();

    // The values of an enumerated parameter in the order its combo box or
    // state row offers them, for the screens and the event log alike;
    // empty for a parameter without a list. Lists that change at run time
    // (the functions of the digital inputs, the saved configurations) stay
    // with their screens.
    static PairList valueList(quint16 id);
    static bool hasValueList(quint16 id);

    static QString getTextReasonRun(int code);
    static QString getTextReasonStop(int code);
    // Function of a digital input; kind 0 is the operator's own name, packed
    // as UTF-8 into the value words of nameA and nameB (none when either is 0).
    static QString getTextDiParameter(quint16 kind, quint16 nameA, quint16 nameB);
    // Alarms and warnings of the drives; a code without text gives its number
    // when numberIfUnknown is set and an empty text otherwise.
    static QString getTextVsdAlarm(int code, bool numberIfUnknown = false);
    static QString getTextVsdWarning(int code, bool numberIfUnknown = false);
    // Error messages of the controller core (parameter 765).
    static QString getTextErrorSlave(int code);

    // Protections, three lists in step: the name, the flag that prevents a
    // start, the delay counter. The last name is empty and its flag (1360)
    // has no delay counter, so the delay list is one shorter.
    static QList<QString> protectionNamesList();
    static QList<int> preventIdsList();
    static QList<int> delayIdsList();
    // What follows the name of a protection whose delay counter (one of
    // delayIdsList) runs: the drive warning, the analog input's limit, the
    // digital input's function or the intake pressure limit; empty for the
    // others.
    static QString getTextDelayDetail(int delayId);
    // The reasons that prevent a start now, joined by ", "; empty when none.
    static QString getTextPrevent();
    // Parameter name tagged with its source for the technologist's menu.
    static QString getTextParamMenuTechnolog(quint16 id);

private:
    static QString getTextDateTime(quint32 seconds, quint8 form);
    static QString getTextTimeInterval(float value, const ParameterDef *def, bool maskWidth);
};

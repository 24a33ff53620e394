#include "correctionform.h"

#include "common.h"

#include <QVector>

namespace {

// What one screen shows: the measured values, and the corrections that act
// on them. A correction per phase follows the value of its phase; the
// others follow all the values.
struct CorrectionScreen
{
    const char *name;
    const char *title;
    QVector<quint16> measured;
    QVector<quint16> perPhase;
    QVector<quint16> common;
};

// The drive's current sensors (A, B, C) measure the station's output
// currents, from which the transformer's and the motor's are worked out;
// its DC-voltage sensor likewise scales every output-side voltage. The
// supply side is measured by the controller's own inputs, which have no
// corrections.
const QVector<quint16> currentSensorGains { 10164, 10165, 10166 };
const QVector<quint16> voltageSensorGain { 10167 };

const CorrectionScreen &correctionScreen(CorrectionForm::Quantity quantity)
{
    // clang-format off
    static const CorrectionScreen screens[CorrectionForm::quantityCount] = {
        { "CorrectionsCurrentIn", QT_TRANSLATE_NOOP("QObject", "Корректировка тока на входе"),
          { 857, 858, 859 }, {}, {} },
        { "CorrectionsVoltageIn", QT_TRANSLATE_NOOP("QObject", "Корректировка напряжения на входе"),
          { 706, 707, 708, 709, 710, 711 }, {}, {} },
        { "CorrectionsCurrentOut", QT_TRANSLATE_NOOP("QObject", "Корректировка тока на выходе"),
          { 1144, 1145, 1146 }, currentSensorGains, {} },
        { "CorrectionsVoltageOut", QT_TRANSLATE_NOOP("QObject", "Корректировка напряжения на выходе"),
          { 1147, 1148, 1149 }, {}, voltageSensorGain },
        { "CorrectionsCurrentTrans", QT_TRANSLATE_NOOP("QObject", "Корректировка тока трансформатора"),
          { 1152, 1153, 1154 }, currentSensorGains, {} },
        { "CorrectionsVoltageTrans", QT_TRANSLATE_NOOP("QObject", "Корректировка напряжения трансформатора"),
          { 1155, 1156, 1157 }, {}, voltageSensorGain },
        { "CorrectionsCurrentMotor", QT_TRANSLATE_NOOP("QObject", "Корректировка тока двигателя"),
          { 2, 3, 4 }, currentSensorGains, {} },
        { "CorrectionsVoltageMotor", QT_TRANSLATE_NOOP("QObject", "Корректировка напряжения двигателя"),
          { 716, 717, 718 }, {}, voltageSensorGain },
        { "CorrectionAI", QT_TRANSLATE_NOOP("QObject", "Корректировка аналоговых входов"),
          { 838, 839, 840, 841 }, {}, { 2161 } },
    };
    // clang-format on
    return screens[quantity];
}

FormRow correctionRow(quint16 id)
{
    return Common::hasValueList(id) ? FormRow::combo(id) : FormRow::edit(id);
}

} // namespace

CorrectionForm::CorrectionForm(Quantity quantity, QWidget *parent)
    : BaseRowsForm(parent)
    , m_quantity(quantity)
{
    setTitle(quantityTitle(quantity));
    setObjectName(quantityName(quantity));
}

QString CorrectionForm::quantityTitle(Quantity quantity)
{
    return QObject::tr(correctionScreen(quantity).title);
}

QString CorrectionForm::quantityName(Quantity quantity)
{
    return QString::fromLatin1(correctionScreen(quantity).name);
}

QList<FormRow> CorrectionForm::formRows() const
{
    const CorrectionScreen &shown = correctionScreen(m_quantity);
    QList<FormRow> rows;
    for (int i = 0; i < shown.measured.size(); ++i) {
        const quint16 id = shown.measured.at(i);
        rows.append(FormRow::status(id));
        if (i < shown.perPhase.size())
            rows.append(correctionRow(shown.perPhase.at(i)));
    }
    for (const quint16 id : shown.common)
        rows.append(correctionRow(id));
    return rows;
}

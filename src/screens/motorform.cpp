/*
 * Lays out the motor screen as rows, some shown only for one motor type or inductance input
 * method. It links the motor wizard as the screen's next form and derives the rated current hint
 * from the station current and the transformer ratio.
 */
#include "motorform.h"

#include "guicontext.h"
#include "mastermotorform.h"
#include "parameters.h"

namespace {

// Motor types (low word of 782).
constexpr qint64 induction = 0;
constexpr qint64 permanentMagnet = 1;
// The inductance input method (1329): the inductance, the phase inductive
// resistance, or the inductances by axis (d in 696, q in 1691).
constexpr quint16 paramInductanceMethod = 1329;

} // namespace

MotorForm::MotorForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Двигатель"));
    setObjectName(QStringLiteral("MotorForm"));
}

QList<FormRow> MotorForm::formRows() const
{
    using RowValue::isOneOf;
    using RowValue::lowWordIs;
    // Row 10019 is an edit field for an induction motor but a status row for a permanent-magnet
    // one. In the appended permanent-magnet block, 696 serves both method 0 (inductance) and
    // method 2 (d axis), and 1691 adds the q axis.
    return QList<FormRow> {
        FormRow::combo(paramMotorType),
        FormRow::combo(1030),
        FormRow::opens(QT_TRANSLATE_NOOP("QObject", "Мастер выбора двигателя")),
        FormRow::edit(10015),
        FormRow::edit(10016),
        FormRow::edit(paramRatedCurrent).hinted(currentLimitHint),
        FormRow::edit(10018),
        FormRow::edit(10019).when(paramMotorType, lowWordIs<induction>),
        FormRow::status(10019).when(paramMotorType, lowWordIs<permanentMagnet>),
        FormRow::edit(10020),
    }
    + rowsWhen(paramMotorType, lowWordIs<permanentMagnet>,
               {
                   FormRow::combo(paramInductanceMethod),
                   FormRow::edit(696).when(paramInductanceMethod, isOneOf<0, 2>),
                   FormRow::edit(697).when(paramInductanceMethod, RowValue::is<1>),
                   FormRow::edit(1691).when(paramInductanceMethod, RowValue::is<2>),
                   FormRow::edit(10283),
                   FormRow::edit(1051),
                   FormRow::edit(10024),
               });
}

void MotorForm::setFormsList()
{
    BaseForm::setFormsList({ new MasterMotorForm });
}

float MotorForm::maximumMotorCurrent()
{
    const Parameters *store = GuiContext::parameters();
    // Without a parameter store the ratio reads 0, so the store is dereferenced only once the
    // ratio is positive. For example, a station current of 400 over a ratio of 4 gives 100.
    const float ratio = store ? store->get(paramTransformerRatio) : 0.0f;
    return ratio > 0.0f ? store->get(paramStationCurrent) / ratio : 0.0f;
}

QString MotorForm::currentLimitHint()
{
    const float maximum = maximumMotorCurrent();
    // No hint while the maximum is unknown; past this point the store exists, since a positive
    // maximum needs it.
    if (maximum <= 0.0f)
        return QString();
    const Parameters *store = GuiContext::parameters();
    const ParameterDef *current = store->getParameter(paramRatedCurrent);
    // The maximum is converted into the unit the rated current is shown in, printed to one decimal
    // and followed by that unit's text.
    return QObject::tr("не более %1 %2")
        .arg(QString::number(double(store->convertFrom(maximum, current, false, true)), 'f', 1),
             store->getTextUnit(current));
}

/*
 * Implements the common parameter row. The constructor looks up the parameter definition and
 * connects the update signal and the refresh timer only when the definition exists. Updates start
 * the single-shot timer, and its timeout runs slotUpdateValueStart, which calls the subclass's
 * slotUpdateValue. Entered values take the reverse path: setValue(QString) parses the text by the
 * parameter's physic kind and converts display units back with convertTo. It then ends in
 * setValue(float) or setValue(unsigned), which check the range and pass words to writeParams.
 * Focus changes and the edit-row key handlers set the style state that the style sheet reads.
 */
#include "baseparamwidget.h"

#include "common.h"
#include "guicontext.h"
#include "parameters.h"

#include <cmath>
#include <limits>
#include <QDateTime>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRandomGenerator>
#include <QStyle>
#include <QTimer>
#include <QVariant>

namespace {

// A date-time text of the display form, read as UTC; invalid when the text
// is not a date of that form.
QDateTime utcFromText(const QString &text, quint8 unitOut)
{
    // unitOut 2 shows a two-digit year and no time, so the text gets the century prefix "20" and
    // is read as midnight UTC.
    if (unitOut == 2) {
        // Shown with a two-digit year.
        const QDate date = QDate::fromString(QLatin1String("20") + text, QStringLiteral("yyyy.MM.dd"));
        return date.isValid() ? QDateTime(date, QTime(0, 0), Qt::UTC) : QDateTime();
    }
    // Otherwise the text must be exactly one date and one time separated by a single space; any
    // other number of parts is rejected.
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 2)
        return QDateTime();
    const QDate date = QDate::fromString(parts.at(0), QStringLiteral("yyyy.MM.dd"));
    const QTime time = QTime::fromString(parts.at(1), QStringLiteral("hh:mm:ss"));
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

// Seconds per field of a time interval text, by the unit it is shown in;
// a single field of weight 1 is a plain number.
QVector<float> intervalFieldWeights(quint8 unitOut)
{
    // Each field is multiplied by its weight and the results are summed. unitOut 8 reads h:m:s, so
    // 1:02:03 gives 3600 + 120 + 3 = 3723 seconds, and unitOut 3 weights its two fields 1000 and
    // 1.
    switch (unitOut) {
    case 3:
        return { 1000.0f, 1.0f };
    case 4:
        return { 60.0f };
    case 5:
        return { 60.0f, 1.0f };
    case 6:
        return { 3600.0f };
    case 7:
        return { 3600.0f, 60.0f };
    case 8:
        return { 3600.0f, 60.0f, 1.0f };
    default:
        return { 1.0f };
    }
}

// A value at the parameter's resolution, as the controller compares it.
qint64 scaledToResolution(float value, qint32 discret)
{
    // Scaling by discret before converting to an integer makes values that differ below the
    // resolution compare equal: with discret 10, both 1.23 and 1.21 give 12.
    return unTypeData::fromFloat(value * discret).toInteger();
}

void applyStyleState(QWidget *widget, int state)
{
    // The style is unpolished and polished again so the style sheet reapplies rules that depend on
    // the new state property.
    widget->setProperty("state", state);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

BaseParamWidget::BaseParamWidget(quint16 id, QWidget *parent)
    : QWidget(parent)
    , m_id(id)
    , m_def(nullptr)
    , m_layout(new QHBoxLayout(this))
    , m_refreshTimer(createRefreshTimer(this))
{
    setMinimumHeight(37);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    Parameters *params = GuiContext::parameters();
    // With no store or an unknown id, m_def stays null and nothing is connected, so updates never
    // redraw the row and every setValue overload returns false.
    m_def = params ? params->getParameter(id) : nullptr;
    if (!m_def) {
        qWarning() << "BaseParamWidget: unknown parameter" << id;
        return;
    }
    connect(params, &Parameters::signalParamUpdated, this, &BaseParamWidget::slotParamUpdated);
    connect(m_refreshTimer, &QTimer::timeout, this, &BaseParamWidget::slotUpdateValueStart);
}

bool BaseParamWidget::writeParams(const QVector<ParamWrite> &writes)
{
    // The store's queue logs a refusal.
    Parameters *params = GuiContext::parameters();
    // setAll takes the whole batch in one call, and signalParamWrite is emitted only after it
    // accepts, so listeners never hear of a refused write.
    if (!params || !params->setAll(writes))
        return false;
    for (const ParamWrite &write : writes)
        emit signalParamWrite(write.id, write.value);
    return true;
}

bool BaseParamWidget::writeParam(quint16 id, quint32 word)
{
    // Rows write with the default event type.
    return writeParams({ ParamWrite { id, word, 1 } });
}

void BaseParamWidget::setState(int state)
{
    m_state = state;
    // Only direct child labels take the state; labels nested inside child widgets keep their own
    // look.
    for (QLabel *label : findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        applyStyleState(label, state);
    applyStyleState(this, state);
    update();
}

bool BaseParamWidget::setValue(float value)
{
    if (!m_def)
        return false;
    const float current = m_def->value().toFloat();
    // Password ids are masked in both log lines of this method.
    if (isSecret(m_id))
        qDebug() << "BaseParamWidget::setValue (check range)" << m_id << "****";
    else
        qDebug() << "BaseParamWidget::setValue (check range)" << m_id << value << current << m_def->min
                 << m_def->max;
    // The range check comes before signalSetValue, so an out-of-range entry emits nothing and
    // writes nothing.
    if (!Common::checkRange(value, m_def->min, m_def->max, static_cast<unsigned int>(m_def->discret)))
        return false;

    // signalSetValue is emitted for every in-range entry, even when no write follows because the
    // value is unchanged.
    const quint32 word = unTypeData::fromFloat(value).toU32();
    emit signalSetValue(m_id, word);
    const qint64 scaledNew = scaledToResolution(value, m_def->discret);
    const qint64 scaledCurrent = scaledToResolution(current, m_def->discret);
    if (isSecret(m_id))
        qDebug() << "BaseParamWidget::setValue (signalParamWrite)" << m_id << "****";
    else
        qDebug() << "BaseParamWidget::setValue (signalParamWrite)" << m_id << scaledNew << scaledCurrent;
    // A parameter never reported yet (NaN) differs from every entry.
    if (scaledNew != scaledCurrent || std::isnan(current))
        return writeParam(m_id, word);
    return true;
}

bool BaseParamWidget::setValue(int value)
{
    return setValue(static_cast<float>(value));
}

bool BaseParamWidget::setValue(unsigned int value)
{
    // Only the lower bound is compared, after conversion to float; the raw word is written as it
    // is, with no check for equality.
    if (!m_def || static_cast<float>(value) < m_def->min)
        return false;
    return writeParam(m_id, value);
}

bool BaseParamWidget::setValue(const QString &text)
{
    if (!m_def)
        return false;
    // physic 1 is handled as a date-time, 2 as a time interval, and any other kind as a plain
    // number in the display unit.
    switch (static_cast<quint8>(m_def->physic)) {
    case 1:
        return setTextDateTime(text);
    case 2:
        return setTextTimeInterval(text);
    default: {
        bool ok = false;
        const float number = text.toFloat(&ok);
        return ok && setDisplayNumber(number);
    }
    }
}

bool BaseParamWidget::setTextDateTime(const QString &text)
{
    // For any unitOut other than 1 and 2, the text is already a count of seconds (for example
    // "3600") and is written as a raw word.
    if (m_def->unitOut != 1 && m_def->unitOut != 2) {
        bool ok = false;
        const uint seconds = text.toUInt(&ok);
        return ok && setValue(seconds);
    }
    const QDateTime time = utcFromText(text, m_def->unitOut);
    if (!time.isValid())
        return false;
    // Date-times before the epoch give negative seconds and are rejected, as are those past the
    // unsigned 32-bit range.
    const qint64 seconds = time.toSecsSinceEpoch();
    // The controller keeps unsigned 32-bit seconds.
    if (seconds < 0 || seconds > std::numeric_limits<quint32>::max())
        return false;
    return setValue(static_cast<unsigned int>(seconds));
}

bool BaseParamWidget::setTextTimeInterval(const QString &text)
{
    const QStringList fields = text.split(QLatin1Char(':'));
    const QVector<float> weights = intervalFieldWeights(m_def->unitOut);
    // The number of fields must match the unit's weights exactly: with unitOut 5 (m:s), both "90"
    // and "1:2:3" are rejected.
    if (fields.size() != weights.size())
        return false;
    float number = 0.0f;
    for (int i = 0; i < fields.size(); ++i) {
        bool ok = false;
        number += fields.at(i).toFloat(&ok) * weights.at(i);
        // A field that fails to parse adds 0 to the sum first, but the whole text is rejected
        // right after.
        if (!ok)
            return false;
    }
    return setDisplayNumber(number);
}

bool BaseParamWidget::setDisplayNumber(float number)
{
    // convertTo turns the display-unit number back into the parameter's own unit before the range
    // check in setValue(float).
    return setValue(GuiContext::parameters()->convertTo(number, m_def, false));
}

QString BaseParamWidget::textValue(const ParameterDef *def)
{
    if (!def)
        return QString();
    // The stored value is converted into the display unit, and the parameter's validity is passed
    // to getTextValue along with it.
    const float value = GuiContext::parameters()->convertFrom(def->value().toFloat(), def, false, true);
    return Common::getTextValue(unTypeData::fromFloat(value), def, def->validity);
}

void BaseParamWidget::setTextIfChanged(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

QTimer *BaseParamWidget::createRefreshTimer(QObject *parent)
{
    auto *timer = new QTimer(parent);
    timer->setSingleShot(true);
    // The interval is 400 ms plus a multiple of 20 from 0 to 180; for example, a random remainder
    // of 7 gives 540 ms.
    timer->setInterval(400 + static_cast<int>(QRandomGenerator::global()->generate() % 10) * 20);
    return timer;
}

// The base row draws nothing; each kind of row provides its own redraw.
void BaseParamWidget::slotUpdateValue() { }

void BaseParamWidget::slotUpdateValueStart()
{
    slotUpdateValue();
}

void BaseParamWidget::slotParamUpdated(quint16 id)
{
    // Changes within one window are folded into the redraw already waiting;
    // hidden rows catch up when they are shown.
    if (isVisible() && !m_refreshTimer->isActive() && isWatched(id))
        m_refreshTimer->start();
}

void BaseParamWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A row shown after hidden updates redraws here at once instead of waiting for the refresh
    // timer.
    slotUpdateValue();
}

void BaseParamWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Focus in sets state 1 and focus out sets state 0; editRowFocusOut is the variant that keeps
    // the state while an edit runs.
    setState(1);
}

void BaseParamWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    setState(0);
}

void BaseParamWidget::editRowKeyPress(QKeyEvent *event, bool editing, const std::function<void()> &enter,
                                      const std::function<void()> &cancel)
{
    // Auto-repeated keys bypass the row's handling, so holding Enter runs enter only once.
    if (event->isAutoRepeat()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
        enter();
        return;
    case Qt::Key_Escape:
    case Qt::Key_F3:
        // Outside an edit, Escape and F3 are ignored so they travel on to the parent widgets.
        if (editing)
            cancel();
        else
            event->ignore();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_F6:
    case Qt::Key_F8:
        // While editing, Up and Down stay accepted and are dropped here, so the form cannot move
        // the focus away from the open edit.
        if (!editing)
            event->ignore();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void BaseParamWidget::editRowFocusOut(QFocusEvent *event, bool editing)
{
    QWidget::focusOutEvent(event);
    // During an edit the row keeps its current state even though the field has lost focus.
    if (!editing)
        setState(0);
}

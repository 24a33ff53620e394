#include "lineedit.h"

#include "common.h"
#include "guicontext.h"
#include "parameterdef.h"
#include "parameters.h"

#include <numeric>
#include <QDebug>
#include <QDoubleValidator>
#include <QKeyEvent>

namespace {

const QChar timeSeparator(QLatin1Char(':'));

// Digits after the last decimal point of a display mask.
int decimalsOfMask(const QString &mask)
{
    const int point = mask.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? 0 : mask.size() - point - 1;
}

QString limitText(float limit, const ParameterDef *def, bool maskWidth)
{
    const float shown = GuiContext::parameters()->convertFrom(limit, def, false, true);
    return Common::getTextValue(unTypeData::fromFloat(shown), def, true, maskWidth);
}

// Time intervals in a clock form ("m:ss", "h:mm:ss", ...) or in whole
// minutes or hours; the other time units are plain numbers.
bool isTimeForm(const ParameterDef *def)
{
    return def->physic == 2 && def->unitOut >= 3 && def->unitOut <= 8;
}

// Units of a field that make one unit of the field before it: the
// two-digit fields are minutes or seconds, the three-digit ones
// milliseconds.
int unitsPerPreviousFieldUnit(int width)
{
    return width == 3 ? 1000 : 60;
}

int digitCount(const QVector<int> &widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

// Typed digits right-aligned into the fields of a time form.
QVector<qint64> timeFieldsOfDigits(const QString &digits, const QVector<int> &widths)
{
    const QString padded = digits.rightJustified(digitCount(widths), QLatin1Char('0'));
    QVector<qint64> fields;
    int position = 0;
    for (const int width : widths) {
        fields.append(padded.mid(position, width).toLongLong());
        position += width;
    }
    return fields;
}

// The form the rows show: the leading field without leading zeros, the
// others at their full width.
QString joinTimeFields(const QVector<qint64> &fields, const QVector<int> &widths)
{
    QStringList texts { QString::number(fields.at(0)) };
    for (int i = 1; i < fields.size(); ++i)
        texts.append(QStringLiteral("%1").arg(fields.at(i), widths.at(i), 10, QLatin1Char('0')));
    return texts.join(timeSeparator);
}

void carryTimeFields(QVector<qint64> &fields, const QVector<int> &widths)
{
    for (int i = fields.size() - 1; i > 0; --i) {
        const int units = unitsPerPreviousFieldUnit(widths.at(i));
        fields[i - 1] += fields.at(i) / units;
        fields[i] %= units;
    }
}

bool isPrintable(const QString &text)
{
    return !text.isEmpty() && text.at(0).isPrint();
}

bool isTakeBackKey(int key)
{
    // The keypad has no Backspace: its Left key takes a digit back.
    return key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_F5;
}

} // namespace

LineEdit::LineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_validator(new QDoubleValidator(this))
{
    setObjectName(QStringLiteral("LineEdit"));
    setFocusPolicy(Qt::NoFocus);
    setCursorMoveStyle(Qt::VisualMoveStyle);
    m_validator->setNotation(QDoubleValidator::StandardNotation);
}

void LineEdit::init(const ParameterDef *def)
{
    if (!def)
        return;
    m_timeFieldWidths.clear();
    if (isTimeForm(def)) {
        initTime(def);
    } else if (def->physic == 1) {
        setValidator(nullptr);
        m_mask = def->unitOut == 2 ? QStringLiteral("00.00.00;0") : QStringLiteral("0000.00.00 00:00:00;0");
    } else {
        initNumber(def);
    }
}

void LineEdit::initTime(const ParameterDef *def)
{
    setValidator(nullptr);
    m_mask.clear();
    m_decimals = 0;
    m_minText = limitText(def->min, def, false);
    m_maxText = limitText(def->max, def, false);
    // As many digits per field as the display mask or the maximum needs.
    for (const QString &field : limitText(def->max, def, true).split(timeSeparator))
        m_timeFieldWidths.append(field.size());
}

void LineEdit::initNumber(const ParameterDef *def)
{
    m_mask.clear();
    m_decimals = decimalsOfMask(def->mask);
    Parameters *params = GuiContext::parameters();
    const float min = params->convertFrom(def->min, def, false, true);
    const float max = params->convertFrom(def->max, def, false, true);
    m_minText = limitText(def->min, def, false);
    m_maxText = limitText(def->max, def, false);
    m_validator->setRange(min, max, m_decimals);
    setValidator(m_validator);
    setMaxLength(qMax(m_minText.size(), m_maxText.size()));
    qDebug() << "LineEdit::init" << def->id << def->mask.size() << m_decimals << def->discret << m_minText
             << m_maxText;
}

QString LineEdit::enteredText() const
{
    if (!isTimeField() || !m_cleared)
        return displayText();
    QVector<qint64> fields = timeFieldsOfDigits(m_timeDigits, m_timeFieldWidths);
    carryTimeFields(fields, m_timeFieldWidths);
    return joinTimeFields(fields, m_timeFieldWidths);
}

void LineEdit::keyLeftPress()
{
    setCursorPosition(qMax(0, cursorPosition() - 1));
}

void LineEdit::keyRightPress()
{
    setCursorPosition(qMin(maxLength() - 1, cursorPosition() + 1));
}

void LineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
        event->ignore();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_F6:
    case Qt::Key_F8:
        return;
    default:
        break;
    }
    if (isTimeField()) {
        timeKeyPress(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_F5:
        keyLeftPress();
        return;
    case Qt::Key_Right:
    case Qt::Key_F7:
        keyRightPress();
        return;
    default:
        break;
    }
    if (event->text() == QLatin1String(".") && m_decimals == 0)
        return;
    clearOnFirstKey();
    QLineEdit::keyPressEvent(event);
}

void LineEdit::clearOnFirstKey()
{
    // Typing replaces the value instead of editing it.
    if (!m_clear || m_cleared)
        return;
    m_cleared = true;
    m_timeDigits.clear();
    clear();
}

void LineEdit::timeKeyPress(QKeyEvent *event)
{
    // By key code, so that the keypad's digits, a keyboard's digit row and
    // its numeric block type alike.
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        clearOnFirstKey();
        const bool full = m_timeDigits.size() >= digitCount(m_timeFieldWidths);
        // Leading zeros change nothing and take no place.
        if (!full && (key != Qt::Key_0 || !m_timeDigits.isEmpty()))
            m_timeDigits.append(QLatin1Char(char('0' + key - Qt::Key_0)));
        showTimeDigits();
    } else if (isTakeBackKey(key)) {
        clearOnFirstKey();
        m_timeDigits.chop(1);
        showTimeDigits();
    } else if (key != Qt::Key_Right && key != Qt::Key_F7 && !isPrintable(event->text())) {
        // Back, Escape and the like belong to the row and the form; other
        // characters and the cursor mean nothing in a time.
        event->ignore();
    }
}

void LineEdit::showTimeDigits()
{
    setText(joinTimeFields(timeFieldsOfDigits(m_timeDigits, m_timeFieldWidths), m_timeFieldWidths));
}

void LineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
    m_cleared = false;
}

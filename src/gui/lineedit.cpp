#include "lineedit.h"

#include "common.h"
#include "guicontext.h"
#include "parameterdef.h"
#include "parameters.h"

#include <QDebug>
#include <QDoubleValidator>
#include <QKeyEvent>

namespace {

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
    const quint8 physic = def->physic;
    if (physic == 2 && (def->unitOut == 3 || def->unitOut == 5 || def->unitOut == 7 || def->unitOut == 8)) {
        initInterval(def);
    } else if (physic == 1) {
        setValidator(nullptr);
        m_mask = def->unitOut == 2 ? QStringLiteral("00.00.00;0") : QStringLiteral("0000.00.00 00:00:00;0");
    } else {
        initNumber(def);
    }
}

void LineEdit::initInterval(const ParameterDef *def)
{
    setValidator(nullptr);
    m_decimals = 0;
    QString digits = limitText(def->max, def, true);
    for (QChar &c : digits) {
        if (c.isDigit())
            c = QLatin1Char('0');
    }
    m_mask = digits + QLatin1String(";0");
    // The limits in the same fixed-width form the operator types.
    setInputMask(m_mask);
    setText(limitText(def->min, def, true));
    m_minText = text();
    setText(limitText(def->max, def, true));
    m_maxText = text();
    setInputMask(QString());
    clear();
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
    // Typing replaces the value instead of editing it.
    if (m_clear && !m_cleared) {
        m_cleared = true;
        clear();
    }
    QLineEdit::keyPressEvent(event);
}

void LineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
    m_cleared = false;
}

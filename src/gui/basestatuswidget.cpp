/*
 * Draws a read-only row of name, value and unit. The raw-word mode set by setBitEnabled or
 * setHexEnabled decides the layout, through updateWideValue, and the text, through
 * slotUpdateValue. The setters call both, so layout and text always agree. A press emits the row
 * number so the form can move the focus.
 */
#include "basestatuswidget.h"

#include "common.h"
#include "guicontext.h"
#include "parameters.h"

#include <QHBoxLayout>
#include <QLabel>

BaseStatusWidget::BaseStatusWidget(quint16 id, int row, QWidget *parent)
    : BaseParamWidget(id, parent)
    , m_row(row)
    , m_nameLabel(new QLabel(Common::getTextFromId(id), this))
    , m_valueLabel(new QLabel(this))
    , m_unitLabel(new QLabel(this))
{
    m_nameLabel->setObjectName(QStringLiteral("nameLabel_"));
    m_nameLabel->setWordWrap(true);
    m_nameLabel->setMinimumHeight(minimumHeight());
    m_valueLabel->setObjectName(QStringLiteral("valueLabel_"));
    m_unitLabel->setObjectName(QStringLiteral("unitLabel_"));
    m_unitLabel->setFixedWidth(105);
    m_unitLabel->setWordWrap(true);
    // The unit text is set only here, so a parameter that is unknown at construction leaves it
    // empty.
    if (parameter())
        m_unitLabel->setText(GuiContext::parameters()->getTextUnit(parameter()));

    rowLayout()->addWidget(m_nameLabel, 1);
    rowLayout()->addWidget(m_valueLabel);
    rowLayout()->addWidget(m_unitLabel);
    setFocusPolicy(Qt::StrongFocus);
    updateWideValue();
    setState(0);
}

void BaseStatusWidget::setName(const QString &name)
{
    m_nameLabel->setText(name);
}

void BaseStatusWidget::setBitEnabled(bool enabled)
{
    setRawWord(RawWord::Bits, enabled);
}

void BaseStatusWidget::setHexEnabled(bool enabled)
{
    setRawWord(RawWord::Hex, enabled);
}

void BaseStatusWidget::setRawWord(RawWord raw, bool enabled)
{
    // Enabling one mode replaces the other. Disabling a mode that is not active keeps the current
    // one, so setHexEnabled(false) leaves bit mode on.
    if (enabled)
        m_raw = raw;
    else if (m_raw == raw)
        m_raw = RawWord::None;
    updateWideValue();
    slotUpdateValue();
}

void BaseStatusWidget::setValueWidth(int width)
{
    m_valueLabel->setFixedWidth(width);
}

void BaseStatusWidget::setUnitWidth(int width)
{
    m_unitLabel->setFixedWidth(width);
}

void BaseStatusWidget::updateWideValue()
{
    const ParameterDef *def = parameter();
    // The code treats physic 1 with output unit 1 as a date-time. A date-time or any raw mode gets
    // the 198-pixel field with no unit; other values get 93 pixels with the unit shown.
    const bool dateTime = def && def->physic == 1 && def->unitOut == 1;
    const bool wide = dateTime || m_raw != RawWord::None;
    m_valueLabel->setFixedWidth(wide ? 198 : 93);
    m_unitLabel->setVisible(!wide);
}

void BaseStatusWidget::slotUpdateValue()
{
    const ParameterDef *def = parameter();
    if (!def)
        return;
    const quint32 word = def->value().toU32();
    // Normal mode uses the base text whatever the validity; only the raw modes replace an invalid
    // value with three dashes.
    if (m_raw == RawWord::None)
        setTextIfChanged(m_valueLabel, textValue(def));
    else if (!def->validity)
        setTextIfChanged(m_valueLabel, QStringLiteral("---"));
    else if (m_raw == RawWord::Bits)
        setTextIfChanged(m_valueLabel, QStringLiteral("%1b").arg(word, 16, 2, QLatin1Char('0')));
    else
        setTextIfChanged(m_valueLabel, QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0')).toUpper());
}

void BaseStatusWidget::mousePressEvent(QMouseEvent *)
{
    // The form moves the focus here.
    emit mousePress(m_row);
}

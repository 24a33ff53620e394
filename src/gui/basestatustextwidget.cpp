/*
 * Shows a parameter's state as text in a fixed 198-pixel field. The text comes from the text
 * function when one is set, and otherwise from the first (value, text) pair whose key equals the
 * value. Setting either source redraws the row at once, and a press reports the row number through
 * mousePress.
 */
#include "basestatustextwidget.h"

#include "common.h"
#include "parameterdef.h"

#include <QHBoxLayout>
#include <QLabel>

BaseStatusTextWidget::BaseStatusTextWidget(quint16 id, int row, QWidget *parent)
    : BaseParamWidget(id, parent)
    , m_row(row)
    , m_nameLabel(new QLabel(Common::getTextFromId(id), this))
    , m_valueLabel(new QLabel(this))
{
    m_nameLabel->setObjectName(QStringLiteral("nameLabel_"));
    m_nameLabel->setWordWrap(true);
    m_valueLabel->setObjectName(QStringLiteral("valueTextLabel_"));
    m_valueLabel->setFixedWidth(198);
    m_valueLabel->setWordWrap(true);

    rowLayout()->addWidget(m_nameLabel, 1);
    rowLayout()->addWidget(m_valueLabel);
    setFocusPolicy(Qt::StrongFocus);
    setState(0);
}

void BaseStatusTextWidget::setName(const QString &name)
{
    m_nameLabel->setText(name);
}

void BaseStatusTextWidget::setValueWidth(int width)
{
    m_valueLabel->setFixedWidth(width);
}

void BaseStatusTextWidget::setValuesList(const PairList &values)
{
    m_values = values;
    slotUpdateValue();
}

void BaseStatusTextWidget::setTextOf(const std::function<QString(int)> &textOf)
{
    m_textOf = textOf;
    slotUpdateValue();
}

void BaseStatusTextWidget::slotUpdateValue()
{
    // An invalid or unlisted state keeps the last text shown.
    const ParameterDef *def = parameter();
    if (!def || !def->validity)
        return;
    const float value = def->value().toFloat();
    // The function takes precedence over the list. The float value is truncated toward zero before
    // the call, so 3.7 gives code 3.
    if (m_textOf) {
        setTextIfChanged(m_valueLabel, m_textOf(int(value)));
        return;
    }
    for (int i = 0; i < m_values.size(); ++i) {
        // Keys are compared as floats and need an exact match: a value of 2.5 matches no integer
        // key, so the earlier text stays.
        if (static_cast<float>(m_values.key(i)) == value) {
            setTextIfChanged(m_valueLabel, m_values.value(i));
            return;
        }
    }
}

void BaseStatusTextWidget::mousePressEvent(QMouseEvent *)
{
    // The form moves the focus here.
    emit mousePress(m_row);
}

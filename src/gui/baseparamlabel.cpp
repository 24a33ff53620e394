/*
 * Shows one parameter as a centred, word-wrapped label. slotUpdateValue writes the formatted value
 * text, or, when a text list was given, the list entry that the integer value indexes.
 */
#include "baseparamlabel.h"

#include "parameterdef.h"

#include <QHBoxLayout>
#include <QLabel>

BaseParamLabel::BaseParamLabel(quint16 id, const QStringList &texts, QWidget *parent)
    : BaseParamWidget(id, parent)
    , m_texts(texts)
    , m_label(new QLabel(this))
{
    m_label->setObjectName(QStringLiteral("BaseLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    rowLayout()->addWidget(m_label);
}

void BaseParamLabel::slotUpdateValue()
{
    const ParameterDef *def = parameter();
    if (!def)
        return;
    if (m_texts.isEmpty()) {
        setTextIfChanged(m_label, textValue(def));
        return;
    }
    // A value with no text of its own keeps the last one shown.
    const qint64 index = def->value().toInteger();
    // An invalid value or an index outside the list (for example 5 with three texts) leaves the
    // label unchanged.
    if (def->validity && index >= 0 && index < m_texts.size())
        setTextIfChanged(m_label, m_texts.at(static_cast<int>(index)));
}

/*
 * Shows a 128-bit identifier kept in four 32-bit parameters, as upper-case hex in groups of
 * 8-4-4-4-12. The first id is the row's own parameter. An update of any of the other three is
 * passed on as an update of the first, so a change to any word redraws the row.
 */
#include "baseuuidwidget.h"

#include "common.h"
#include "guicontext.h"
#include "parameters.h"

#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>

BaseUuidWidget::BaseUuidWidget(quint16 id1, quint16 id2, quint16 id3, quint16 id4, int row, QWidget *parent)
    : BaseParamWidget(id1, parent)
    , m_ids { id1, id2, id3, id4 }
    , m_row(row)
    , m_nameLabel(new QLabel(Common::getTextFromId(id1), this))
    , m_valueLabel(new QLabel(this))
{
    m_nameLabel->setObjectName(QStringLiteral("nameLabel_"));
    m_nameLabel->setWordWrap(true);
    m_valueLabel->setObjectName(QStringLiteral("valueLongLabel_"));
    rowLayout()->addWidget(m_nameLabel, 1);
    rowLayout()->addWidget(m_valueLabel);
    setFocusPolicy(Qt::StrongFocus);
    if (Parameters *params = GuiContext::parameters()) {
        connect(params, &Parameters::signalParamUpdated, this, [this](quint16 id) {
            // Only ids two to four are passed on; the row's own id is left out of this forwarding.
            if (id != m_ids.front() && m_ids.end() != std::find(m_ids.begin(), m_ids.end(), id))
                slotParamUpdated(paramId());
        });
    }
    setState(0);
}

void BaseUuidWidget::setName(const QString &name)
{
    m_nameLabel->setText(name);
}

QString BaseUuidWidget::text() const
{
    return m_valueLabel->text();
}

void BaseUuidWidget::slotUpdateValue()
{
    Parameters *params = GuiContext::parameters();
    if (!params || !parameter())
        return;
    std::array<quint32, 4> words {};
    for (size_t i = 0; i < words.size(); ++i)
        words.at(i) = params->getU32(m_ids.at(i));
    // A zero first word empties the field, whatever the other three words hold.
    if (words.at(0) == 0) {
        setTextIfChanged(m_valueLabel, QString());
        return;
    }
    const QChar zero(QLatin1Char('0'));
    // Words 1 and 2 are split into 16-bit halves. Words 0x12345678, 0x9ABCDEF0, 0x11112222 and
    // 0x33334444 give 12345678-9ABC-DEF0-1111-222233334444.
    const QString text = QStringLiteral("%1-%2-%3-%4-%5%6")
                             .arg(words.at(0), 8, 16, zero)
                             .arg(words.at(1) >> 16, 4, 16, zero)
                             .arg(words.at(1) & 0xFFFF, 4, 16, zero)
                             .arg(words.at(2) >> 16, 4, 16, zero)
                             .arg(words.at(2) & 0xFFFF, 4, 16, zero)
                             .arg(words.at(3), 8, 16, zero);
    setTextIfChanged(m_valueLabel, text.toUpper());
}

void BaseUuidWidget::mousePressEvent(QMouseEvent *)
{
    // The form moves the focus here.
    emit mousePress(m_row);
}

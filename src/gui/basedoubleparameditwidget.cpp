/*
 * Shows and writes one long decimal number split across two parameters. The constructor widens the
 * field and redraws when either parameter changes. slotUpdateValue joins the two halves into one
 * text, and slotEditingEnd splits the typed text and writes both halves in one call.
 */
#include "basedoubleparameditwidget.h"

#include "guicontext.h"
#include "lineedit.h"
#include "parameters.h"

#include <QDebug>
#include <QLabel>

namespace {

constexpr int lowDigits = 9;

} // namespace

BaseDoubleParamEditWidget::BaseDoubleParamEditWidget(quint16 id1, quint16 id2, int row, QWidget *parent)
    : BaseEditWidget(id1, row, parent)
    , m_id2(id2)
{
    lineEdit()->setObjectName(QStringLiteral("valueLongLabel_"));
    lineEdit()->setFixedWidth(198);
    unitLabel()->hide();
    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this, [this](quint16 id) {
        if (id == m_id2)
            slotParamUpdated(paramId());
    });
}

void BaseDoubleParamEditWidget::slotUpdateValue()
{
    const ParameterDef *def = parameter();
    if (!def || !isIdle())
        return;
    lineEdit()->setEditMask(QStringLiteral("%1;0").arg(def->mask));
    Parameters *params = GuiContext::parameters();
    const quint32 low = params->getU32(paramId());
    const quint32 high = params->getU32(m_id2);
    // With high 12 and low 345 the text is 12 followed by 000000345; a zero high part shows the
    // low part without padding.
    lineEdit()->setText(high == 0 ? QString::number(low)
                                  : QString::number(high)
                                + QStringLiteral("%1").arg(low, lowDigits, 10, QLatin1Char('0')));
}

void BaseDoubleParamEditWidget::slotEditingEnd()
{
    setEditing(false);
    const QString text = lineEdit()->displayText().trimmed();
    qDebug() << "End edit param id:" << paramId() << "text:" << text;
    closeEditor(text);
    // For 12000000345 (11 characters) high is the first two, 12, and the last nine give 345; a
    // text of nine or fewer characters leaves high empty, which converts to 0.
    const QString high = text.left(qMax(0, text.size() - lowDigits));
    const bool ok = writeParams({ ParamWrite { paramId(), text.right(lowDigits).toUInt(), 1 },
                                  ParamWrite { m_id2, high.toUInt(), 1 } });
    if (!ok)
        undoChanges();
    setWarning(!ok);
    emit signalEditingEnd(ok);
    restoreFooter();
}

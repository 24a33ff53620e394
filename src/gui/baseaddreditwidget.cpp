/*
 * Edits an IPv4 address stored in four parameters, one octet each, as a single masked text field.
 * Every octet shows as three zero-padded digits, and a change to any of the four parameters
 * refreshes the field. On editing end the text is split, each octet is checked against its
 * parameter's limits, and only then are all four written in one call. A refused address restores
 * the shown value and raises the warning state.
 */
#include "baseaddreditwidget.h"

#include "common.h"
#include "guicontext.h"
#include "lineedit.h"
#include "parameters.h"

#include <QDebug>
#include <QLabel>

BaseAddrEditWidget::BaseAddrEditWidget(quint16 id1, quint16 id2, quint16 id3, quint16 id4, int row,
                                       QWidget *parent)
    : BaseEditWidget(id1, row, parent)
    , m_ids { id1, id2, id3, id4 }
{
    lineEdit()->setObjectName(QStringLiteral("valueLongLabel_"));
    lineEdit()->setFixedWidth(198);
    unitLabel()->hide();
    // The base widget follows only id1, so the other three octets need their own connections to
    // refresh the field.
    for (quint16 id : m_ids)
        connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this, [this, id](quint16 updated) {
            if (updated == id)
                slotParamUpdated(paramId());
        });
}

void BaseAddrEditWidget::slotUpdateValue()
{
    ParameterDef *def = parameter();
    // The field is not redrawn while the operator is typing, so an incoming update cannot
    // overwrite the edit.
    if (!def || !isIdle())
        return;
    // A date-time form installs no numeric validator; the address has its
    // own mask.
    def->physic = 1;
    lineEdit()->init(def);
    lineEdit()->setEditMask(QStringLiteral("000.000.000.000;0"));
    Parameters *params = GuiContext::parameters();
    QString text = QStringLiteral("%1.%2.%3.%4");
    for (quint16 id : m_ids)
        text = text.arg(static_cast<int>(params->get(id)), 3, 10, QLatin1Char('0'));
    lineEdit()->setText(text);
}

void BaseAddrEditWidget::slotEditingEnd()
{
    setEditing(false);
    const QString text = lineEdit()->displayText();
    qDebug() << "End edit param id:" << paramId() << "text:" << text;
    closeEditor(text);
    const bool ok = writeAddress(text);
    if (!ok)
        undoChanges();
    setWarning(!ok);
    emit signalEditingEnd(ok);
    restoreFooter();
}

bool BaseAddrEditWidget::writeAddress(const QString &text)
{
    const QStringList octets = text.split(QLatin1Char('.'));
    // Any text that does not split into four parts is refused before anything is written.
    if (octets.size() != static_cast<int>(m_ids.size()))
        return false;
    Parameters *params = GuiContext::parameters();
    std::array<float, 4> values {};
    // All four octets are converted and range-checked first. A single bad octet returns before the
    // write list is built, so no parameter changes.
    for (int i = 0; i < octets.size(); ++i) {
        const ParameterDef *def = params->getParameter(m_ids.at(i));
        bool ok = false;
        values.at(i) = static_cast<float>(octets.at(i).toInt(&ok));
        if (!def || !ok || !Common::checkRange(values.at(i), def->min, def->max, def->discret))
            return false;
    }
    QVector<ParamWrite> writes;
    for (size_t i = 0; i < m_ids.size(); ++i)
        writes.append(ParamWrite { m_ids.at(i), unTypeData::fromFloat(values.at(i)).toU32(), 1 });
    return writeParams(writes);
}

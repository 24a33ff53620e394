#include "baseprotectionform.h"

#include "common.h"
#include "guicontext.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "parameters.h"

#include <algorithm>

namespace {

bool isShown(const ProtectionRow &row)
{
    if (row.kind == ProtectionRow::Restart
        && GuiContext::integerValue(BaseProtectionForm::paramShowRestart) == 0)
        return false;
    return row.dependsOn == 0 || !row.shownFor || row.shownFor(GuiContext::integerValue(row.dependsOn));
}

QString rowName(const ProtectionRow &row)
{
    return row.name ? QObject::tr(row.name) : Common::getTextFromId(row.id);
}

} // namespace

BaseProtectionForm::BaseProtectionForm(QWidget *parent)
    : BaseForm(parent, true)
{
    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this,
            &BaseProtectionForm::slotParamUpdated);
}

void BaseProtectionForm::createForm()
{
    const QList<ProtectionRow> all = rows();
    addRows(all);
    if (resetParam() != 0)
        addButtonResetDefault(resetParam());
    // Kept once: every parameter update of the station passes through the
    // check below.
    m_rebuildIds = rebuildParams();
    const bool hasRestartRow = std::any_of(all.cbegin(), all.cend(), [](const ProtectionRow &row) {
        return row.kind == ProtectionRow::Restart;
    });
    if (hasRestartRow && !m_rebuildIds.contains(paramShowRestart))
        m_rebuildIds.append(paramShowRestart);
}

void BaseProtectionForm::addRows(const QList<ProtectionRow> &rows)
{
    for (const ProtectionRow &row : rows)
        if (isShown(row))
            addRow(row);
}

void BaseProtectionForm::addRow(const ProtectionRow &row)
{
    switch (row.kind) {
    case ProtectionRow::Mode:
        addComboBox(rowName(row), row.id, Common::listTextProtMode(false));
        break;
    case ProtectionRow::ModeNoRestart:
        addComboBox(rowName(row), row.id, Common::listTextProtMode(true));
        break;
    case ProtectionRow::Restart:
        addComboBox(rowName(row), row.id, Common::listTextOnOff());
        break;
    case ProtectionRow::Combo:
        addComboBox(rowName(row), row.id, row.values ? row.values() : Common::listTextOnOff());
        break;
    case ProtectionRow::Edit:
        addEdit(rowName(row), row.id);
        break;
    case ProtectionRow::Status:
        addStatusNum(rowName(row), row.id);
        break;
    }
}

QList<quint16> BaseProtectionForm::rebuildParams() const
{
    QList<quint16> ids;
    for (const ProtectionRow &row : rows())
        if (row.dependsOn != 0 && !ids.contains(row.dependsOn))
            ids.append(row.dependsOn);
    return ids;
}

void BaseProtectionForm::slotParamUpdated(quint16 id)
{
    // Only the screen on show rebuilds: the rebuild replaces the whole list.
    if (!m_rebuildIds.contains(id) || !isVisible())
        return;
    MainWindow::instance()->addForm(siblingForms(), QLatin1String(metaObject()->className()));
}

void BaseProtectionForm::addButtonResetDefault(quint16 resetId)
{
    m_resetId = resetId;
    addButton(QObject::tr("Сбросить уставки по умолчанию"), SLOT(showResetDefaultDialog()));
}

void BaseProtectionForm::showResetDefaultDialog()
{
    askResetDefault(this, m_resetId);
}

bool BaseProtectionForm::askResetDefault(QWidget *parent, quint16 resetId)
{
    if (GuiContext::isAccess && !GuiContext::isAccess(parent, resetId, 0, QString()))
        return false;
    auto *question = new MessageDialog(QObject::tr("Сбросить уставки по умолчанию") + QStringLiteral("?"),
                                       MessageDialog::Question, parent);
    question->setAttribute(Qt::WA_DeleteOnClose);
    if (question->showLoop() != QDialog::Accepted)
        return false;
    GuiContext::parameters()->set(resetId, 1);
    return true;
}

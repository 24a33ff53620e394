#include "baseprotectionform.h"

#include "common.h"
#include "guicontext.h"
#include "messagedialog.h"
#include "parameters.h"

#include <algorithm>

namespace {

PairList allModes()
{
    return Common::listTextProtMode(false);
}

PairList modesWithoutRestart()
{
    return Common::listTextProtMode(true);
}

FormRow tableRow(const ProtectionRow &row)
{
    FormRow table;
    switch (row.kind) {
    case ProtectionRow::Mode:
        table = FormRow::combo(row.id, allModes, row.name);
        break;
    case ProtectionRow::ModeNoRestart:
        table = FormRow::combo(row.id, modesWithoutRestart, row.name);
        break;
    case ProtectionRow::Restart:
        table = FormRow::combo(row.id, Common::listTextOnOff, row.name)
                    .when(BaseProtectionForm::paramShowRestart, RowValue::nonZero);
        break;
    case ProtectionRow::Combo:
        table = FormRow::combo(row.id, row.values ? row.values : Common::listTextOnOff, row.name);
        break;
    case ProtectionRow::Edit:
        table = FormRow::edit(row.id, row.name);
        break;
    case ProtectionRow::Status:
        table = FormRow::status(row.id, row.name);
        break;
    }
    if (row.dependsOn != 0 && row.shownFor)
        table = table.when(row.dependsOn, row.shownFor);
    return table;
}

} // namespace

BaseProtectionForm::BaseProtectionForm(QWidget *parent)
    : BaseRowsForm(parent)
{ }

void BaseProtectionForm::createForm()
{
    BaseRowsForm::createForm();
    if (resetParam() != 0)
        addButtonResetDefault(resetParam());
    // The restart switch rebuilds a screen with a restart row even where the
    // screen chooses its own rebuild parameters.
    const QList<ProtectionRow> all = rows();
    const bool hasRestartRow = std::any_of(all.cbegin(), all.cend(), [](const ProtectionRow &row) {
        return row.kind == ProtectionRow::Restart;
    });
    if (hasRestartRow)
        addRebuildParam(paramShowRestart);
}

QList<FormRow> BaseProtectionForm::formRows() const
{
    QList<FormRow> table;
    for (const ProtectionRow &row : rows())
        table.append(tableRow(row));
    return table;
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
    if (!GuiContext::hasAccess(parent, resetId))
        return false;
    if (!MessageDialog::ask(parent, QObject::tr("Сбросить уставки по умолчанию") + QStringLiteral("?")))
        return false;
    GuiContext::parameters()->set(resetId, 1);
    return true;
}

/*
 * Builds the data-confirmation screen. createForm adds one edit row for each id from paramIds, and
 * it records the inductance method and filter flag it used. Each row's writes go to the
 * ParametersCheck, which holds what is confirmed, and the rows are marked red from it.
 * slotParamUpdated rebuilds the form when the method or filter changes, and it marks the rows
 * again when confirmations may have changed.
 */
#include "settingswizardform.h"

#include "baseeditwidget.h"
#include "common.h"
#include "guicontext.h"
#include "messagedialog.h"
#include "parameters.h"
#include "parameterscheck.h"

namespace {

constexpr quint16 motorInductance = 696;
constexpr quint16 phaseInductiveResistance = 697;

// The value is narrowed to quint16 before it is compared with a stored method.
quint16 inductanceMethod()
{
    return quint16(GuiContext::integerValue(ParametersCheck::paramInductanceMethod));
}

bool hasFilter()
{
    return GuiContext::integerValue(ParametersCheck::paramFilterPresent) != 0;
}

// This is null when GuiContext has no check provider. Callers then treat every datum as confirmed,
// and writes go only to the row.
ParametersCheck *check()
{
    return GuiContext::parametersCheck ? GuiContext::parametersCheck() : nullptr;
}

} // namespace

SettingsWizardForm::SettingsWizardForm(QWidget *parent)
    : BaseForm(parent)
{
    setTitle(QObject::tr("Мастер настроек"));
    setObjectName(QStringLiteral("SettingsWizardForm"));
    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this,
            &SettingsWizardForm::slotParamUpdated);
}

QList<quint16> SettingsWizardForm::paramIds()
{
    // Method 0 drops 697 and method 1 drops 696. Any other method keeps both.
    const quint16 method = inductanceMethod();
    QList<quint16> ids;
    for (const quint16 id : ParametersCheck::generalIdList)
        if (!(id == phaseInductiveResistance && method == 0) && !(id == motorInductance && method == 1))
            ids.append(id);
    if (hasFilter())
        for (const quint16 id : ParametersCheck::filterIdList)
            ids.append(id);
    return ids;
}

void SettingsWizardForm::createForm()
{
    // These are saved so that isStale can tell whether the rows still match the parameters.
    m_method = inductanceMethod();
    m_filter = hasFilter();
    for (const quint16 id : paramIds())
        addDataRow(id);
}

void SettingsWizardForm::addDataRow(quint16 id)
{
    BaseEditWidget *row = addEdit(id);
    m_rows.append(row);
    // Every value the row sets is also sent to the check, which records the confirmation.
    if (ParametersCheck *confirmations = check())
        connect(row, &BaseParamWidget::signalSetValue, confirmations, &ParametersCheck::slotSetValueParam);
    // The row clears its mark after every accepted entry; the check decides
    // (an entry of 0 confirms nothing, and the operator is told why).
    connect(row, &BaseEditWidget::signalEditingEnd, this, [this, row](bool ok) {
        // A rejected entry stays marked. An accepted one is marked only if the check still holds
        // the datum as not confirmed.
        showMark(row, !ok);
        if (ok && !isConfirmed(row->paramId()))
            MessageDialog::inform(this,
                                  QObject::tr("Значение 0 не подтверждает параметр.\n"
                                              "Введите действительное значение"));
    });
    showMark(row);
}

bool SettingsWizardForm::isConfirmed(quint16 id)
{
    const ParametersCheck *confirmations = check();
    const ParameterCheckDef *entry = confirmations ? confirmations->entry(id) : nullptr;
    // A datum the check does not list, or any datum when there is no check, counts as confirmed.
    return !entry || entry->confirmed;
}

void SettingsWizardForm::showMark(BaseEditWidget *row, bool rejected)
{
    // The row turns red when the entry was rejected or the datum is not confirmed.
    row->setWarning(rejected || !isConfirmed(row->paramId()));
}

void SettingsWizardForm::showMarks()
{
    for (BaseEditWidget *row : qAsConst(m_rows))
        showMark(row);
}

bool SettingsWizardForm::isStale() const
{
    // This is false before the form is created. After that, it is true if either the method or the
    // filter flag differs from the values at build time.
    return isCreated() && (inductanceMethod() != m_method || hasFilter() != m_filter);
}

void SettingsWizardForm::slotParamUpdated(quint16 id)
{
    if (!isCreated())
        return;
    // A change of method or filter rebuilds the form only when the row choice really differs.
    // Otherwise nothing else is done for these ids.
    if (id == ParametersCheck::paramInductanceMethod || id == ParametersCheck::paramFilterPresent) {
        if (isStale())
            requestRebuild();
        return;
    }
    // A change from elsewhere may have withdrawn the confirmations.
    const ParametersCheck *confirmations = check();
    // Only the confirmed flag or a datum the check lists makes all rows be marked again.
    if (id == ParametersCheck::paramConfirmed || (confirmations && confirmations->entry(id)))
        showMarks();
}

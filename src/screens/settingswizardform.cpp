#include "settingswizardform.h"

#include "baseeditwidget.h"
#include "common.h"
#include "guicontext.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "parameters.h"
#include "parameterscheck.h"

namespace {

constexpr quint16 motorInductance = 696;
constexpr quint16 phaseInductiveResistance = 697;
constexpr quint16 activePhaseResistance = 1173;

quint16 inductanceMethod()
{
    return quint16(GuiContext::integerValue(ParametersCheck::paramInductanceMethod));
}

bool hasFilter()
{
    return GuiContext::integerValue(ParametersCheck::paramFilterPresent) != 0;
}

// The parameter names table has no name for the active phase resistance.
QString rowName(quint16 id)
{
    return id == activePhaseResistance ? QObject::tr("Активное сопротивление фазы")
                                       : Common::getTextFromId(id);
}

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
    m_method = inductanceMethod();
    m_filter = hasFilter();
    for (const quint16 id : paramIds())
        addDataRow(id);
}

void SettingsWizardForm::addDataRow(quint16 id)
{
    BaseEditWidget *row = addEdit(rowName(id), id);
    m_rows.append(row);
    if (ParametersCheck *confirmations = check())
        connect(row, &BaseParamWidget::signalSetValue, confirmations, &ParametersCheck::slotSetValueParam);
    // The row clears its mark after every accepted entry; the check decides
    // (an entry of 0 confirms nothing).
    connect(row, &BaseEditWidget::signalEditingEnd, this, [this, row](bool ok) { showMark(row, !ok); });
    showMark(row);
}

void SettingsWizardForm::showMark(BaseEditWidget *row, bool rejected)
{
    const ParametersCheck *confirmations = check();
    const ParameterCheckDef *entry = confirmations ? confirmations->entry(row->paramId()) : nullptr;
    row->setWarning(rejected || (entry && !entry->confirmed));
}

void SettingsWizardForm::showMarks()
{
    for (BaseEditWidget *row : qAsConst(m_rows))
        showMark(row);
}

void SettingsWizardForm::returnBackForm()
{
    MainWindow::instance()->addForm(new MainMenu, 0);
}

bool SettingsWizardForm::isStale() const
{
    return isCreated() && (inductanceMethod() != m_method || hasFilter() != m_filter);
}

void SettingsWizardForm::slotParamUpdated(quint16 id)
{
    if (!isCreated())
        return;
    if (id == ParametersCheck::paramInductanceMethod || id == ParametersCheck::paramFilterPresent) {
        if (isStale())
            MainWindow::instance()->rebuildShownForm(
                this, [] { return QList<BaseForm *> { new SettingsWizardForm }; });
        return;
    }
    // A change from elsewhere may have withdrawn the confirmations.
    const ParametersCheck *confirmations = check();
    if (id == ParametersCheck::paramConfirmed || (confirmations && confirmations->entry(id)))
        showMarks();
}

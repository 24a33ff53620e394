/*
 * A menu with one entry per correction quantity, each opening a CorrectionForm, headed by the box
 * of parameter 2085.
 */
#include "correctionsform.h"

#include "correctionform.h"
#include "menuentry.h"

CorrectionsForm::CorrectionsForm(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Корректировки"));
    setObjectName(QStringLiteral("CorrectionsForm"));
}

QList<MenuEntry> CorrectionsForm::menuEntries()
{
    QList<MenuEntry> entries;
    // Runs up to quantityCount, so every enum value up to AnalogInputs gets an entry without
    // changes here.
    for (int quantity = 0; quantity < CorrectionForm::quantityCount; ++quantity) {
        const auto shown = CorrectionForm::Quantity(quantity);
        entries.append(formEntry<CorrectionForm>(CorrectionForm::quantityTitle(shown), shown));
    }
    return entries;
}

QList<BaseForm *> CorrectionsForm::createNextForm()
{
    return buildForms(menuEntries());
}

// Whether the corrections act at all (parameter 2085), above the entries.
QList<FormRow> CorrectionsForm::leadingRows() const
{
    return { FormRow::combo(paramCorrections) };
}

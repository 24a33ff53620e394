#include "correctionsform.h"

CorrectionsForm::CorrectionsForm(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Корректировки"));
    setObjectName(QStringLiteral("CorrectionsForm"));
}

QList<MenuEntry> CorrectionsForm::menuEntries()
{
    // Rows in order: a combo box for parameter 2085, then the entries "Корректировка тока на входе"
    // CorrectionsCurrentIn, "Корректировка напряжения на входе" CorrectionsVoltageIn, "Корректировка тока на
    // выходе" CorrectionsCurrentOut, "Корректировка напряжения на выходе" CorrectionsVoltageOut,
    // "Корректировка тока трансформатора" CorrectionsCurrentTrans, "Корректировка напряжения
    // трансформатора" CorrectionsVoltageTrans, "Корректировка тока двигателя" CorrectionsCurrentMotor,
    // "Корректировка напряжения двигателя" CorrectionsVoltageMotor, "Корректировка аналоговых входов"
    // CorrectionAI.
    return {};
}

QList<BaseForm *> CorrectionsForm::createNextForm()
{
    return buildForms(menuEntries());
}

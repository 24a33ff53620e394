#include "protectionphaserotationform.h"

#include "common.h"
#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionssupplymenu.h"

namespace {
PairList phaseOrders()
{
    PairList list;
    for (quint16 order = 0; order < 2; ++order)
        list.append(order, Common::getTextPhaseRotation(order));
    return list;
}
} // namespace

ProtectionPhaseRotationForm::ProtectionPhaseRotationForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Чередование фаз"));
    setObjectName(QStringLiteral("ProtectionPhaseRotationForm"));
}

QList<ProtectionRow> ProtectionPhaseRotationForm::rows() const
{
    return {
        { ProtectionRow::ModeNoRestart, 103, QT_TRANSLATE_NOOP("QObject", "Чередование фаз") },
        { ProtectionRow::Combo, 110, nullptr, phaseOrders },
    };
}

QList<BaseForm *> ProtectionPhaseRotationForm::siblingForms() const
{
    return ProtectionsSupplyMenu::createNextForm();
}

void ProtectionPhaseRotationForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsSupplyMenu::staticMetaObject.className()));
}

#include "protectionresistanceisolationform.h"

#include "common.h"
#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionsothermenu.h"

namespace {
constexpr qint64 serviceLevel = 3;

bool isServiceLevel(qint64 level)
{
    return level >= serviceLevel;
}

bool isBelowServiceLevel(qint64 level)
{
    return level < serviceLevel;
}

PairList resistanceSources()
{
    PairList list;
    for (quint16 source = 0; source < 6; ++source)
        list.append(source, Common::getTextSourceR(source));
    return list;
}
} // namespace

ProtectionResistanceIsolationForm::ProtectionResistanceIsolationForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Сопротивление изоляции"));
    setObjectName(QStringLiteral("ProtectionResistanceIsolationForm"));
}

QList<ProtectionRow> ProtectionResistanceIsolationForm::rows() const
{
    return {
        { ProtectionRow::Mode, 238, nullptr, nullptr, 572, isServiceLevel },
        { ProtectionRow::ModeNoRestart, 238, nullptr, nullptr, 572, isBelowServiceLevel },
        { ProtectionRow::Restart, 1495 },
        { ProtectionRow::Combo, 247, nullptr, resistanceSources },
        { ProtectionRow::Edit, 245 },
        { ProtectionRow::Combo, 1130 },
        { ProtectionRow::Edit, 2155 },
        { ProtectionRow::Status, 1131, QT_TRANSLATE_NOOP("QObject", "R изоляции до коррекции") },
        { ProtectionRow::Combo, 1033, nullptr, Common::listSignAxis },
        { ProtectionRow::Edit, 1032 },
        { ProtectionRow::Edit, 514 },
        { ProtectionRow::Status, 11 },
    };
}

QList<BaseForm *> ProtectionResistanceIsolationForm::siblingForms() const
{
    return ProtectionsOtherMenu::createNextForm();
}

void ProtectionResistanceIsolationForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsOtherMenu::staticMetaObject.className()));
}

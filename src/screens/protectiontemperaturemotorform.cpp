#include "protectiontemperaturemotorform.h"

#include "mainwindow.h"
#include "protectionsdhsmenu.h"
#include "protectionsmenu.h"

namespace {
bool isRestartMode(qint64 mode)
{
    return mode == 2;
}

// The motor temperature comes from the downhole sensor or an analog input.
PairList temperatureSensors()
{
    PairList list;
    list.append(0, QObject::tr("ТМС"));
    list.append(1, QObject::tr("Аналоговый вход"));
    return list;
}
} // namespace

ProtectionTemperatureMotorForm::ProtectionTemperatureMotorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Температура двигателя"));
    setObjectName(QStringLiteral("ProtectionTemperatureMotorForm"));
}

QList<ProtectionRow> ProtectionTemperatureMotorForm::rows() const
{
    return {
        { ProtectionRow::Mode, 223 },
        { ProtectionRow::Restart, 1492 },
        { ProtectionRow::Edit, 230 },
        { ProtectionRow::Combo, 1215, nullptr, temperatureSensors },
        { ProtectionRow::Edit, 225 },
        { ProtectionRow::Edit, 226, QT_TRANSLATE_NOOP("QObject", "Т-ра двиг.: задерж. срабат.") },
        { ProtectionRow::Edit, 231, nullptr, nullptr, 223, isRestartMode },
        { ProtectionRow::Edit, 227, QT_TRANSLATE_NOOP("QObject", "Т-ра двиг.: задержка АПВ"), nullptr, 223,
          isRestartMode },
        { ProtectionRow::Edit, 228, QT_TRANSLATE_NOOP("QObject", "Т-ра двиг.: кол-во АПВ"), nullptr, 223,
          isRestartMode },
        { ProtectionRow::Edit, 229, QT_TRANSLATE_NOOP("QObject", "Т-ра двиг.: сброс сч. АПВ"), nullptr, 223,
          isRestartMode },
    };
}

QList<BaseForm *> ProtectionTemperatureMotorForm::siblingForms() const
{
    return ProtectionsDhsMenu::createNextForm();
}

void ProtectionTemperatureMotorForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsDhsMenu::staticMetaObject.className()));
}

#include "protectionoutofsyncmotorform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionsmotormenu.h"

ProtectionOutOfSyncMotorForm::ProtectionOutOfSyncMotorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Рассинхронизация ПВЭД"));
    setObjectName(QStringLiteral("ProtectionOutOfSyncMotorForm"));
}

QList<ProtectionRow> ProtectionOutOfSyncMotorForm::rows() const
{
    return {
        { ProtectionRow::Mode, 193 },
        { ProtectionRow::Restart, 1491 },
        { ProtectionRow::Edit, 200 },
        { ProtectionRow::Edit, 201 },
        { ProtectionRow::Combo, 1217, QT_TRANSLATE_NOOP("QObject", "Рассинхр. ПВЭД: по углу") },
        { ProtectionRow::Edit, 1212, nullptr, nullptr, 1217, RowValue::nonZero },
        { ProtectionRow::Status, 1177, QT_TRANSLATE_NOOP("QObject", "Угол нагрузки ПВЭД"), nullptr, 1217,
          RowValue::nonZero },
        { ProtectionRow::Status, 1211, nullptr, nullptr, 1217, RowValue::nonZero },
        { ProtectionRow::Combo, 1322 },
        { ProtectionRow::Status, 10497, nullptr, nullptr, 1322, RowValue::nonZero },
        { ProtectionRow::Edit, 195 },
        { ProtectionRow::Edit, 196 },
        { ProtectionRow::Edit, 197, QT_TRANSLATE_NOOP("QObject", "Рассинхр. ПВЭД: задержка АПВ") },
        { ProtectionRow::Edit, 198, QT_TRANSLATE_NOOP("QObject", "Рассинхр. ПВЭД: кол-во АПВ") },
        { ProtectionRow::Edit, 199, QT_TRANSLATE_NOOP("QObject", "Рассинхр. ПВЭД: сброс сч. АПВ") },
    };
}

QList<BaseForm *> ProtectionOutOfSyncMotorForm::siblingForms() const
{
    return ProtectionsMotorMenu::createNextForm();
}

void ProtectionOutOfSyncMotorForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsMotorMenu::staticMetaObject.className()));
}

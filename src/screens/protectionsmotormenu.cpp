/*
 * Lists the motor protections as menu buttons and builds their forms from the same list; one of
 * the entries appears only for a permanent-magnet motor.
 */
#include "protectionsmotormenu.h"

#include "menuentry.h"
#include "protectioncurrentmotorform.h"
#include "protectionimbalancecurrentmotorform.h"
#include "protectionoutofsyncmotorform.h"
#include "protectionoverloadmotorform.h"
#include "protectionturbinerotationform.h"
#include "protectionunderloadmotorform.h"

namespace {
// Parameter 782: the motor type, 1 for a permanent-magnet motor.
constexpr quint16 paramMotorType = 782;
// RowValue::lowWordIs compares this value with 782; any other motor type hides the out-of-sync
// entry.
constexpr qint64 motorTypePermanentMagnet = 1;
} // namespace

ProtectionsMotorMenu::ProtectionsMotorMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты двигателя"));
    setObjectName(QStringLiteral("ProtectionsMotorMenu"));
}

QList<MenuEntry> ProtectionsMotorMenu::menuEntries()
{
    // The entries keep this order on screen. Each number is the mode id its button shows; 133 also
    // heads ProtectionUnderloadMotorForm's rows, and 178 heads ProtectionTurbineRotationForm's.
    return {
        protectionEntry<ProtectionOverloadMotorForm>(QObject::tr("Перегруз (ЗП)"), 118),
        protectionEntry<ProtectionUnderloadMotorForm>(QObject::tr("Недогруз (ЗСП)"), 133),
        protectionEntry<ProtectionImbalanceCurrentMotorForm>(QObject::tr("Дисбаланс токов двигателя"), 163),
        protectionEntry<ProtectionTurbineRotationForm>(QObject::tr("Турбинное вращение"), 178),
        protectionEntry<ProtectionCurrentMotorForm>(QObject::tr("Предел тока двигателя"), 148),
        // Only a permanent-magnet motor can fall out of synchronism; the
        // motor type is the low word of 782.
        protectionEntry<ProtectionOutOfSyncMotorForm>(QObject::tr("Рассинхронизация ПВЭД"), 193)
            .when(paramMotorType, RowValue::lowWordIs<motorTypePermanentMagnet>),
    };
}

// Static and built from menuEntries, so the buttons and the forms come from one list.
QList<BaseForm *> ProtectionsMotorMenu::createNextForm()
{
    return buildForms(menuEntries());
}

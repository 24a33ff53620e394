#include "vsdservicepswform.h"

#include "vsddrive.h"

VsdServicePswForm::VsdServicePswForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Слова состояния"));
    setObjectName(QStringLiteral("VsdServicePswForm"));
}

// Each word, and below it the copy the drive that keeps them saved at its
// last trip ("Сохранённое"); the fifth and sixth words only from the drive
// that has them.
QList<FormRow> VsdServicePswForm::formRows() const
{
    using namespace VsdDrive;
    return {
        FormRow::bits(10056),
        FormRow::bits(10109),
        FormRow::bits(887).when(paramType, isDanfoss),
        FormRow::bits(10149),
        FormRow::bits(888).when(paramType, isDanfoss),
        FormRow::bits(10311),
        FormRow::bits(889).when(paramType, isDanfoss),
        FormRow::bits(10043).when(paramType, isZididu),
        FormRow::bits(10131).when(paramType, isZididu),
    };
}

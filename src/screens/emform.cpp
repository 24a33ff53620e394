/*
 * Energy meter setup screen: the type combo always shows, and the other rows show only for a
 * non-zero type. The last of them opens the link screen.
 */
#include "emform.h"

#include "emconnectform.h"

EmForm::EmForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Счётчик электроэнергии"));
    setObjectName(QStringLiteral("EmForm"));
}

// Without a meter chosen, the type is all there is to set.
QList<FormRow> EmForm::formRows() const
{
    return QList<FormRow> { FormRow::combo(paramMeterType) }
    + rowsWhen(paramMeterType, RowValue::nonZero,
               {
                   FormRow::combo(paramMeterInterface),
                   FormRow::edit(paramMeterAddress),
                   FormRow::edit(20049),
                   FormRow::combo(1482),
                   FormRow::opens(QT_TRANSLATE_NOOP("QObject", "Параметры связи счётчика электроэнергии")),
               });
}

void EmForm::setFormsList()
{
    // Supplies the one next form, an EmConnectForm, whose title matches the text of the opens row.
    BaseForm::setFormsList({ new EmConnectForm });
}

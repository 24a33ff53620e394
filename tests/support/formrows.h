#pragma once

#include "basecombobox.h"
#include "baseform.h"
#include "baseparamwidget.h"
#include "combobox.h"
#include "pushbutton.h"

#include <QLabel>
#include <QList>
#include <QStringList>

// What a form's rows show and bind, for checks over whole screens.
namespace FormRows {

// The row's name label, or null for rows without one (buttons).
inline QLabel *nameLabel(const BaseForm *form, int row)
{
    QWidget *widget = form->rowWidget(row);
    return widget ? widget->findChild<QLabel *>(QStringLiteral("nameLabel_")) : nullptr;
}

// The parameter the row is bound to, 0 for an unbound row.
inline quint16 paramId(const BaseForm *form, int row)
{
    const auto *widget = qobject_cast<const BaseParamWidget *>(form->rowWidget(row));
    return widget ? widget->paramId() : 0;
}

// The row bound to id, null when the form has none.
inline QWidget *rowOf(const BaseForm *form, quint16 id)
{
    for (int row = 0; form && row < form->rowCount(); ++row)
        if (paramId(form, row) == id)
            return form->rowWidget(row);
    return nullptr;
}

inline QStringList itemTexts(const BaseComboBox *combo)
{
    QStringList texts;
    for (int i = 0; combo && i < combo->comboBox()->count(); ++i)
        texts.append(combo->comboBox()->itemText(i));
    return texts;
}

// The items the combo box row of id offers, none when the row is no combo box.
inline QStringList comboTexts(const BaseForm *form, quint16 id)
{
    return itemTexts(qobject_cast<const BaseComboBox *>(rowOf(form, id)));
}

inline QList<quint16> paramIds(const BaseForm *form)
{
    QList<quint16> ids;
    for (int row = 0; row < form->rowCount(); ++row)
        if (const quint16 id = paramId(form, row))
            ids.append(id);
    return ids;
}

// A name an operator can read: not empty and not a bare parameter number.
inline bool isReadableName(const QString &name)
{
    bool number = false;
    name.trimmed().toInt(&number);
    return !name.trimmed().isEmpty() && !number;
}

// A form's name: its class's, or for a screen that serves one of several
// inputs, its class's with the input's number (ProtectionDigitalInput7Form).
inline QString className(const QObject *object)
{
    return object ? object->objectName() : QString();
}

inline QStringList classNames(const QList<BaseForm *> &forms)
{
    QStringList names;
    for (const BaseForm *form : forms)
        names.append(className(form));
    return names;
}

inline QStringList buttonTexts(const BaseForm *form)
{
    QStringList texts;
    for (int row = 0; row < form->rowCount(); ++row)
        if (const auto *button = qobject_cast<const PushButton *>(form->rowWidget(row)))
            texts.append(button->text());
    return texts;
}

// The form's button that reads text; null when there is none.
inline PushButton *buttonWithText(const BaseForm *form, const QString &text)
{
    for (int row = 0; row < form->rowCount(); ++row) {
        auto *button = qobject_cast<PushButton *>(form->rowWidget(row));
        if (button && button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace FormRows

#pragma once

#include "baseform.h"
#include "baseparamwidget.h"

#include <QLabel>
#include <QList>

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

} // namespace FormRows

#pragma once

#include "basemenu.h"

// An entry whose button opens a new Form.
template<class Form> MenuEntry menuEntry(const QString &text, const QString &icon = QString())
{
    MenuEntry entry;
    entry.text = text;
    entry.icon = icon;
    entry.create = [] { return new Form; };
    return entry;
}

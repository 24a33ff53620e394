#pragma once

#include "basemenu.h"
#include "common.h"

// An entry whose button opens a new Form.
template<class Form> MenuEntry menuEntry(const QString &text, const QString &icon = QString())
{
    MenuEntry entry;
    entry.text = text;
    entry.icon = icon;
    entry.create = [] { return new Form; };
    return entry;
}

// An entry whose status button shows parameter statusId's value as one of
// icons and opens a new Form.
template<class Form> MenuEntry statusEntry(const QString &text, quint16 statusId, const PairList &icons)
{
    MenuEntry entry = menuEntry<Form>(text);
    entry.statusId = statusId;
    entry.statusIcons = icons;
    return entry;
}

// An entry whose status button shows the mode of protection modeId and
// opens a new Form.
template<class Form> MenuEntry protectionEntry(const QString &text, quint16 modeId)
{
    return statusEntry<Form>(text, modeId, Common::listImgProtMode());
}

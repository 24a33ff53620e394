#pragma once

#include "basemenu.h"
#include "common.h"

// An entry whose button opens a new Form, built with args (the number of
// the input a screen serves).
template<class Form, class... Args> MenuEntry formEntry(const QString &text, Args... args)
{
    MenuEntry entry;
    entry.text = text;
    entry.create = [args...] { return new Form(args...); };
    return entry;
}

// An entry with an icon whose button opens a new Form.
template<class Form> MenuEntry menuEntry(const QString &text, const QString &icon = QString())
{
    MenuEntry entry = formEntry<Form>(text);
    entry.icon = icon;
    return entry;
}

// An entry whose status button shows parameter statusId's value as one of
// icons and opens a new Form built with args.
template<class Form, class... Args>
MenuEntry statusEntry(const QString &text, quint16 statusId, const PairList &icons, Args... args)
{
    MenuEntry entry = formEntry<Form>(text, args...);
    entry.statusId = statusId;
    entry.statusIcons = icons;
    return entry;
}

// An entry whose status button shows the mode of protection modeId and
// opens a new Form built with args.
template<class Form, class... Args>
MenuEntry protectionEntry(const QString &text, quint16 modeId, Args... args)
{
    return statusEntry<Form>(text, modeId, Common::listImgProtMode(), args...);
}

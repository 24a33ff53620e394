#include "basemenu.h"

#include "statuspushbutton.h"

BaseMenu::BaseMenu(QWidget *parent)
    : BaseForm(parent, true)
{ }

QList<BaseForm *> BaseMenu::buildForms(const QList<MenuEntry> &entries)
{
    QList<BaseForm *> forms;
    for (const MenuEntry &entry : entries)
        forms.append(entry.create());
    return forms;
}

PairList BaseMenu::onOffIcons()
{
    PairList icons;
    icons.append(0, QStringLiteral(":/images/off_protection"));
    for (int on = 1; on <= 3; ++on)
        icons.append(on, QStringLiteral(":/images/on_protection"));
    return icons;
}

void BaseMenu::createForm()
{
    for (const MenuEntry &entry : entries()) {
        if (entry.statusId != 0)
            addStatusButton(entry.statusId, entry.text, entry.statusIcons);
        else
            addButton(entry.text, QPixmap(entry.icon));
    }
    addExtraRows();
}

void BaseMenu::setFormsList()
{
    BaseForm::setFormsList(buildForms(entries()));
}

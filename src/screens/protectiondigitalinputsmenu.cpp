#include "protectiondigitalinputsmenu.h"

#include "guicontext.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "menuentry.h"
#include "protectiondigitalinputforms.h"
#include "protectionsmenu.h"

namespace {

// Parameter 1644: the extension board with inputs 13-24 is fitted.
constexpr quint16 paramExtensionBoard = 1644;

template<class Form> MenuEntry inputEntry()
{
    return protectionEntry<Form>(QObject::tr("Цифровой вход") + QLatin1Char(' ')
                                     + QString::number(Form::input),
                                 ProtectionDigitalInputForm::inputParams(Form::input).mode);
}

} // namespace

ProtectionDigitalInputsMenu::ProtectionDigitalInputsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты по цифровым входам"));
    setObjectName(QStringLiteral("ProtectionDigitalInputsMenu"));
}

QList<MenuEntry> ProtectionDigitalInputsMenu::menuEntries()
{
    QList<MenuEntry> entries {
        inputEntry<ProtectionDigitalInput1Form>(), inputEntry<ProtectionDigitalInput2Form>(),
        inputEntry<ProtectionDigitalInput3Form>(), inputEntry<ProtectionDigitalInput4Form>(),
        inputEntry<ProtectionDigitalInput7Form>(), inputEntry<ProtectionDigitalInput8Form>(),
        inputEntry<ProtectionDigitalInput9Form>(), inputEntry<ProtectionDigitalInput10Form>(),
    };
    if (GuiContext::integerValue(paramExtensionBoard) != 0)
        entries << inputEntry<ProtectionDigitalInput13Form>() << inputEntry<ProtectionDigitalInput14Form>()
                << inputEntry<ProtectionDigitalInput15Form>() << inputEntry<ProtectionDigitalInput16Form>()
                << inputEntry<ProtectionDigitalInput17Form>() << inputEntry<ProtectionDigitalInput18Form>()
                << inputEntry<ProtectionDigitalInput19Form>() << inputEntry<ProtectionDigitalInput20Form>()
                << inputEntry<ProtectionDigitalInput21Form>() << inputEntry<ProtectionDigitalInput22Form>()
                << inputEntry<ProtectionDigitalInput23Form>() << inputEntry<ProtectionDigitalInput24Form>();
    return entries;
}

QList<BaseForm *> ProtectionDigitalInputsMenu::createNextForm()
{
    return buildForms(menuEntries());
}

void ProtectionDigitalInputsMenu::returnBackForm()
{
    MainWindow::instance()->addForm(MainMenu::createNextForm(),
                                    QLatin1String(ProtectionsMenu::staticMetaObject.className()));
}

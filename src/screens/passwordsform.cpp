#include "passwordsform.h"

#include "accessdialog.h"
#include "common.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "optionsmenu.h"

PasswordsForm::PasswordsForm(QWidget *parent)
    : BaseForm(parent)
{
    setTitle(QObject::tr("Пароли"));
    setObjectName(QStringLiteral("PasswordsForm"));
    connect(this, &BaseForm::signalKeyFuncPress, this, &PasswordsForm::slotResetPassword);
}

PairList PasswordsForm::levelTexts()
{
    PairList texts;
    texts.append(0, QObject::tr("Нет"));
    texts.append(1, QObject::tr("Оператор"));
    texts.append(2, QObject::tr("Технолог"));
    texts.append(3, QObject::tr("Сервис"));
    texts.append(4, QObject::tr("Супер"));
    return texts;
}

void PasswordsForm::createForm()
{
    addComboBox(571, Common::listTextOnOff());
    addStatusText(572, levelTexts());
    addPassEdit(573);
    addPassEdit(574);
    addPassEdit(575);
}

void PasswordsForm::returnBackForm()
{
    MainWindow::instance()->addForm(MainMenu::createNextForm(),
                                    QLatin1String(OptionsMenu::staticMetaObject.className()));
}

bool PasswordsForm::slotResetPassword()
{
    auto *dialog = new AccessDialog(0, QString(), this, true);
    return dialog->showLoop() == 1;
}

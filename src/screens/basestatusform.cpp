/*
 * Common base of the current-state screens. It lays cells out on a grid, builds the list of state
 * screens shown in turn, and offers helpers for numeric, password-checked and text status cells.
 * screenEntries() reads parameters at each call, so the list follows the technologist setting, the
 * motor model and the extension board; createNextForm() builds the forms through BaseMenu. Every
 * cell passes through addCell(), which makes the content widget its parent, takes it out of focus
 * and lowers it to the compact height.
 */
#include "basestatusform.h"

#include "basestatuscheckpswwidget.h"
#include "basestatustextwidget.h"
#include "basestatuswidget.h"
#include "common.h"
#include "currentdhsparamsform.h"
#include "currentextendedparamsform.h"
#include "currentinputsparamsform.h"
#include "currentmainparamsform.h"
#include "currentmenutechnologform.h"
#include "currentmotormodelparamsform.h"
#include "currentmotorparamsform.h"
#include "currentoutputandtransparamsform.h"
#include "currentoutputandtransparamsmodelform.h"
#include "currentsupplyparamsform.h"
#include "currentvsdparamsform.h"
#include "guicontext.h"
#include "mainmenu.h"
#include "menuentry.h"

#include <QGridLayout>
#include <QLabel>
#include <QVariant>

namespace {

// Minimum width in pixels of grid column 0.
constexpr int nameColumnMinWidth = 320;
// Bit-field cells widen their value field instead of sizing a unit field.
constexpr int bitValueWidth = 189;
constexpr int unitWidth = 76;
constexpr int textValueWidth = 169;
// Upper bound applied to the minimum height of each cell and each of its labels.
constexpr int cellMinHeight = 31;

// Parameter 1666, the technologist's screen: 1 last in the carousel, 2 in
// place of the main screen, 3 the only screen.
constexpr quint16 paramMenuTechnolog = 1666;
constexpr qint64 technologLast = 1;
constexpr qint64 technologFirst = 2;
constexpr qint64 technologOnly = 3;
// Parameters 1518 (motor model computed) and 1644 (extension board fitted).
constexpr quint16 paramMotorModel = 1518;
constexpr quint16 paramExtensionBoard = 1644;

} // namespace

BaseStatusForm::BaseStatusForm(QWidget *parent)
    : BaseForm(parent, true)
{
    gridLayout()->setColumnMinimumWidth(0, nameColumnMinWidth);
    setInfo(QObject::tr("Для перемещения используйте стрелки"));
    // The state screens are the main menu's "Текущие параметры" whichever
    // way they are opened.
    setMainMenuEntry(MainMenu::currentParamsEntry);
}

QList<MenuEntry> BaseStatusForm::screenEntries()
{
    // The value is read once, so all three technologist checks see the same value.
    const qint64 technolog = GuiContext::integerValue(paramMenuTechnolog);
    const MenuEntry technologEntry
        = menuEntry<CurrentMenuTechnologForm>(CurrentMenuTechnologForm::formTitle());
    // In the only-screen mode, the list holds that single screen.
    if (technolog == technologOnly)
        return { technologEntry };

    QList<MenuEntry> entries;
    // Value 2 puts the technologist screen first in place of the main screen; any other value
    // keeps the main screen.
    entries.append(technolog == technologFirst
                       ? technologEntry
                       : menuEntry<CurrentMainParamsForm>(CurrentMainParamsForm::formTitle()));
    entries.append(menuEntry<CurrentVsdParamsForm>(CurrentVsdParamsForm::formTitle()));
    entries.append(menuEntry<CurrentOutputAndTransParamsForm>(CurrentOutputAndTransParamsForm::formTitle()));
    // Each model screen follows its measured counterpart, but only while a motor model is
    // computed.
    if (GuiContext::integerValue(paramMotorModel) != 0)
        entries.append(menuEntry<CurrentOutputAndTransParamsModelForm>(
            CurrentOutputAndTransParamsModelForm::formTitle()));
    entries.append(menuEntry<CurrentMotorParamsForm>(CurrentMotorParamsForm::formTitle()));
    if (GuiContext::integerValue(paramMotorModel) != 0)
        entries.append(menuEntry<CurrentMotorModelParamsForm>(CurrentMotorModelParamsForm::formTitle()));
    entries.append(menuEntry<CurrentSupplyParamsForm>(CurrentSupplyParamsForm::formTitle()));
    entries.append(menuEntry<CurrentDhsParamsForm>(CurrentDhsParamsForm::formTitle()));
    entries.append(menuEntry<CurrentInputsParamsForm>(CurrentInputsParamsForm::formTitle()));
    if (GuiContext::integerValue(paramExtensionBoard) != 0)
        entries.append(menuEntry<CurrentExtendedParamsForm>(CurrentExtendedParamsForm::formTitle()));
    // With value 1, a motor model and a board there are 11 screens; with value 0 and neither there
    // are 7.
    if (technolog == technologLast)
        entries.append(technologEntry);
    return entries;
}

QList<BaseForm *> BaseStatusForm::createNextForm()
{
    return BaseMenu::buildForms(screenEntries());
}

// State texts of a digital input: 0 open and 1 closed.
PairList BaseStatusForm::digitalInputTexts()
{
    PairList texts;
    texts.append(0, QObject::tr("Разомкнут"));
    texts.append(1, QObject::tr("Замкнут"));
    return texts;
}

BaseStatusWidget *BaseStatusForm::addStatusNum(quint16 id, int row, int column, bool bits)
{
    // The name comes from the text table entry for id.
    return addStatusNum(Common::getTextFromId(id), id, row, column, bits);
}

BaseStatusWidget *BaseStatusForm::addStatusNum(const QString &name, quint16 id, int row, int column,
                                               bool bits)
{
    auto *widget = new BaseStatusWidget(id, 0, contentWidget());
    widget->setName(name);
    widget->setBitEnabled(bits);
    // A bit row sets the value width and a numeric row sets the unit width, never both.
    if (bits)
        widget->setValueWidth(bitValueWidth);
    else
        widget->setUnitWidth(unitWidth);
    addCell(widget, row, column);
    return widget;
}

BaseStatusCheckPswWidget *BaseStatusForm::addStatusNumPsw(quint16 id, quint16 statusId, int row, int column)
{
    auto *widget = new BaseStatusCheckPswWidget(id, statusId, 0, contentWidget());
    addCell(widget, row, column);
    return widget;
}

BaseStatusTextWidget *BaseStatusForm::addStatusText(quint16 id, const PairList &texts, int row, int column,
                                                    int rowSpan, int columnSpan)
{
    return addStatusText(Common::getTextFromId(id), id, texts, row, column, rowSpan, columnSpan);
}

BaseStatusTextWidget *BaseStatusForm::addStatusText(const QString &name, quint16 id, const PairList &texts,
                                                    int row, int column, int rowSpan, int columnSpan)
{
    auto *widget = new BaseStatusTextWidget(id, 0, contentWidget());
    widget->setName(name);
    widget->setValuesList(texts);
    widget->setValueWidth(textValueWidth);
    addCell(widget, row, column, rowSpan, columnSpan);
    return widget;
}

int BaseStatusForm::addStatusColumn(const QVector<StatusCell> &cells, int column, int firstRow)
{
    // Cells fill one column downward, and the first free row below is returned; for example, three
    // cells from row 2 return 5, so the next block can continue there.
    int row = firstRow;
    for (const StatusCell &cell : cells) {
        // A cell's own name is translated; without one, the text table names it.
        if (cell.name)
            addStatusNum(QObject::tr(cell.name), cell.id, row, column);
        else
            addStatusNum(cell.id, row, column);
        ++row;
    }
    return row;
}

void BaseStatusForm::addCell(QWidget *widget, int row, int column, int rowSpan, int columnSpan)
{
    // Widgets created elsewhere are given the content widget as parent too, so it owns every cell.
    widget->setParent(contentWidget());
    widget->setFocusPolicy(Qt::NoFocus);
    // Two columns of rows share the screen's width and a screen is read
    // without scrolling: names and units take the small font, so that most
    // fit one line, and the rows are a little lower than on other screens.
    widget->setMinimumHeight(qMin(widget->minimumHeight(), cellMinHeight));
    for (QLabel *label : widget->findChildren<QLabel *>()) {
        const QString name = label->objectName();
        // Only the name and unit labels get the small property, and other labels keep their font.
        if (name == QLatin1String("nameLabel_") || name == QLatin1String("unitLabel_"))
            label->setProperty("small", true);
        label->setMinimumHeight(qMin(label->minimumHeight(), cellMinHeight));
    }
    // The spans let a text cell cover several grid cells.
    gridLayout()->addWidget(widget, row, column, rowSpan, columnSpan);
}

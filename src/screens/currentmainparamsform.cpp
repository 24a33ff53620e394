/*
 * Builds the main state screen: the operating-mode box and measured values on the left, condition,
 * time, motor and regime widgets on the right. The voltage, sensor and second-pressure rows are
 * picked once, at build time, from parameters 1519, 39, 1330 and 1215. Cell 4 of the left column
 * holds two rows, one for a running and one for a stopped station. A repeating timer runs only
 * while the form is shown, re-reads the station state and shows the matching row.
 */
#include "currentmainparamsform.h"

#include "basecombobox.h"
#include "basestatuswidget.h"
#include "combobox.h"
#include "common.h"
#include "generalconditionwidget.h"
#include "guicontext.h"
#include "regimeswidget.h"
#include "timestatewidget.h"

#include <algorithm>
#include <iterator>
#include <QTimer>

namespace {

constexpr quint16 paramOperatingMode = 15;
// Nonzero: the mode is chosen only after moving the focus to it.
constexpr quint16 paramModeEnterLock = 2153;
constexpr quint16 paramStationState = 13;
constexpr quint16 paramFrequency = 10001;
constexpr quint16 paramModelVoltage = 1519;
constexpr quint16 paramDhsType = 39;
constexpr quint16 paramDhsProtocol = 1330;
constexpr quint16 paramSecondPressure = 1215;
constexpr int modeValueWidth = 169;

// Downhole-sensor makes that report the value of parameter 15092.
constexpr qint64 dhsTypesWith15092[] = { 9, 13, 18, 19, 21, 22, 23, 25 };

// The journal names the modes with the same texts.
PairList operatingModes()
{
    PairList list;
    for (quint16 mode = 0; mode < 3; ++mode)
        list.append(mode, Common::getTextOperatingMode(mode));
    return list;
}

quint16 voltageId()
{
    return GuiContext::integerValue(paramModelVoltage) != 0 ? 1547 : 6;
}

quint16 dhsValueId()
{
    const qint64 type = GuiContext::integerValue(paramDhsType);
    const bool reports15092 = std::find(std::begin(dhsTypesWith15092), std::end(dhsTypesWith15092), type)
        != std::end(dhsTypesWith15092);
    // The makes in the table, or make 1 with protocol 3, show 15092; everything else shows 11.
    // Example: make 1 with protocol 2 gives 11.
    return reports15092 || (type == 1 && GuiContext::integerValue(paramDhsProtocol) == 3) ? 15092 : 11;
}

} // namespace

CurrentMainParamsForm::CurrentMainParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
    , m_conditionTimer(BaseParamWidget::createRefreshTimer(this))
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentMainParamsForm"));
    m_conditionTimer->setSingleShot(false);
    connect(m_conditionTimer, &QTimer::timeout, this, &CurrentMainParamsForm::slotChangedCondition);
}

QString CurrentMainParamsForm::formTitle()
{
    return QObject::tr("Состояние");
}

BaseComboBox *CurrentMainParamsForm::addModeComboBox(BaseStatusForm *form, int row, int column)
{
    auto *combo = new BaseComboBox(paramOperatingMode, operatingModes(), 0);
    combo->comboBox()->setFixedWidth(modeValueWidth);
    form->addCell(combo, row, column);
    // Enter opens the list only when 2153 is zero and no edit is in progress, so an Enter during
    // an edit does not call slotEditingBegin again.
    connect(form, &BaseForm::signalKeyEnterPress, combo, [combo] {
        if (GuiContext::integerValue(paramModeEnterLock) == 0 && !combo->isEditing())
            combo->slotEditingBegin();
    });
    connect(combo, &BaseComboBox::signalEditingEnd, form, [form] { form->setFocus(Qt::OtherFocusReason); });
    return combo;
}

void CurrentMainParamsForm::createForm()
{
    addModeComboBox(this, 0, 0);
    addStatusNum(paramFrequency, 1, 0);
    addStatusNum(1, 2, 0);
    addStatusNum(voltageId(), 3, 0);
    // Both rows take the same cell; slotChangedCondition shows exactly one of them, 7 while
    // running and 10 while stopped.
    m_runningRow = addStatusNum(7, 4, 0);
    m_stoppedRow = addStatusNum(10, 4, 0);
    addStatusNum(9, 5, 0);
    addStatusNum(dhsValueId(), 6, 0);
    addStatusNumPsw(15002, 1039, 7, 0);
    // The second pressure row: 15048 with status 1042 when 1215 is 1, otherwise 15003 with status
    // 1041.
    if (GuiContext::integerValue(paramSecondPressure) == 1)
        addStatusNumPsw(15048, 1042, 8, 0);
    else
        addStatusNumPsw(15003, 1041, 8, 0);

    addCell(new GeneralConditionWidget, 0, 1, 2, 1);
    addCell(new TimeStateWidget, 2, 1);
    addStatusText(782, PairList::ofCodes(&Common::getTextTypeMtr, 2), 3, 1);
    addStatusText(10006, PairList::ofCodes(&Common::getTextMotorControl, 2), 4, 1);
    addStatusText(10007, PairList::ofCodes(&Common::getTextRotation, 2), 5, 1);
    addStatusText(14, PairList::ofCodes(&Common::getTextRgmRun, 13), 6, 1);
    addCell(new RegimesWidget, 7, 1, 2, 1);

    // Called once here so that the right row of the pair is visible before the first timer tick.
    slotChangedCondition();
}

void CurrentMainParamsForm::slotChangedCondition()
{
    // There is nothing to switch until createForm has made the rows.
    if (!m_runningRow)
        return;
    // A station state of 0 counts as stopped; any other value counts as running.
    const bool stopped = GuiContext::integerValue(paramStationState) == 0;
    m_runningRow->setVisible(!stopped);
    m_stoppedRow->setVisible(stopped);
}

void CurrentMainParamsForm::showEvent(QShowEvent *event)
{
    BaseStatusForm::showEvent(event);
    // Polls only while shown; the interval is whatever createRefreshTimer set.
    m_conditionTimer->start();
}

void CurrentMainParamsForm::hideEvent(QHideEvent *event)
{
    BaseStatusForm::hideEvent(event);
    m_conditionTimer->stop();
}

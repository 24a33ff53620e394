/*
 * Builds the restart-wait panel once in createForm, then refreshes it from the parameter store
 * through slotUpdated, first at once and then on every timer tick. addLabel and addGroup create
 * labels under m_panel and pair them into caption and value rows, added to the panel layout or to
 * a nested one. The group widgets are kept so slotUpdated can hide rows whose condition is off.
 * Closing or going back hands control to the main window's main-parameter form.
 */
#include "restartform.h"

#include "common.h"
#include "guicontext.h"
#include "mainwindow.h"
#include "parameters.h"

#include <QBoxLayout>
#include <QLabel>
#include <QVariant>
#include <QVBoxLayout>

namespace {
constexpr quint16 paramStopReason = 535;
constexpr quint16 paramPeriodicMode = 448;
constexpr quint16 paramGuaranteedStart = 669;
// The controller's restart wait: time since the stop, time left to the
// start and the number of automatic restarts.
constexpr quint16 paramStopTime = 529;
constexpr quint16 paramTimeToStart = 531;
constexpr quint16 paramRestartCount = 523;
} // namespace

RestartForm::RestartForm(QWidget *parent)
    : BaseForm(parent)
{
    setObjectName(QStringLiteral("RestartForm"));
    setTitle(QObject::tr("Ожидание АПВ"));
    // The timer is only set up here; createForm starts it, so no refresh runs before the labels
    // exist.
    m_timer.setInterval(refreshMs);
    connect(&m_timer, &QTimer::timeout, this, &RestartForm::slotUpdated);
}

QLabel *RestartForm::addLabel(const QString &text)
{
    auto *label = new QLabel(text, m_panel);
    label->setWordWrap(true);
    return label;
}

// Both labels are reparented into the new group, so hiding the group hides the caption and the
// value together; a null layout means the panel's own.
QWidget *RestartForm::addGroup(QLabel *caption, QLabel *value, QBoxLayout *into)
{
    auto *group = new QWidget(m_panel);
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->setSpacing(5);
    caption->setParent(group);
    value->setParent(group);
    layout->addWidget(caption);
    layout->addWidget(value, 1);
    (into ? into : m_panelLayout)->addWidget(group);
    return group;
}

void RestartForm::createForm()
{
    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("widgetRestartForm"));
    m_panelLayout = new QVBoxLayout(m_panel);
    m_panelLayout->setContentsMargins(5, 5, 5, 5);
    m_panelLayout->setSpacing(5);

    m_stopReason = addLabel(QString());
    addGroup(addLabel(QObject::tr("СТОП")), m_stopReason);

    // The prevent caption and its parameter line share m_preventGroup, so one setVisible in
    // slotUpdated shows or hides both.
    QLabel *prevented = addLabel(QObject::tr("ЗАПРЕЩЕНО"));
    prevented->setProperty("alarm", true);
    m_preventGroup = new QWidget(m_panel);
    auto *preventLayout = new QVBoxLayout(m_preventGroup);
    preventLayout->setContentsMargins(0, 0, 0, 0);
    preventLayout->setSpacing(5);
    m_panelLayout->addWidget(m_preventGroup);
    prevented->setParent(m_preventGroup);
    preventLayout->addWidget(prevented);
    m_preventText = addLabel(QString());
    addGroup(addLabel(QObject::tr("Запрещ. параметр:")), m_preventText, preventLayout);

    m_periodicGroup = addGroup(addLabel(QObject::tr("Работа по программе. Режим:")),
                               addLabel(QObject::tr("ПЕРИОДИЧЕСКИЙ")));
    addGroup(addLabel(QObject::tr("текущее состояние:")), addLabel(QObject::tr("ПАУЗА")));
    m_guaranteedGroup = addGroup(addLabel(QObject::tr("ГАРАНТИРОВАННЫЙ ПУСК")), addLabel(QString()));

    m_elapsed = addLabel(QString());
    addGroup(addLabel(QObject::tr("Прошло:")), m_elapsed);
    m_remaining = addLabel(QString());
    addGroup(addLabel(QObject::tr("Осталось:")), m_remaining);
    m_restartCount = addLabel(QString());
    addGroup(addLabel(QObject::tr("Количество АПВ:")), m_restartCount);

    addWidget(m_panel);
    // Fills the labels at once instead of leaving them empty until the first timeout, refreshMs
    // later.
    slotUpdated();
    m_timer.start();
}

void RestartForm::showEvent(QShowEvent *event)
{
    BaseForm::showEvent(event);
    setHeaderState(HeaderWidget::Restart);
}

QString RestartForm::valueText(quint16 id) const
{
    const Parameters *store = GuiContext::parameters();
    const ParameterDef *def = store->getParameter(id);
    // An id without a definition gives an empty text, so the label is blank.
    if (!def)
        return QString();
    const float value = store->convertFrom(def->value().toFloat(), def, false, true);
    return Common::getTextValue(unTypeData::fromFloat(value), def, def->validity);
}

void RestartForm::slotUpdated()
{
    const Parameters *store = GuiContext::parameters();
    // Until createForm has run, the labels are null; this guard keeps a direct call from reaching
    // them.
    if (!store || !m_panel)
        return;
    m_stopReason->setText(Common::getTextReasonStop(int(store->get(paramStopReason))));
    const QString prevent = Common::getTextPrevent();
    m_preventText->setText(prevent);
    // An empty prevent text hides the whole block, the caption included.
    m_preventGroup->setVisible(!prevent.isEmpty());
    // Any non-zero value, for example 1.0 or 2.0, shows the periodic line.
    m_periodicGroup->setVisible(store->get(paramPeriodicMode) != 0.0f);
    m_guaranteedGroup->setVisible(store->get(paramGuaranteedStart) != 0.0f);
    m_elapsed->setText(valueText(paramStopTime));
    m_remaining->setText(valueText(paramTimeToStart));
    m_restartCount->setText(valueText(paramRestartCount));
}

void RestartForm::closeForm()
{
    // Puts the header back to normal, undoing what showEvent set; returnBackForm switches forms
    // without this reset.
    setHeaderState(HeaderWidget::Normal);
    if (MainWindow *window = MainWindow::instance())
        window->showMainParamsForm();
}

void RestartForm::returnBackForm()
{
    if (MainWindow *window = MainWindow::instance())
        window->showMainParamsForm();
}

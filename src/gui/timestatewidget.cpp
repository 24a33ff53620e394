#include "timestatewidget.h"

#include "baseparamwidget.h"
#include "guicontext.h"
#include "parameters.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {
constexpr quint16 stationStateId = 13;
constexpr quint16 runTimeId = 528;
constexpr quint16 stopTimeId = 529;
} // namespace

TimeStateWidget::TimeStateWidget(QWidget *parent)
    : QWidget(parent)
    , m_nameLabel(new QLabel(this))
    , m_valueLabel(new QLabel(this))
    , m_refreshTimer(BaseParamWidget::createRefreshTimer(this))
{
    setMinimumHeight(37);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel_"));
    m_nameLabel->setWordWrap(true);
    m_valueLabel->setObjectName(QStringLiteral("valueLongLabel_"));
    m_valueLabel->setFixedWidth(169);
    m_valueLabel->setWordWrap(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_nameLabel, 1);
    layout->addWidget(m_valueLabel);

    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this,
            &TimeStateWidget::slotParamUpdated);
    connect(m_refreshTimer, &QTimer::timeout, this, &TimeStateWidget::slotUpdateValue);
}

void TimeStateWidget::slotUpdateValue()
{
    const Parameters *params = GuiContext::parameters();
    const qint64 state = params->getInteger(stationStateId);
    const bool stopped = state == 0 || state == 1;
    BaseParamWidget::setTextIfChanged(m_nameLabel,
                                      stopped ? QObject::tr("Останов") : QObject::tr("В работе"));
    const ParameterDef *time = params->getParameter(stopped ? stopTimeId : runTimeId);
    BaseParamWidget::setTextIfChanged(m_valueLabel, BaseParamWidget::textValue(time));
}

void TimeStateWidget::slotParamUpdated(quint16 id)
{
    // A change of the state alone shows with the next tick of the times.
    if ((id == runTimeId || id == stopTimeId) && isVisible() && !m_refreshTimer->isActive())
        m_refreshTimer->start();
}

void TimeStateWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    slotUpdateValue();
}

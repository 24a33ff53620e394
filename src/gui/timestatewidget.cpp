#include "timestatewidget.h"

#include "baseparamwidget.h"
#include "guicontext.h"
#include "parameters.h"

namespace {
constexpr quint16 stationStateId = 13;
constexpr quint16 runTimeId = 528;
constexpr quint16 stopTimeId = 529;
} // namespace

TimeStateWidget::TimeStateWidget(QWidget *parent)
    : BaseLongValueWidget(QString(), parent)
{ }

void TimeStateWidget::slotUpdateValue()
{
    const Parameters *params = GuiContext::parameters();
    const qint64 state = params->getInteger(stationStateId);
    const bool stopped = state == 0 || state == 1;
    setName(stopped ? QObject::tr("Останов") : QObject::tr("В работе"));
    setValue(BaseParamWidget::textValue(params->getParameter(stopped ? stopTimeId : runTimeId)));
}

bool TimeStateWidget::isWatched(quint16 id) const
{
    // A start or stop changes the label and which time is shown, even when
    // the times themselves are not reported again.
    return id == stationStateId || id == runTimeId || id == stopTimeId;
}

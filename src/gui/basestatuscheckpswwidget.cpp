/*
 * Shows a sensor value unless its separate status parameter reports the sensor missing or failed.
 * In that case the unit is hidden, the value field is widened and it holds a state text, or the
 * channel's short name when parameter 1330 equals 1. isWatched adds the status id, so a status
 * change alone redraws the row. slotUpdateValue restores the narrow field and the unit whenever
 * the status takes any other value.
 */
#include "basestatuscheckpswwidget.h"

#include "guicontext.h"

#include <QLabel>

namespace {

constexpr int valueWidth = 93;
constexpr int unitWidth = 76;
constexpr int statusWidth = 169;

// Sensor status: 0 working, 1 missing, 2 failed.
constexpr qint64 sensorMissing = 1;
constexpr qint64 sensorFailed = 2;

// Parameter 1330, the operating company; company 1 names channels instead
// of sensor states.
constexpr quint16 paramCompany = 1330;
constexpr qint64 companyChannelNames = 1;

struct Channel
{
    quint16 id;
    const char *name;
};

// clang-format off
constexpr Channel channels[] = {
    {15002, "P1"}, {15011, "P2"}, {15013, "P3"}, {15017, "P4"},
    {15004, "T1"}, {15003, "T2"}, {15048, "T3"}, {15051, "T4"},
    {15010, "Q"},  {15007, "V"},  {15008, "V"},
};
// clang-format on

} // namespace

BaseStatusCheckPswWidget::BaseStatusCheckPswWidget(quint16 id, quint16 statusId, int row, QWidget *parent)
    : BaseStatusWidget(id, row, parent)
    , m_statusId(statusId)
{
    setValueWidth(valueWidth);
    setUnitWidth(unitWidth);
}

bool BaseStatusCheckPswWidget::isWatched(quint16 id) const
{
    return id == m_statusId || BaseStatusWidget::isWatched(id);
}

QString BaseStatusCheckPswWidget::channelName(quint16 id)
{
    // A linear search of the small table; ids 15007 and 15008 both give V, so a name need not be
    // unique to one channel.
    for (const Channel &channel : channels)
        if (channel.id == id)
            return QLatin1String(channel.name);
    return QString();
}

void BaseStatusCheckPswWidget::slotUpdateValue()
{
    const qint64 status = GuiContext::integerValue(m_statusId);
    // Any status other than 1 or 2, unknown codes included, is treated as working and shows the
    // number.
    if (status != sensorMissing && status != sensorFailed) {
        setValueWidth(valueWidth);
        unitLabel()->show();
        BaseStatusWidget::slotUpdateValue();
        return;
    }
    unitLabel()->hide();
    // The wide field takes the state text in place of both the number and the unit.
    setValueWidth(statusWidth);
    setTextIfChanged(valueLabel(), statusText(status));
}

QString BaseStatusCheckPswWidget::statusText(qint64 status) const
{
    if (GuiContext::integerValue(paramCompany) == companyChannelNames) {
        // A parameter that is not in the channel table gives an empty name and falls back to the
        // state text, even when parameter 1330 equals 1.
        const QString channel = channelName(paramId());
        if (!channel.isEmpty())
            return channel;
    }
    return status == sensorMissing ? QObject::tr("Нет датчика") : QObject::tr("Отказ датчика");
}

#include "currentdhsparamsform.h"

#include "guicontext.h"

#include <algorithm>
#include <QVector>

namespace {

// Parameter 39, the make of the downhole sensor system.
constexpr quint16 paramDhsType = 39;
constexpr int columns = 2;

struct DhsLayout
{
    QVector<quint16> dhsTypes;
    // Channels row by row, two to a row: intake and discharge side by side.
    QVector<quint16> channels;
};

// Which channels each make delivers. The first entry (intake pressure and
// temperature, motor temperature, insulation and vibration: what every make
// has) serves every make not listed.
// clang-format off
const DhsLayout layouts[] = {
    {{}, {15002, 15004,
          15003, 15001,
          15007, 15008}},
    // Velmora and both Zididu protocols: intake and discharge, two motor
    // temperatures and the discharge flow.
    {{1, 6, 20}, {15002, 15011,
                  15004, 15051,
                  15003, 15048,
                  15001, 15010,
                  15007, 15008}},
    // PICv2 and PICv3: second motor temperature and the surface unit's own
    // insulation measurement.
    {{9, 25}, {15002, 15004,
               15003, 15048,
               15001, 15092,
               15007, 15008}},
    // Zenith: discharge pressure and the surface unit's insulation.
    {{13, 23}, {15002, 15011,
                15004, 15003,
                15001, 15092,
                15007, 15008}},
    // Baker Hughes, SPY PRO 11, GRS, Oxford: the full discharge side too.
    {{18, 19, 21, 22}, {15002, 15011,
                        15004, 15051,
                        15003, 15010,
                        15001, 15092,
                        15007, 15008}},
};
// clang-format on

const DhsLayout &layoutFor(qint64 dhsType)
{
    for (const DhsLayout &layout : layouts)
        if (std::find(layout.dhsTypes.cbegin(), layout.dhsTypes.cend(), dhsType) != layout.dhsTypes.cend())
            return layout;
    return layouts[0];
}

// The sensor-status parameter of a channel that reports one; 0 for none.
quint16 sensorStatusId(quint16 channel)
{
    switch (channel) {
    case 15002:
        return 1039;
    case 15003:
        return 1041;
    case 15048:
        return 1042;
    default:
        return 0;
    }
}

} // namespace

CurrentDhsParamsForm::CurrentDhsParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentDhsParamsForm"));
}

QString CurrentDhsParamsForm::formTitle()
{
    return QObject::tr("Текущие параметры ТМС");
}

void CurrentDhsParamsForm::createForm()
{
    const DhsLayout &layout = layoutFor(GuiContext::integerValue(paramDhsType));
    for (int cell = 0; cell < layout.channels.size(); ++cell) {
        const quint16 id = layout.channels.at(cell);
        const quint16 statusId = sensorStatusId(id);
        if (statusId != 0)
            addStatusNumPsw(id, statusId, cell / columns, cell % columns);
        else
            addStatusNum(id, cell / columns, cell % columns);
    }
}

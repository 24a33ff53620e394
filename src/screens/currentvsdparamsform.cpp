#include "currentvsdparamsform.h"

#include "guicontext.h"

#include <QVector>

namespace {

// Parameter 685, the drive type (0 none, 1 Velmora, 2 Danfoss, 3 Zididu).
constexpr quint16 paramVsdType = 685;
constexpr quint16 paramFrequencySetPoint = 10002;
constexpr int columns = 2;

struct VsdLayout
{
    quint16 vsdType;
    // Measured values, then the drive's status words (shown as bits).
    QVector<quint16> values;
    QVector<quint16> statusWords;
};

// What each drive reports, at most eleven cells so that the screen needs no
// scrolling. The entry of type 0 (no drive chosen) holds the values every
// drive has and serves any type not listed.
// clang-format off
const VsdLayout layouts[] = {
    {0, {10001, 10004, 10011, 10013, 10014, 9, 10246, 10247},
        {10056, 10109, 10149}},
    {1, {10001, 10004, 10011, 10012, 10013, 10014, 9, 10246},
        {10056, 10109, 10311}},
    {2, {10001, 10004, 10011, 10012, 10013, 10014, 9, 10246, 10247},
        {10056, 10109}},
    {3, {10001, 10004, 10011, 10012, 10013, 10014, 9, 10246, 10553},
        {10056, 10131}},
};
// clang-format on

const VsdLayout &layoutFor(qint64 vsdType)
{
    for (const VsdLayout &layout : layouts)
        if (layout.vsdType == vsdType)
            return layout;
    return layouts[0];
}

} // namespace

CurrentVsdParamsForm::CurrentVsdParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentVsdParamsForm"));
}

QString CurrentVsdParamsForm::formTitle()
{
    return QObject::tr("Текущие параметры ЧРП");
}

// The set-point takes cell (0, 0) and is the one row that takes the focus;
// the status cells follow it row by row, two to a row.
void CurrentVsdParamsForm::createForm()
{
    addEdit(paramFrequencySetPoint);
    const VsdLayout &layout = layoutFor(GuiContext::integerValue(paramVsdType));
    int cell = 1;
    for (quint16 id : layout.values) {
        addStatusNum(id, cell / columns, cell % columns);
        ++cell;
    }
    for (quint16 id : layout.statusWords) {
        addStatusNum(id, cell / columns, cell % columns, true);
        ++cell;
    }
}

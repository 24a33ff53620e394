#include "menutechnologform.h"

#include "basecombobox.h"
#include "combobox.h"
#include "common.h"
#include "guicontext.h"
#include "parameters.h"

namespace {

constexpr int notShown = 0;
constexpr int choiceWidth = 400;

// The measurements of the state screens, by number: motor, supply, analog
// inputs, station output, transformer, drive, downhole sensor and energy
// meter. The output frequency is on the screen already; numbers without a
// name of their own are left out.
// clang-format off
const quint16 offered[] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 632,
    706, 707, 708, 709, 710, 711, 716, 717, 718, 719,
    838, 839, 840, 841, 857, 858, 859,
    1144, 1145, 1146, 1148, 1150, 1151, 1152, 1153, 1154, 1155, 1156, 1157,
    1159, 1160, 1162, 1163, 1164, 1165, 1166, 1167, 1168, 1169, 1170, 1171,
    10004, 10008, 10009, 10010, 10011, 10012, 10013, 10014, 10514,
    15002, 15003, 15004, 20007, 20009,
};
// clang-format on

} // namespace

MenuTechnologForm::MenuTechnologForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Настройка меню технолога"));
    setObjectName(QStringLiteral("MenuTechnologForm"));
    if (const Parameters *store = GuiContext::parameters())
        connect(store, &Parameters::signalParamUpdated, this, &MenuTechnologForm::followRowParam);
}

QList<quint16> MenuTechnologForm::offeredParams()
{
    return QList<quint16>(std::begin(offered), std::end(offered));
}

PairList MenuTechnologForm::choices(quint16 rowParam)
{
    PairList list;
    list.append(notShown, QObject::tr("Не показывать"));
    const QList<quint16> params = offeredParams();
    for (const quint16 id : params)
        list.append(id, Common::getTextParamMenuTechnolog(id));
    const qint64 held = GuiContext::integerValue(rowParam);
    if (held > notShown && held <= 0xFFFF && !params.contains(quint16(held)))
        list.append(int(held), Common::getTextParamMenuTechnolog(quint16(held)));
    return list;
}

QList<FormRow> MenuTechnologForm::formRows() const
{
    QList<FormRow> rows { FormRow::combo(paramScreenMode) };
    for (int row = 0; row < chosenRowCount; ++row) {
        const quint16 id = quint16(firstRowParam + row);
        rows.append(
            FormRow::combo(id, [id] { return choices(id); }).labelled(QObject::tr("Строка %1").arg(row + 1)));
    }
    return rows;
}

void MenuTechnologForm::createForm()
{
    BaseRowsForm::createForm();
    // The rows' own names are short, the parameters' names long: the
    // choices take the room.
    for (int row = 0; row < rowCount(); ++row)
        if (auto *combo = qobject_cast<BaseComboBox *>(rowWidget(row)))
            combo->comboBox()->setFixedWidth(choiceWidth);
    m_builtWith.clear();
    for (int row = 0; row < chosenRowCount; ++row)
        m_builtWith.append(GuiContext::integerValue(quint16(firstRowParam + row)));
}

void MenuTechnologForm::followRowParam(quint16 id)
{
    const int row = id - firstRowParam;
    if (row < 0 || row >= m_builtWith.size())
        return;
    const qint64 held = GuiContext::integerValue(id);
    if (held != notShown && held != m_builtWith.at(row) && !offeredParams().contains(quint16(held)))
        requestRebuild();
}

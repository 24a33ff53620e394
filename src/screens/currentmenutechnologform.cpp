#include "currentmenutechnologform.h"

#include "common.h"
#include "currentmainparamsform.h"
#include "generalconditionwidget.h"
#include "guicontext.h"
#include "parameters.h"

namespace {

// Parameters 1667..1680 hold the numbers of the parameters the
// technologist chose to show here (0: none).
constexpr quint16 firstChoiceId = 1667;
constexpr quint16 lastChoiceId = 1680;
constexpr int firstChosenRow = 2;

QList<quint16> chosenIds()
{
    const Parameters *store = GuiContext::parameters();
    QList<quint16> ids;
    for (quint16 choice = firstChoiceId; choice <= lastChoiceId; ++choice) {
        const qint64 id = store->getInteger(choice);
        if (id > 0 && id <= 0xFFFF && store->getParameter(static_cast<quint16>(id)))
            ids.append(static_cast<quint16>(id));
    }
    return ids;
}

} // namespace

CurrentMenuTechnologForm::CurrentMenuTechnologForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentMenuTechnologForm"));
}

QString CurrentMenuTechnologForm::formTitle()
{
    return QObject::tr("Меню технолога");
}

void CurrentMenuTechnologForm::createForm()
{
    CurrentMainParamsForm::addModeComboBox(this, 0, 0);
    addStatusNum(10001, 1, 0);
    addCell(new GeneralConditionWidget, 0, 1, 2, 1);

    // The chosen rows in their order, the first half on the left and the
    // rest on the right, below the mode and the condition.
    const QList<quint16> ids = chosenIds();
    const int leftCount = (ids.size() + 1) / 2;
    for (int i = 0; i < ids.size(); ++i) {
        const bool left = i < leftCount;
        addStatusNum(Common::getTextParamMenuTechnolog(ids.at(i)), ids.at(i),
                     firstChosenRow + (left ? i : i - leftCount), left ? 0 : 1);
    }
}

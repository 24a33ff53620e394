#include "currentextendedparamsform.h"

namespace {

// Analog outputs 1 and 4 of the extension board.
constexpr quint16 paramAnalogOutput1 = 1619;
constexpr quint16 paramAnalogOutput4 = 1622;
// Digital inputs 13 to 24: parameters 1774 to 1785, six to a column.
constexpr quint16 firstDigitalInputId = 1774;
constexpr int firstDigitalInput = 13;
constexpr int digitalInputCount = 12;
constexpr int inputsPerColumn = 6;

} // namespace

CurrentExtendedParamsForm::CurrentExtendedParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentExtendedParamsForm"));
}

QString CurrentExtendedParamsForm::formTitle()
{
    return QObject::tr("Плата расширения");
}

// The outputs on top, the inputs below in two columns. All go by short names
// that fit one line, so that every row stays on the screen.
void CurrentExtendedParamsForm::createForm()
{
    addStatusNum(QObject::tr("Ан. вых. %1").arg(1), paramAnalogOutput1, 0, 0);
    addStatusNum(QObject::tr("Ан. вых. %1").arg(4), paramAnalogOutput4, 0, 1);
    const PairList texts = digitalInputTexts();
    for (int i = 0; i < digitalInputCount; ++i)
        addStatusText(QObject::tr("Цифр. вх. %1").arg(firstDigitalInput + i),
                      quint16(firstDigitalInputId + i), texts, 1 + i % inputsPerColumn, i / inputsPerColumn);
}

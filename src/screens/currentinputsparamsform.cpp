#include "currentinputsparamsform.h"

namespace {

// Parameter 22, the station door: 0 closed, 1 open.
constexpr quint16 paramDoor = 22;

struct Input
{
    quint16 id;
    int number;
};

constexpr Input analogInputs[] = { { 838, 1 }, { 839, 2 }, { 840, 3 }, { 841, 4 } };
// Digital inputs 1 to 4 and 7 to 10 (5 and 6 belong to the drive).
constexpr Input digitalInputs[]
    = { { 24, 1 }, { 25, 2 }, { 26, 3 }, { 27, 4 }, { 811, 7 }, { 812, 8 }, { 813, 9 }, { 814, 10 } };

PairList doorTexts()
{
    PairList texts;
    texts.append(0, QObject::tr("Закрыта"));
    texts.append(1, QObject::tr("Открыта"));
    return texts;
}

} // namespace

CurrentInputsParamsForm::CurrentInputsParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentInputsParamsForm"));
}

QString CurrentInputsParamsForm::formTitle()
{
    return QObject::tr("Текущие параметры входов");
}

// Analog inputs and the door on the left, the digital inputs on the right.
// The inputs go by their short names, which fit one line: all eight rows of
// the right column stay on the screen.
void CurrentInputsParamsForm::createForm()
{
    int row = 0;
    for (const Input &input : analogInputs) {
        addStatusNum(QObject::tr("Ан. вх. %1").arg(input.number), input.id, row, 0);
        ++row;
    }
    addStatusText(paramDoor, doorTexts(), row, 0);
    const PairList texts = digitalInputTexts();
    row = 0;
    for (const Input &input : digitalInputs) {
        addStatusText(QObject::tr("Цифр. вх. %1").arg(input.number), input.id, texts, row, 1);
        ++row;
    }
}

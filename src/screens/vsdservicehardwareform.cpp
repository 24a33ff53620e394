/*
 * Shows the drive hardware's settings, mostly combos, then a button that writes resetProxy to
 * paramResetProxy after a question. Three rows, 1711, 1687 and 1688, are given their own labels in
 * the call.
 */
#include "vsdservicehardwareform.h"

namespace {

// The value of 10538 that resets the proxy.
constexpr float resetProxy = 2;

} // namespace

VsdServiceHardwareForm::VsdServiceHardwareForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Аппаратура ЧРП"));
    setObjectName(QStringLiteral("VsdServiceHardwareForm"));
}

QList<FormRow> VsdServiceHardwareForm::formRows() const
{
    // The value is passed as a float, 2, not as an integer code; the question shares the button's
    // text.
    const FormCommand proxyReset = FormCommand::write(paramResetProxy, resetProxy)
                                       .ask(QT_TRANSLATE_NOOP("QObject", "Сбросить прокси"));
    // No row here depends on drive type or access level, unlike the indication and status-word
    // screens.
    return {
        FormRow::combo(862),
        FormRow::combo(10054),
        FormRow::combo(10547),
        FormRow::combo(10456),
        FormRow::combo(10534),
        FormRow::combo(2086),
        FormRow::combo(10542),
        FormRow::combo(10533),
        FormRow::combo(1711, QT_TRANSLATE_NOOP("QObject", "Тестовый режим контроллера ПЧ")),
        FormRow::edit(10044),
        FormRow::combo(10045),
        FormRow::edit(1687, QT_TRANSLATE_NOOP("QObject", "Ток утечки инвертора")),
        FormRow::edit(1688, QT_TRANSLATE_NOOP("QObject", "Защита параллельных ветвей инвертора")),
        FormRow::edit(1708),
        FormRow::edit(1709),
        FormRow::edit(1710),
        FormRow::edit(10543),
        FormRow::combo(10544),
        FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Сбросить прокси"), proxyReset),
    };
}

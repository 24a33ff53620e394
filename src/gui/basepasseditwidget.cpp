/*
 * A password row built on the edit row. It uses a narrow line edit that shows the entry only while
 * editing, an edit mask taken from the parameter's mask, and a footer with the allowed range
 * padded to the mask's width.
 */
#include "basepasseditwidget.h"

#include "lineedit.h"
#include "parameterdef.h"

namespace {

// Every digit of the mask becomes 0, which marks a required digit in a Qt input mask; other
// characters stay as they are.
QString digitsToZeros(QString mask)
{
    for (QChar &c : mask) {
        if (c.isDigit())
            c = QLatin1Char('0');
    }
    return mask;
}

} // namespace

BasePassEditWidget::BasePassEditWidget(quint16 id, int row, QWidget *parent)
    : BaseEditWidget(id, row, parent)
{
    lineEdit()->setFixedWidth(93);
    lineEdit()->setEchoMode(QLineEdit::PasswordEchoOnEdit);
}

void BasePassEditWidget::slotUpdateValue()
{
    BaseEditWidget::slotUpdateValue();
    // The mask is replaced only while the row is idle, so an edit in progress keeps its text. The
    // ";0" suffix makes '0' the blank fill character.
    if (parameter() && isIdle())
        lineEdit()->setEditMask(digitsToZeros(parameter()->mask) + QLatin1String(";0"));
}

QString BasePassEditWidget::footerText() const
{
    const ParameterDef *def = parameter();
    // Both range ends are zero-padded to the mask length: with a 4-character mask, 0 and 9999 show
    // as [0000 ... 9999].
    const int width = def->mask.size();
    const QChar zero(QLatin1Char('0'));
    return QObject::tr("%1 [%2 ... %3]")
        .arg(QObject::tr("Диапазон допустимых значений"))
        .arg(static_cast<qint64>(def->min), width, 10, zero)
        .arg(static_cast<qint64>(def->max), width, 10, zero);
}

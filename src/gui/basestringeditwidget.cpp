/*
 * Edits a Latin-1 text of up to eight characters kept in two 32-bit parameters. slotUpdateValue
 * builds the text from both words in little-endian order, but only while the row is idle.
 * slotEditingBegin clears the field and opens the virtual keyboard, whose keys append, delete or
 * finish. slotEditingEnd packs the text back into two words and writes both in one call, undoing
 * the change on failure. A guarded pointer holds the keyboard because it deletes itself when
 * closed.
 */
#include "basestringeditwidget.h"

#include "guicontext.h"
#include "lineedit.h"
#include "parameters.h"
#include "virtualkeyboard.h"

#include <array>
#include <cstring>
#include <QDebug>
#include <QtEndian>

namespace {

constexpr int textBytes = 8;

} // namespace

BaseStringEditWidget::BaseStringEditWidget(quint16 id1, quint16 id2, int row, QWidget *parent)
    : BaseEditWidget(id1, row, parent)
    , m_id2(id2)
{
    // The length of the parameter's mask caps how many characters can be typed.
    if (parameter())
        lineEdit()->setMaxLength(parameter()->mask.size());
    // An update of the second word is passed on as an update of the row's own id, so a change to
    // either word redraws the row.
    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this, [this](quint16 id) {
        if (id == m_id2)
            slotParamUpdated(paramId());
    });
}

void BaseStringEditWidget::slotUpdateValue()
{
    if (!parameter() || !isIdle())
        return;
    Parameters *params = GuiContext::parameters();
    // A word the controller has not reported reads 0xFFFFFFFF: no letters.
    std::array<char, textBytes + 1> bytes {};
    if (params->getValidity(paramId()))
        qToLittleEndian(params->getU32(paramId()), bytes.data());
    if (params->getValidity(m_id2))
        qToLittleEndian(params->getU32(m_id2), bytes.data() + 4);
    // fromLatin1 stops at the first zero byte, so if the first word holds fewer than four
    // characters the second word is never shown.
    lineEdit()->setText(QString::fromLatin1(bytes.data()));
}

void BaseStringEditWidget::slotEditingBegin()
{
    qDebug() << "Begin edit param id:" << paramId();
    if (!parameter() || !beginAccess())
        return;
    lineEdit()->clear();
    openEditor();
    m_keyboard = new VirtualKeyboard(this);
    m_keyboard->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_keyboard, &VirtualKeyboard::entered, this, &BaseStringEditWidget::slotKeyboardEntered);
    m_keyboard->show();
}

void BaseStringEditWidget::slotKeyboardEntered(const QString &text)
{
    if (text == QLatin1String("Enter")) {
        slotEditingEnd();
    } else if (text == QLatin1String("Del")) {
        lineEdit()->backspace();
    } else if (lineEdit()->text().size() < lineEdit()->maxLength()) {
        lineEdit()->setText(lineEdit()->text() + text);
    }
}

void BaseStringEditWidget::slotEditingEnd()
{
    closeKeyboard();
    setEditing(false);
    const QString text = lineEdit()->text();
    qDebug() << "End edit param id:" << paramId() << "text:" << text;
    closeEditor(text);
    // Bytes not used by the text stay zero: a five-letter text leaves the last three bytes of the
    // second word zero. Text longer than eight bytes is cut.
    std::array<char, textBytes> bytes {};
    const QByteArray latin1 = text.toLatin1().left(textBytes);
    std::memcpy(bytes.data(), latin1.constData(), static_cast<size_t>(latin1.size()));
    // Both words go in one writeParams call. On failure the row undoes the edit, and the warning
    // state always follows the result.
    const bool ok = writeParams({ ParamWrite { paramId(), qFromLittleEndian<quint32>(bytes.data()), 1 },
                                  ParamWrite { m_id2, qFromLittleEndian<quint32>(bytes.data() + 4), 1 } });
    if (!ok)
        undoChanges();
    setWarning(!ok);
    emit signalEditingEnd(ok);
    restoreFooter();
}

void BaseStringEditWidget::slotEditingBreak()
{
    closeKeyboard();
    BaseEditWidget::slotEditingBreak();
}

void BaseStringEditWidget::closeKeyboard()
{
    // The QPointer is null once the keyboard has deleted itself, so closing it again is skipped.
    if (m_keyboard)
        m_keyboard->close();
}

/*
 * Drives one editable parameter row: state 2 while editing, 1 after the field closes, 0 when the
 * focus leaves the field. slotEditingBegin checks access and opens the field. slotEditingEnd takes
 * the text, closes the field and writes it, and sorts a refusal into out of range or not sent.
 * slotEditingBreak and a tap elsewhere cancel the edit. The main window's footer is saved when the
 * field opens and put back at every end, and the warning flag shifts the field's style state until
 * the next commit.
 */
#include "baseeditwidget.h"

#include "common.h"
#include "guicontext.h"
#include "lineedit.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "parameters.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

BaseEditWidget::BaseEditWidget(quint16 id, int row, QWidget *parent)
    : BaseParamWidget(id, parent)
    , m_row(row)
    , m_nameLabel(new QLabel(Common::getTextFromId(id), this))
    , m_lineEdit(new LineEdit(this))
    , m_unitLabel(new QLabel(this))
{
    m_nameLabel->setObjectName(QStringLiteral("nameLabel_"));
    m_nameLabel->setWordWrap(true);
    m_nameLabel->setMinimumHeight(minimumHeight());
    m_lineEdit->setFixedWidth(93);
    m_lineEdit->installEventFilter(this);
    m_unitLabel->setObjectName(QStringLiteral("unitLabel_"));
    m_unitLabel->setFixedWidth(105);
    m_unitLabel->setWordWrap(true);
    const ParameterDef *def = parameter();
    if (def)
        m_unitLabel->setText(GuiContext::parameters()->getTextUnit(def));
    // The same test as isDateTime plus unitOut 1: such values get the wide field, keep their text
    // through setClear(false), and drop the unit label.
    if (def && def->physic == 1 && def->unitOut == 1) {
        m_lineEdit->setObjectName(QStringLiteral("valueLongLabel_"));
        m_lineEdit->setFixedWidth(198);
        m_lineEdit->setClear(false);
        m_unitLabel->hide();
    }

    rowLayout()->addWidget(m_nameLabel, 1);
    rowLayout()->addWidget(m_lineEdit);
    rowLayout()->addWidget(m_unitLabel);
    setFocusPolicy(Qt::StrongFocus);
    setState(0);
}

void BaseEditWidget::setName(const QString &name)
{
    m_nameLabel->setText(name);
}

void BaseEditWidget::setState(int state)
{
    BaseParamWidget::setState(state);
    updateLineEditState();
}

void BaseEditWidget::setWarning(bool warning)
{
    m_warning = warning;
    updateLineEditState();
}

void BaseEditWidget::updateLineEditState()
{
    // The style sees states 0 to 2, or 3 and 4 for a warning in state 0 or 1, so state 1 with a
    // warning becomes 4. While editing (state 2) the warning is not shown, so the field looks
    // normal while the user types.
    int shown = state();
    if (m_warning && shown != 2)
        shown += 3;
    m_lineEdit->setProperty("state", shown);
    // Unpolishing and then polishing makes the style re-read the changed dynamic property; without
    // this the new state would not be drawn.
    m_lineEdit->style()->unpolish(m_lineEdit);
    m_lineEdit->style()->polish(m_lineEdit);
}

bool BaseEditWidget::isIdle() const
{
    // A focused field counts as busy even before an edit begins, so store updates never overwrite
    // the field while it holds the focus.
    return !m_editing && !m_lineEdit->hasFocus();
}

bool BaseEditWidget::isDateTime() const
{
    return parameter() && parameter()->physic == 1;
}

void BaseEditWidget::slotUpdateValue()
{
    const ParameterDef *def = parameter();
    if (!def || !isIdle())
        return;
    m_lineEdit->init(def);
    m_lineEdit->setText(textValue(def));
}

void BaseEditWidget::undoChanges()
{
    slotUpdateValue();
}

void BaseEditWidget::slotEditingBegin()
{
    qDebug() << "Begin edit param id:" << paramId();
    // With no definition, or with access refused, the row stays unchanged and emits nothing.
    if (!parameter() || !beginAccess())
        return;
    openEditor();
}

bool BaseEditWidget::beginAccess()
{
    return GuiContext::hasAccess(this, paramId());
}

void BaseEditWidget::openEditor()
{
    m_editing = true;
    // The input mask applies only while editing; closeEditor and breakEdit clear it again.
    m_lineEdit->setInputMask(m_lineEdit->editMask());
    m_lineEdit->setFocus(Qt::OtherFocusReason);
    setState(2);
    // The window's current footer is kept so that restoreFooter can put it back at every end of
    // the edit.
    saveFooter(footerText());
    emit signalEditingBegin();
}

QString BaseEditWidget::footerText() const
{
    if (isDateTime())
        return QString();
    const QString range
        = QObject::tr("%1 [%2 ... %3]")
              .arg(QObject::tr("Диапазон допустимых значений"), m_lineEdit->minText(), m_lineEdit->maxText());
    const QString hint = m_footerHint ? m_footerHint() : QString();
    // With the hint "max 50" the footer reads "<range> (max 50)"; an unset or empty hint leaves
    // only the range.
    return hint.isEmpty() ? range : QStringLiteral("%1(%2)").arg(range + QLatin1Char(' '), hint);
}

void BaseEditWidget::saveFooter(const QString &text)
{
    if (MainWindow *window = MainWindow::instance()) {
        m_savedFooter = window->textInfo();
        window->setTextInfo(text);
    }
}

void BaseEditWidget::restoreFooter()
{
    if (MainWindow *window = MainWindow::instance())
        window->setTextInfo(m_savedFooter);
}

void BaseEditWidget::closeEditor(const QString &text)
{
    // setState(1) comes last, so it replaces the state 0 that the field's focus-out filter sets
    // when the focus moves back to the row.
    setFocus(Qt::OtherFocusReason);
    m_lineEdit->setInputMask(QString());
    m_lineEdit->setText(text);
    setState(1);
}

void BaseEditWidget::slotEditingEnd()
{
    m_editing = false;
    // For a secret parameter the raw text() is used, and the log line masks it with asterisks.
    const QString text = isSecret(paramId()) ? m_lineEdit->text() : m_lineEdit->enteredText();
    qDebug() << "End edit param id:" << paramId()
             << "text:" << (isSecret(paramId()) ? QStringLiteral("****") : text);
    closeEditor(text);
    const Entry entry = writeEntry(text);
    const bool ok = entry == Entry::Written;
    // A refused write redraws the stored value over the typed text. The red warning follows any
    // refusal, but only an out-of-range refusal also opens the message.
    if (!ok)
        undoChanges();
    setWarning(!ok);
    if (entry == Entry::OutOfRange)
        showOutOfRange();
    emit signalEditingEnd(ok);
    restoreFooter();
}

BaseEditWidget::Entry BaseEditWidget::writeEntry(const QString &text)
{
    // An entry within the limits is announced with signalSetValue before it
    // is handed to the link; a refusal after that announcement is the link's
    // full write queue, not the operator's value.
    bool withinLimits = false;
    // The lambda captures a local by reference. Disconnecting right after setValue keeps the
    // lambda from outliving this call.
    const QMetaObject::Connection announced
        = connect(this, &BaseParamWidget::signalSetValue, this, [&withinLimits] { withinLimits = true; });
    const bool written = setValue(text);
    disconnect(announced);
    if (written)
        return Entry::Written;
    // A value within the limits that the queue refuses has already emitted signalSetValue, so
    // withinLimits is true and the result is NotSent.
    return withinLimits ? Entry::NotSent : Entry::OutOfRange;
}

void BaseEditWidget::showOutOfRange()
{
    // A date-time has no range to name; its refusal stays the red value.
    if (isDateTime())
        return;
    // Short lines, so that the range is never broken over two.
    const QString text
        = QStringLiteral("%1\n%2\n[%3 ... %4]")
              .arg(QObject::tr("Значение вне диапазона"), QObject::tr("Диапазон допустимых значений"),
                   m_lineEdit->minText(), m_lineEdit->maxText());
    QWidget *owner = MainWindow::instance();
    // The dialog is parented to the main window when there is one, and otherwise to this row's
    // top-level window.
    auto *message = new MessageDialog(text, MessageDialog::Warning, owner ? owner : window());
    message->show();
}

void BaseEditWidget::slotEditingBreak()
{
    breakEdit(true);
}

// With refocus the current text is shown and the row keeps the focus at state 1. Without refocus
// only the mask is dropped and the row goes to state 0, so the focus stays where it went. Either
// way undoChanges redraws from the store and signalEditingEnd(false) is sent.
void BaseEditWidget::breakEdit(bool refocus)
{
    m_editing = false;
    if (refocus) {
        closeEditor(m_lineEdit->text());
    } else {
        m_lineEdit->setInputMask(QString());
        setState(0);
    }
    undoChanges();
    emit signalEditingEnd(false);
    restoreFooter();
}

void BaseEditWidget::keyPressEvent(QKeyEvent *event)
{
    // The first callback begins an edit or commits it, depending on m_editing at the time of the
    // call; the second cancels.
    editRowKeyPress(
        event, m_editing,
        [this] {
            if (m_editing)
                slotEditingEnd();
            else
                slotEditingBegin();
        },
        [this] { slotEditingBreak(); });
}

void BaseEditWidget::focusOutEvent(QFocusEvent *event)
{
    // The field takes the focus while editing; the row keeps its look.
    editRowFocusOut(event, m_editing);
}

bool BaseEditWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_lineEdit)
        return BaseParamWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // While editing, presses reach the field so the cursor can be placed. Otherwise the press
        // is swallowed and the row index goes to the form.
        if (m_editing)
            return false;
        // The form moves the focus here.
        emit mousePress(m_row);
        return true;
    case QEvent::MouseButtonDblClick:
        if (!m_editing)
            slotEditingBegin();
        return true;
    // Mouse moves are swallowed, so the field never sees a drag.
    case QEvent::MouseMove:
        return true;
    case QEvent::FocusOut: {
        // A tap elsewhere cancels the edit and leaves the focus where it
        // went; a dialog or keyboard opened over the window does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        if (m_editing)
            breakEdit(false);
        else
            m_lineEdit->deselect();
        // The row's state goes back to 0 both after a cancelled edit and after a plain loss of
        // focus.
        setState(0);
        return false;
    }
    default:
        return false;
    }
}

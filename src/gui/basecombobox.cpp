#include "basecombobox.h"

#include "combobox.h"
#include "common.h"
#include "guicontext.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "parameterdef.h"
#include "parameters.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

BaseComboBox::BaseComboBox(quint16 id, const PairList &values, int row, QWidget *parent)
    : BaseParamWidget(id, parent)
    , m_row(row)
    , m_nameLabel(new QLabel(Common::getTextFromId(id), this))
    , m_comboBox(new ComboBox(this))
{
    m_nameLabel->setObjectName(QStringLiteral("nameLabel_"));
    m_nameLabel->setWordWrap(true);
    m_nameLabel->setMinimumHeight(minimumHeight());
    m_comboBox->setObjectName(QStringLiteral("valueComboBox_"));
    m_comboBox->setFixedWidth(198);
    m_comboBox->installEventFilter(this);
    connect(m_comboBox, &ComboBox::signalSetCurrentIndex, this, &BaseComboBox::slotEditingEnd);
    connect(m_comboBox, &ComboBox::signalCancel, this, &BaseComboBox::slotEditingBreak);
    setItems(values);

    rowLayout()->addWidget(m_nameLabel, 1);
    rowLayout()->addWidget(m_comboBox);
    setFocusPolicy(Qt::StrongFocus);
    setState(0);
}

void BaseComboBox::setName(const QString &name)
{
    m_nameLabel->setText(name);
}

void BaseComboBox::setState(int state)
{
    BaseParamWidget::setState(state);
    m_comboBox->setProperty("state", state);
    m_comboBox->style()->unpolish(m_comboBox);
    m_comboBox->style()->polish(m_comboBox);
}

void BaseComboBox::setItems(const PairList &values)
{
    m_comboBox->clear();
    for (int i = 0; i < values.size(); ++i)
        m_comboBox->addItem(values.value(i), values.key(i));
    m_itemCount = values.size();
}

void BaseComboBox::slotUpdateValue()
{
    const ParameterDef *def = parameter();
    if (!def || !def->validity || m_editing)
        return;
    showValue(static_cast<int>(def->value().toFloat()));
}

void BaseComboBox::showValue(int value)
{
    if (m_itemCount == 0)
        return;
    // Drop the item of an earlier unlisted value.
    while (m_comboBox->count() > m_itemCount)
        m_comboBox->removeItem(m_itemCount);
    const int index = m_comboBox->findData(value);
    if (index >= 0) {
        m_comboBox->setCurrentIndex(index);
        return;
    }
    m_comboBox->addItem(unlistedText(value), value);
    m_comboBox->setCurrentIndex(m_itemCount);
}

// Lists of "number unit" texts show an unlisted number in the same unit.
QString BaseComboBox::unlistedText(int value) const
{
    const QStringList words = m_comboBox->itemText(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return QStringLiteral("%1 %2").arg(value).arg(words.size() == 2 ? words.at(1) : QString());
}

void BaseComboBox::undoChanges()
{
    slotUpdateValue();
}

void BaseComboBox::slotEditingBegin()
{
    qDebug() << "Begin edit param id:" << paramId();
    if (m_comboBox->count() == 0 || !beginAccess())
        return;
    m_editing = true;
    setState(2);
    // The list covers the row: no range to show.
    if (MainWindow *window = MainWindow::instance()) {
        m_savedFooter = window->textInfo();
        window->setTextInfo(QString());
    }
    m_comboBox->showPopup();
    emit signalEditingBegin();
}

bool BaseComboBox::beginAccess()
{
    return GuiContext::hasAccess(this, paramId());
}

void BaseComboBox::slotEditingEnd()
{
    if (!m_editing)
        return;
    const int value = m_comboBox->currentData().toInt();
    qDebug() << "End edit param id:" << paramId() << "value:" << value;
    endEdit();
    emit signalEditingEnd(commit(value));
}

bool BaseComboBox::commit(int value)
{
    const bool ok = setValue(value);
    if (!ok) {
        undoChanges();
        // A refusal within the limits is the link's full write queue, which
        // the store logs; the operator's choice was sound.
        if (!isWithinLimits(value))
            showOutOfRange();
    }
    return ok;
}

bool BaseComboBox::isWithinLimits(int value) const
{
    const ParameterDef *def = parameter();
    return def && Common::checkRange(value, def->min, def->max, static_cast<unsigned int>(def->discret));
}

// A list may offer a value the controller's limits exclude: the operator
// is told why the choice did not take, in the words of the edit rows.
void BaseComboBox::showOutOfRange()
{
    const ParameterDef *def = parameter();
    // A date-time has no range to name.
    if (!def || def->physic == 1)
        return;
    const QString text
        = QStringLiteral("%1\n%2\n[%3 ... %4]")
              .arg(QObject::tr("Значение вне диапазона"), QObject::tr("Диапазон допустимых значений"),
                   limitText(def->min), limitText(def->max));
    QWidget *owner = MainWindow::instance();
    auto *message = new MessageDialog(text, MessageDialog::Warning, owner ? owner : window());
    message->show();
}

// A limit as the value field of an edit row shows it.
QString BaseComboBox::limitText(float limit) const
{
    const ParameterDef *def = parameter();
    const float shown = GuiContext::parameters()->convertFrom(limit, def, false, true);
    return Common::getTextValue(unTypeData::fromFloat(shown), def, true);
}

void BaseComboBox::slotEditingBreak()
{
    if (!m_editing)
        return;
    endEdit();
    undoChanges();
    emit signalEditingEnd(false);
}

void BaseComboBox::endEdit()
{
    m_editing = false;
    setFocus(Qt::OtherFocusReason);
    setState(1);
    if (MainWindow *window = MainWindow::instance())
        window->setTextInfo(m_savedFooter);
}

void BaseComboBox::keyPressEvent(QKeyEvent *event)
{
    editRowKeyPress(
        event, m_editing,
        [this] {
            if (!m_editing)
                slotEditingBegin();
        },
        [this] { slotEditingBreak(); });
}

void BaseComboBox::focusOutEvent(QFocusEvent *event)
{
    // The list takes the focus while editing; the row keeps its look.
    editRowFocusOut(event, m_editing);
}

bool BaseComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_comboBox)
        return BaseParamWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The form moves the focus here; the list opens on a double tap.
        if (!m_editing)
            emit mousePress(m_row);
        return true;
    case QEvent::MouseButtonDblClick:
        if (!m_editing)
            slotEditingBegin();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

/*
 * Builds a scrollable page of parameter rows and moves a single current row through them with
 * keys, taps and finished edits. Rows are added in order through appendRow, which keeps m_rows,
 * m_rowCount and the grid line in step. Rows added by the one-argument addButton or by
 * addStatusButton are also recorded in m_buttonRows, and their position in that list selects a
 * form from childForms. showNextForm passes those forms to a listener, positionCurrentRow scrolls
 * the current row to mid-view and focuses it, and an overlay scroll bar mirrors the built-in one
 * and hides after a pause.
 */
#include "baseform.h"

#include "baseaddreditwidget.h"
#include "basecombobox.h"
#include "basecombobox2.h"
#include "basedoubleparameditwidget.h"
#include "baseeditwidget.h"
#include "basepasseditwidget.h"
#include "basestatustextwidget.h"
#include "basestatuswidget.h"
#include "basestringeditwidget.h"
#include "baseuuidwidget.h"
#include "common.h"
#include "datetimeeditwidget.h"
#include "formcommand.h"
#include "guicontext.h"
#include "mainwindow.h"
#include "parameters.h"
#include "pushbutton.h"
#include "statuspushbutton.h"

#include <algorithm>
#include <QApplication>
#include <QDebug>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QScreen>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>

namespace {

constexpr int rowSpacing = 3;
constexpr int scrollPageStep = 100;
constexpr int scrollBarHideMs = 2000;
// Parameter 1372: move the focus to the next row after an edit.
constexpr quint16 paramAutoMoveNext = 1372;

} // namespace

// grid selects a QGridLayout or a QVBoxLayout for the rows. Only one of m_gridLayout and
// m_rowLayout is set, and appendRow and insertWidget test m_gridLayout to choose between them.
BaseForm::BaseForm(QWidget *parent, bool grid)
    : QScrollArea(parent)
    , m_content(new QWidget)
    , m_contentLayout(new QVBoxLayout(m_content))
    , m_info(QObject::tr("Для перемещения используйте стрелки"))
    , m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The content never grows wider than the primary screen; with no screen the width is left
    // free.
    const QScreen *screen = QApplication::primaryScreen();
    if (screen)
        m_content->setMaximumWidth(screen->size().width());
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setSpacing(0);
    if (grid) {
        m_gridLayout = new QGridLayout;
        m_gridLayout->setContentsMargins(0, 0, 0, 0);
        m_gridLayout->setSpacing(rowSpacing);
        m_contentLayout->addLayout(m_gridLayout);
    } else {
        m_rowLayout = new QVBoxLayout;
        m_rowLayout->setContentsMargins(0, 0, 0, 0);
        m_rowLayout->setSpacing(rowSpacing);
        m_contentLayout->addLayout(m_rowLayout);
    }
    // The trailing stretch keeps the rows packed at the top; removeMainStretch takes this last
    // item out.
    m_contentLayout->addStretch(1);
    setWidget(m_content);

    // The own scroll bar lies over the right edge and shows only briefly.
    m_scrollBar->setObjectName(QStringLiteral("verticalScrollBar"));
    m_scrollBar->setPageStep(scrollPageStep);
    m_scrollBar->hide();
    auto *overlay = new QHBoxLayout(this);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->addStretch(1);
    overlay->addWidget(m_scrollBar);
    // These three connections keep the overlay bar and the hidden built-in bar in step in both
    // directions. setValue with an unchanged value emits nothing, so the loop stops.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, m_scrollBar, &QScrollBar::setRange);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_scrollBar, &QScrollBar::setValue);
    connect(m_scrollBar, &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);

    m_scrollBarTimer.setSingleShot(true);
    m_scrollBarTimer.setInterval(scrollBarHideMs);
    connect(&m_scrollBarTimer, &QTimer::timeout, m_scrollBar, &QWidget::hide);

    // Touch drags on the viewport scroll the content kinetically.
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
}

void BaseForm::setTitle(const QString &title)
{
    m_title = title.toUpper();
}

void BaseForm::setInfo(const QString &info)
{
    m_info = info;
}

void BaseForm::setHeaderState(HeaderWidget::HeaderState state)
{
    if (MainWindow *window = MainWindow::instance())
        window->headerWidget()->setState(state);
}

// With m_buttonRows [2, 5] and widgetIndex 1 the current row is 5; an index out of range, or -1,
// starts at row 0. createForm() must build the rows first, because m_buttonRows is filled only
// while they are added.
void BaseForm::createForm(int widgetIndex)
{
    qDebug() << "createForm:" << objectName();
    m_created = true;
    createForm();
    m_currentRow = widgetIndex >= 0 && widgetIndex < m_buttonRows.size() ? m_buttonRows.at(widgetIndex) : 0;
}

void BaseForm::setFormsList() { }

// setFormsList fills m_formsList. Swapping leaves m_formsList empty, so each call hands a fresh
// list to the caller, who then owns those forms.
QList<BaseForm *> BaseForm::childForms()
{
    setFormsList();
    QList<BaseForm *> children;
    children.swap(m_formsList);
    return children;
}

// Only BaseEditWidget and BaseComboBox rows can be editing; any other row type counts as idle.
bool BaseForm::isEditing() const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [](const QWidget *row) {
        if (const auto *edit = qobject_cast<const BaseEditWidget *>(row))
            return edit->isEditing();
        if (const auto *combo = qobject_cast<const BaseComboBox *>(row))
            return combo->isEditing();
        return false;
    });
}

void BaseForm::returnBackForm()
{
    emit signalBack();
}

void BaseForm::requestRebuild()
{
    emit signalRebuildRequested();
}

void BaseForm::openForms(const std::function<QList<BaseForm *>()> &factory, int index)
{
    emit signalOpenForms(factory, index);
}

QWidget *BaseForm::rowWidget(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
}

bool BaseForm::isAutoMoveNextParam() const
{
    // A missing store reads as off; any non-zero value turns the move on.
    const Parameters *store = GuiContext::parameters();
    return store && store->get(paramAutoMoveNext) != 0.0f;
}

void BaseForm::removeMainStretch()
{
    // The last item of m_contentLayout is the stretch the constructor added; this removes it and
    // frees it.
    QLayoutItem *stretch = m_contentLayout->takeAt(m_contentLayout->count() - 1);
    delete stretch;
}

// ---------------------------------------------------------------------------
// Rows

void BaseForm::appendRow(QWidget *widget)
{
    // The grid line is m_rowCount, so each row lands one line below the previous one, in column 0.
    if (m_gridLayout)
        m_gridLayout->addWidget(widget, m_rowCount, 0);
    else
        m_rowLayout->addWidget(widget);
    m_rows.append(widget);
    ++m_rowCount;
}

PushButton *BaseForm::addButton(const QString &text, const std::function<void()> &action, const QPixmap &icon)
{
    // The button receives its row index so that its mousePress can report it. It is not recorded
    // in m_buttonRows, so it opens no child form.
    auto *button = new PushButton(m_rowCount, text, icon, m_content);
    // The action is copied into the lambda, so the caller's function object may go away.
    connect(button, &PushButton::clicked, this, [action] { action(); });
    connect(button, &PushButton::mousePress, this, &BaseForm::mousePress);
    appendRow(button);
    return button;
}

PushButton *BaseForm::addButton(const QString &text, const QPixmap &icon)
{
    auto *button = new PushButton(m_rowCount, text, icon, m_content);
    // m_rowCount is recorded before appendRow increments it, so this button's own row is stored;
    // its position in m_buttonRows selects the child form it opens.
    m_buttonRows.append(m_rowCount);
    connect(button, &PushButton::clicked, this, &BaseForm::showNextForm);
    connect(button, &PushButton::mousePress, this, &BaseForm::mousePress);
    appendRow(button);
    return button;
}

StatusPushButton *BaseForm::addStatusButton(quint16 id, const QString &text, const PairList &icons)
{
    auto *button = new StatusPushButton(m_rowCount, id, text, icons, m_content);
    m_buttonRows.append(m_rowCount);
    connect(button, &PushButton::clicked, this, &BaseForm::showNextForm);
    connect(button, &PushButton::mousePress, this, &BaseForm::mousePress);
    appendRow(button);
    return button;
}

// Every edit row gets the same wiring: taps move the current row, a finished edit may move on to
// the next row, and any parameter write raises signalAdaptationNeeded when writesNeedAdaptation
// agrees.
template<typename Row> Row *BaseForm::appendEditRow(Row *row, const QString &name)
{
    row->setName(name);
    connect(row, &Row::mousePress, this, &BaseForm::mousePress);
    connect(row, &Row::signalEditingEnd, this, &BaseForm::autoMoveNextParam);
    connect(row, &BaseParamWidget::signalParamWrite, this, [this] {
        if (writesNeedAdaptation())
            emit signalAdaptationNeeded();
    });
    appendRow(row);
    return row;
}

BaseEditWidget *BaseForm::addEdit(quint16 id)
{
    return addEdit(Common::getTextFromId(id), id);
}

BaseEditWidget *BaseForm::addEdit(const QString &name, quint16 id)
{
    return appendEditRow(new BaseEditWidget(id, m_rowCount, m_content), name);
}

DateTimeEditWidget *BaseForm::addDateTimeEdit(quint16 id)
{
    return addDateTimeEdit(Common::getTextFromId(id), id);
}

DateTimeEditWidget *BaseForm::addDateTimeEdit(const QString &name, quint16 id)
{
    return appendEditRow(new DateTimeEditWidget(id, m_rowCount, m_content), name);
}

BasePassEditWidget *BaseForm::addPassEdit(quint16 id)
{
    return addPassEdit(Common::getTextFromId(id), id);
}

BasePassEditWidget *BaseForm::addPassEdit(const QString &name, quint16 id)
{
    return appendEditRow(new BasePassEditWidget(id, m_rowCount, m_content), name);
}

BaseAddrEditWidget *BaseForm::addAddrEdit(quint16 id1, quint16 id2, quint16 id3, quint16 id4)
{
    return addAddrEdit(Common::getTextFromId(id1), id1, id2, id3, id4);
}

BaseAddrEditWidget *BaseForm::addAddrEdit(const QString &name, quint16 id1, quint16 id2, quint16 id3,
                                          quint16 id4)
{
    return appendEditRow(new BaseAddrEditWidget(id1, id2, id3, id4, m_rowCount, m_content), name);
}

BaseDoubleParamEditWidget *BaseForm::addDoubleParamEdit(quint16 id1, quint16 id2)
{
    return addDoubleParamEdit(Common::getTextFromId(id1), id1, id2);
}

BaseDoubleParamEditWidget *BaseForm::addDoubleParamEdit(const QString &name, quint16 id1, quint16 id2)
{
    return appendEditRow(new BaseDoubleParamEditWidget(id1, id2, m_rowCount, m_content), name);
}

BaseStringEditWidget *BaseForm::addStringEdit(quint16 id1, quint16 id2)
{
    return addStringEdit(Common::getTextFromId(id1), id1, id2);
}

BaseStringEditWidget *BaseForm::addStringEdit(const QString &name, quint16 id1, quint16 id2)
{
    return appendEditRow(new BaseStringEditWidget(id1, id2, m_rowCount, m_content), name);
}

BaseComboBox *BaseForm::addComboBox(quint16 id, const PairList &values)
{
    return addComboBox(Common::getTextFromId(id), id, values);
}

BaseComboBox *BaseForm::addComboBox(const QString &name, quint16 id, const PairList &values)
{
    return appendEditRow(new BaseComboBox(id, values, m_rowCount, m_content), name);
}

BaseComboBox2 *BaseForm::addComboBox(const QString &name, const PairList &values, int current)
{
    // The row is bound to no parameter; current is its starting value, and currentValue() later
    // reads the choice back.
    auto *row = appendEditRow(new BaseComboBox2(m_rowCount, m_content), name);
    row->setValuesList(values, current);
    return row;
}

// An identifier is only read: taps on it do not move the focus.
BaseUuidWidget *BaseForm::addUuidText(const QString &name, quint16 id1, quint16 id2, quint16 id3, quint16 id4)
{
    auto *row = new BaseUuidWidget(id1, id2, id3, id4, m_rowCount, m_content);
    row->setName(name);
    appendRow(row);
    return row;
}

BaseStatusWidget *BaseForm::addStatusNum(quint16 id, bool bits)
{
    return addStatusNum(Common::getTextFromId(id), id, bits);
}

BaseStatusWidget *BaseForm::addStatusNum(const QString &name, quint16 id, bool bits)
{
    // Status rows only report taps; they have no edit end or write to follow.
    auto *row = new BaseStatusWidget(id, m_rowCount, m_content);
    row->setName(name);
    row->setBitEnabled(bits);
    connect(row, &BaseStatusWidget::mousePress, this, &BaseForm::mousePress);
    appendRow(row);
    return row;
}

BaseStatusTextWidget *BaseForm::addStatusText(quint16 id, const PairList &texts)
{
    return addStatusText(Common::getTextFromId(id), id, texts);
}

BaseStatusTextWidget *BaseForm::addStatusText(const QString &name, quint16 id, const PairList &texts)
{
    auto *row = new BaseStatusTextWidget(id, m_rowCount, m_content);
    row->setName(name);
    row->setValuesList(texts);
    connect(row, &BaseStatusTextWidget::mousePress, this, &BaseForm::mousePress);
    appendRow(row);
    return row;
}

void BaseForm::addWidget(QWidget *widget)
{
    // The caller's widget is reparented into the content, which then owns it.
    widget->setParent(m_content);
    appendRow(widget);
}

void BaseForm::insertWidget(QWidget *widget)
{
    widget->setParent(m_content);
    // At scroll 40, inserting a row of height 30 sets the scroll to 40 + 30 + 3 = 73, so the rows
    // already in view stay where they were.
    const int scrolled = verticalScrollBar()->value();
    const bool hadRows = !m_rows.isEmpty();
    if (m_gridLayout) {
        // A grid cannot insert: move every row one line down.
        for (int row = m_rows.size() - 1; row >= 0; --row) {
            // Working from the bottom up means no row is moved onto a line that another row still
            // holds.
            m_gridLayout->removeWidget(m_rows.at(row));
            m_gridLayout->addWidget(m_rows.at(row), row + 1, 0);
        }
        m_gridLayout->addWidget(widget, 0, 0);
    } else {
        m_rowLayout->insertWidget(0, widget);
    }
    m_rows.prepend(widget);
    ++m_rowCount;
    // Every recorded button row and the current row shift by one, so each still names the same
    // widget. With no earlier rows the new one becomes the current row 0.
    for (int &buttonRow : m_buttonRows)
        ++buttonRow;
    if (hadRows)
        ++m_currentRow;
    // adjustSize runs first so that the scroll range already includes the new row when the value
    // is set.
    m_content->adjustSize();
    verticalScrollBar()->setValue(scrolled + widget->sizeHint().height() + rowSpacing);
}

QString BaseForm::rowName(const FormRow &row)
{
    // A name is chosen in this order: an explicit label, then the translated name, then the text
    // for the id.
    if (!row.label.isEmpty())
        return row.label;
    return row.name ? QObject::tr(row.name) : Common::getTextFromId(row.id);
}

PairList BaseForm::rowValues(const FormRow &row)
{
    // A row's own values function takes precedence over the list stored for its id.
    return row.values ? row.values() : Common::valueList(row.id);
}

void BaseForm::addRow(const FormRow &row)
{
    const QString name = rowName(row);
    // A kind that needs a value list but gets an empty one is logged and is still built, with no
    // values.
    const PairList values = row.hasValueList() ? rowValues(row) : PairList();
    if (row.hasValueList() && values.size() == 0)
        qCritical().noquote()
            << QStringLiteral("%1: parameter %2 has no value list").arg(objectName()).arg(row.id);
    switch (row.kind) {
    case FormRow::Combo:
        addComboBox(name, row.id, values);
        break;
    case FormRow::Edit:
        addEdit(name, row.id)->setFooterHint(row.hint);
        break;
    case FormRow::Status:
        addStatusNum(name, row.id);
        break;
    case FormRow::StatusText:
        // With textOf set, the row gets an empty list and computes its text through that function
        // instead.
        if (row.textOf)
            addStatusText(name, row.id, {})->setTextOf(row.textOf);
        else
            addStatusText(name, row.id, values);
        break;
    case FormRow::Bits:
        addStatusNum(name, row.id, true);
        break;
    case FormRow::Hex:
        addStatusNum(name, row.id)->setHexEnabled(true);
        break;
    case FormRow::Text:
        // more.value(0) gives 0 when more has no first element, so any missing extra ids become 0.
        addStringEdit(name, row.id, row.more.value(0));
        break;
    case FormRow::Address:
        addAddrEdit(name, row.id, row.more.value(0), row.more.value(1), row.more.value(2));
        break;
    case FormRow::DateTime:
        addDateTimeEdit(name, row.id);
        break;
    case FormRow::Password:
        addPassEdit(name, row.id);
        break;
    case FormRow::Command:
        // The command is copied into the lambda, and its value is passed on as text: 2.5 becomes
        // "2.5".
        addButton(name, [this, command = row.command] {
            runFormCommand(this, command, QString::number(double(command.value)));
        });
        break;
    case FormRow::Button:
        addButton(name, [this, action = row.action] { action(this); });
        break;
    case FormRow::Opens:
        // With no action given, the button is recorded in m_buttonRows and opens the matching
        // child form.
        addButton(name);
        break;
    }
}

// ---------------------------------------------------------------------------
// Navigation

void BaseForm::showNextForm(int row)
{
    // childForms builds a new list on each call, and any forms not handed on are deleted here.
    // With button rows [1, 4], a tap on row 4 gives position 1 and needs at least two forms.
    const QList<BaseForm *> forms = childForms();
    const int position = m_buttonRows.indexOf(row);
    if (position < 0 || position >= forms.size()) {
        qDeleteAll(forms);
        return;
    }
    // The siblings replace this form's list, this form included; outside
    // a form area nobody takes them.
    if (isSignalConnected(QMetaMethod::fromSignal(&BaseForm::signalOpenChildren)))
        emit signalOpenChildren(forms, position);
    else
        qDeleteAll(forms);
}

void BaseForm::keyUpPress()
{
    if (!isVisible())
        return;
    if (m_rows.isEmpty()) {
        scrollByPage(-1);
        return;
    }
    // Up wraps from row 0 to the last row, and Down wraps from the last row back to 0.
    m_currentRow = m_currentRow <= 0 ? m_rows.size() - 1 : m_currentRow - 1;
    positionCurrentRow();
    showScrollBar();
}

void BaseForm::keyDownPress()
{
    if (!isVisible())
        return;
    if (m_rows.isEmpty()) {
        scrollByPage(1);
        return;
    }
    m_currentRow = m_currentRow >= m_rows.size() - 1 ? 0 : m_currentRow + 1;
    positionCurrentRow();
    showScrollBar();
}

void BaseForm::mousePress(int row)
{
    if (!isVisible() || m_rows.isEmpty())
        return;
    // qBound keeps a reported row within 0 and the last index.
    m_currentRow = qBound(0, row, m_rows.size() - 1);
    positionCurrentRow();
}

void BaseForm::setCurrentWidget(int row)
{
    // -1, an empty form or a row past the end all start at row 0.
    m_currentRow = row != -1 && !m_rows.isEmpty() && row < m_rowCount ? row : 0;
    positionCurrentRow();
    showScrollBar();
}

void BaseForm::autoMoveNextParam(bool ok)
{
    // Only a successful edit moves on, and only when the setting is on, so a refused value keeps
    // the focus on its row.
    if (ok && isAutoMoveNextParam())
        keyDownPress();
}

// The focused row sits near the middle of the view.
void BaseForm::positionCurrentRow()
{
    if (m_rows.isEmpty()) {
        // A form without rows (a state screen) takes the keys itself, once
        // the form it replaced has gone with its focus.
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
        return;
    }
    int y = 0;
    // y is the bottom of the current row: the heights plus spacing of rows 0 to current. With
    // three rows of 40 and current 1, y = 86; with a page step of 100 the value becomes 36.
    for (int row = 0; row <= m_currentRow && row < m_rows.size(); ++row)
        y += m_rows.at(row)->height() + rowSpacing;
    QScrollBar *bar = verticalScrollBar();
    // The value is set only when it differs, and setValue clamps it to the bar's range, so the
    // first and last rows stay at the edges.
    if (y != bar->value() + bar->pageStep() / 2)
        bar->setValue(y - bar->pageStep() / 2);
    QWidget *focused = m_rows.at(m_currentRow);
    // Focusing is deferred to the event loop. The timer is tied to the row, so it is dropped if
    // the row is deleted first.
    QTimer::singleShot(0, focused, [focused] { focused->setFocus(Qt::OtherFocusReason); });
}

// A form without rows (a state screen) has nothing to focus: Up and Down
// scroll what does not fit the view.
void BaseForm::scrollByPage(int pages)
{
    QScrollBar *bar = verticalScrollBar();
    // pages is -1 for Up and 1 for Down.
    bar->setValue(bar->value() + pages * bar->pageStep());
    showScrollBar();
}

void BaseForm::showScrollBar()
{
    // A maximum of 0 means everything fits, so no bar is shown.
    if (verticalScrollBar()->maximum() == 0)
        return;
    m_scrollBar->show();
    m_scrollBar->raise();
    // Restarting the single-shot timer keeps the bar visible for two seconds after the last
    // scroll.
    m_scrollBarTimer.start();
}

// ---------------------------------------------------------------------------
// Events

bool BaseForm::event(QEvent *event)
{
    // A touch scroll about to start also shows the bar; the event still goes on to QScrollArea.
    if (event->type() == QEvent::ScrollPrepare)
        showScrollBar();
    return QScrollArea::event(event);
}

void BaseForm::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // F6 and F8 mirror Up and Down, and both repeat while held, since they return before the
    // auto-repeat check.
    if (key == Qt::Key_Up || key == Qt::Key_F6) {
        keyUpPress();
        event->accept();
        return;
    }
    if (key == Qt::Key_Down || key == Qt::Key_F8) {
        keyDownPress();
        event->accept();
        return;
    }
    // Other keys held down are swallowed, so Enter or Escape acts once per press.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    // Enter is only announced here; it then falls to the default case and reaches QScrollArea.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F4)
        emit signalKeyEnterPress();

    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_F3:
        event->accept();
        returnBackForm();
        return;
    case Qt::Key_Left:
    case Qt::Key_F5:
        event->accept();
        emit signalKeyLeftPress();
        return;
    case Qt::Key_Right:
    case Qt::Key_F7:
        event->accept();
        emit signalKeyRightPress();
        return;
    case Qt::Key_F11:
        event->accept();
        emit signalKeyFuncPress();
        return;
    default:
        QScrollArea::keyPressEvent(event);
        return;
    }
}

void BaseForm::wheelEvent(QWheelEvent *event)
{
    showScrollBar();
    QScrollArea::wheelEvent(event);
}

void BaseForm::showEvent(QShowEvent *event)
{
    qDebug() << "showEvent:" << objectName();
    QScrollArea::showEvent(event);
    // The form takes the focus first, and positionCurrentRow passes it to the current row on the
    // next pass of the event loop.
    setFocus(Qt::OtherFocusReason);
    positionCurrentRow();
    showScrollBar();
    // signalShowForm is sent after a 1 ms delay, once the show has been processed.
    QTimer::singleShot(1, this, &BaseForm::signalShowForm);
}

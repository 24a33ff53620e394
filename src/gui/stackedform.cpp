#include "stackedform.h"

#include "baseform.h"
#include "guicontext.h"

#include <QApplication>
#include <QDebug>
#include <QSlider>
#include <QStackedLayout>

namespace {
// Parameter 762: the carousel period in seconds (0: off).
constexpr quint16 paramCarouselPeriod = 762;
constexpr int sliderHeight = 2;
} // namespace

StackedForm::StackedForm(QWidget *parent)
    : QVBoxLayout(parent)
    , m_stack(new QStackedLayout)
    , m_slider(new QSlider(Qt::Horizontal))
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    addLayout(m_stack, 1);
    m_slider->setObjectName(QStringLiteral("slider_"));
    m_slider->setFixedHeight(sliderHeight);
    m_slider->setAttribute(Qt::WA_TranslucentBackground);
    m_slider->setFocusPolicy(Qt::NoFocus);
    m_slider->hide();
    addWidget(m_slider);
    connect(&m_carousel, &QTimer::timeout, this, &StackedForm::slotNextForm);
    m_rebuildTimer.setSingleShot(true);
    m_rebuildTimer.setInterval(0);
    connect(&m_rebuildTimer, &QTimer::timeout, this, &StackedForm::rebuildWhenFree);
}

StackedForm::~StackedForm()
{
    removeAllWidgets();
}

// ---------------------------------------------------------------------------
// The route

void StackedForm::showRoot(const FormsFactory &factory, int index, int widgetIndex)
{
    const QList<BaseForm *> forms = factory();
    if (forms.isEmpty())
        return;
    showForms(forms, index, widgetIndex);
    m_route = { RouteLevel { factory, Opening::Root, QString(), 0, 0 } };
}

void StackedForm::openForms(const FormsFactory &factory, int index)
{
    const QList<BaseForm *> forms = factory();
    if (forms.isEmpty())
        return;
    pushLevel(factory, Opening::Elsewhere);
    showForms(forms, index, -1);
}

void StackedForm::openForms(const QList<BaseForm *> &forms, int index, int widgetIndex)
{
    if (forms.isEmpty())
        return;
    pushLevel(FormsFactory(), Opening::Elsewhere);
    showForms(forms, index, widgetIndex);
}

// A form with a place of its own in the main menu (the state screens) is
// the start of a route wherever it is opened from: back from it lands on
// that entry.
void StackedForm::openChildren(BaseForm *parent, const QList<BaseForm *> &children, int index)
{
    if (children.isEmpty())
        return;
    const FormsFactory parents = m_route.isEmpty() ? FormsFactory() : m_route.last().build;
    const FormsFactory build
        = parents ? childrenOf(parents, parent->objectName(), m_currentIndex) : FormsFactory();
    if (children.first()->mainMenuEntry() >= 0) {
        showForms(children, index, -1);
        m_route = { RouteLevel { build, Opening::Root, QString(), 0, 0 } };
        return;
    }
    pushLevel(build, Opening::Children);
    showForms(children, index, -1);
}

// The level on show remembers its form and row before the new level goes
// above it.
void StackedForm::pushLevel(const FormsFactory &build, Opening opening)
{
    if (!m_route.isEmpty()) {
        RouteLevel &below = m_route.last();
        const BaseForm *shown = currentForm();
        below.shownName = shown ? shown->objectName() : QString();
        below.shownIndex = m_currentIndex;
        below.shownRow = shown ? shown->currentRow() : 0;
    }
    m_route.append(RouteLevel { build, opening, QString(), 0, 0 });
}

void StackedForm::goBack()
{
    if (m_route.size() < 2 || !m_route.at(m_route.size() - 2).build) {
        emit signalRootBack(currentForm());
        return;
    }
    const RouteLevel left = m_route.takeLast();
    const RouteLevel &back = m_route.last();
    const QList<BaseForm *> forms = back.build();
    if (forms.isEmpty()) {
        emit signalRootBack(currentForm());
        return;
    }
    const int index = indexOfName(forms, back.shownName, back.shownIndex);
    // A menu focuses the button of the child shown last; a form that opened
    // a list by other means gets its row back.
    if (left.opening == Opening::Children) {
        showForms(forms, index, m_currentIndex);
    } else {
        showForms(forms, index, -1);
        currentForm()->setCurrentWidget(back.shownRow);
    }
}

bool StackedForm::rebuildForms()
{
    const BaseForm *shown = currentForm();
    if (!shown || m_route.isEmpty() || !m_route.last().build)
        return false;
    const QString name = shown->objectName();
    const int row = shown->currentRow();
    const QList<BaseForm *> forms = m_route.last().build();
    if (forms.isEmpty())
        return false;
    showForms(forms, indexOfName(forms, name, m_currentIndex), -1);
    currentForm()->setCurrentWidget(row);
    return true;
}

// Only the form on show rebuilds: the rebuild replaces its whole list. The
// changes that arrive together (one frame of the link) are folded into one
// rebuild.
void StackedForm::requestRebuild(BaseForm *form)
{
    if (form != currentForm() || !form->isVisible())
        return;
    m_rebuildForm = form;
    if (!m_rebuildTimer.isActive())
        m_rebuildTimer.start(0);
}

// A dialog's loop may return into the form, and an edit in progress holds
// what the operator is typing: the rebuild waits for both to end.
void StackedForm::rebuildWhenFree()
{
    if (!m_rebuildForm || m_rebuildForm != currentForm())
        return;
    if (QApplication::activeModalWidget() || m_rebuildForm->isEditing()) {
        m_rebuildTimer.start(rebuildRetryMs);
        return;
    }
    m_rebuildForm.clear();
    if (!rebuildForms())
        qDebug() << "Rebuild: the forms on show cannot be built anew";
}

// The form of that name, at the place it had when the list may still be the
// same; else where it has moved; else the place itself.
int StackedForm::indexOfName(const QList<BaseForm *> &forms, const QString &name, int place)
{
    if (place >= 0 && place < forms.size() && forms.at(place)->objectName() == name)
        return place;
    for (int i = 0; i < forms.size(); ++i)
        if (forms.at(i)->objectName() == name)
            return i;
    return qBound(0, place, forms.size() - 1);
}

// The list a form's buttons open: build the parents' list anew, let the
// parent build its children and drop the rest, never shown.
StackedForm::FormsFactory StackedForm::childrenOf(const FormsFactory &buildParents, const QString &parentName,
                                                  int parentIndex)
{
    return [buildParents, parentName, parentIndex] {
        const QList<BaseForm *> parents = buildParents();
        QList<BaseForm *> children;
        if (!parents.isEmpty()) {
            BaseForm *parent = parents.at(indexOfName(parents, parentName, parentIndex));
            if (parent->objectName() == parentName)
                children = parent->childForms();
        }
        qDeleteAll(parents);
        return children;
    };
}

// ---------------------------------------------------------------------------
// The list on show

void StackedForm::showForms(const QList<BaseForm *> &forms, int index, int widgetIndex)
{
    emit signalFormsReplaced();
    removeAllWidgets();
    m_forms = forms;
    if (m_forms.isEmpty())
        return;
    setCurrentForm(qBound(0, index, m_forms.size() - 1), widgetIndex);
    const bool paging = m_forms.size() > 1;
    emit signalSwitchPage(paging, paging);
}

void StackedForm::removeAllWidgets()
{
    // The forms may be the ones asking for their replacement: they go
    // from the event loop.
    for (BaseForm *form : qAsConst(m_forms)) {
        m_stack->removeWidget(form);
        form->disconnect(this);
        form->hide();
        form->deleteLater();
    }
    m_forms.clear();
    m_currentIndex = 0;
}

void StackedForm::connectForm(BaseForm *form)
{
    connect(form, &BaseForm::signalKeyLeftPress, this, &StackedForm::slotPrevForm);
    connect(form, &BaseForm::signalKeyRightPress, this, &StackedForm::slotNextForm);
    connect(form, &BaseForm::signalBack, this, [this, form] {
        if (form == currentForm())
            goBack();
    });
    connect(form, &BaseForm::signalOpenChildren, this,
            [this, form](const QList<BaseForm *> &children, int index) {
                if (form == currentForm())
                    openChildren(form, children, index);
                else
                    qDeleteAll(children);
            });
    connect(form, &BaseForm::signalOpenForms, this, [this, form](const FormsFactory &factory, int index) {
        if (form == currentForm())
            openForms(factory, index);
    });
    connect(form, &BaseForm::signalRebuildRequested, this, [this, form] { requestRebuild(form); });
    connect(form, &BaseForm::signalAdaptationNeeded, this, &StackedForm::signalAdaptationNeeded);
}

void StackedForm::setCurrentForm(int index, int widgetIndex)
{
    if (index < 0 || index >= m_forms.size())
        return;
    m_currentIndex = index;
    BaseForm *form = m_forms.at(index);
    if (!form->isCreated()) {
        form->createForm(widgetIndex);
        m_stack->addWidget(form);
        connectForm(form);
    }
    m_stack->setCurrentWidget(form);
    form->repaint();
    emit setTextTitle(form->title());
    emit setTextInfo(form->textInfo());
    if (m_forms.size() < 2) {
        m_slider->hide();
    } else {
        m_slider->setMaximum(m_forms.size() - 1);
        m_slider->setValue(index);
        m_slider->show();
    }
}

BaseForm *StackedForm::currentForm() const
{
    return m_forms.value(m_currentIndex);
}

bool StackedForm::isSliderVisible() const
{
    return !m_slider->isHidden();
}

void StackedForm::setCarouselEnabled(bool on)
{
    const qint64 period = GuiContext::integerValue(paramCarouselPeriod);
    if (on && period > 0)
        m_carousel.start(int(period * 1000));
    else
        m_carousel.stop();
}

void StackedForm::slotPrevForm()
{
    if (m_forms.size() < 2)
        return;
    setCurrentForm(m_currentIndex == 0 ? m_forms.size() - 1 : m_currentIndex - 1, -1);
}

void StackedForm::slotNextForm()
{
    if (m_forms.size() < 2)
        return;
    setCurrentForm(m_currentIndex == m_forms.size() - 1 ? 0 : m_currentIndex + 1, -1);
}

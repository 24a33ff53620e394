#include "stackedform.h"

#include "baseform.h"
#include "guicontext.h"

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
}

StackedForm::~StackedForm()
{
    removeAllWidgets();
}

void StackedForm::addForm(const QList<BaseForm *> &forms, int index, int widgetIndex)
{
    showForms(forms, index, widgetIndex);
    placeOnRoute();
}

void StackedForm::addRootForms(const FormsFactory &factory, int index, int widgetIndex)
{
    const QList<BaseForm *> forms = factory();
    if (forms.isEmpty())
        return;
    showForms(forms, index, widgetIndex);
    const RouteLevel root { factory, classNames(m_forms) };
    m_route = { root };
    rememberRoot(root);
}

void StackedForm::addChildForms(const QList<BaseForm *> &forms, int index)
{
    const FormsFactory buildParents = m_route.isEmpty() ? FormsFactory() : m_route.last().build;
    const FormsFactory build = buildParents ? childrenOf(buildParents, m_currentIndex) : FormsFactory();
    showForms(forms, index, -1);
    m_route.append({ build, classNames(m_forms) });
}

bool StackedForm::rebuildForms()
{
    const BaseForm *shown = currentForm();
    if (!shown || m_route.isEmpty() || !m_route.last().build)
        return false;
    const int row = shown->currentRow();
    const QList<BaseForm *> forms = m_route.last().build();
    if (forms.isEmpty())
        return false;
    showForms(forms, m_currentIndex, -1);
    m_route.last().classNames = classNames(m_forms);
    currentForm()->setCurrentWidget(row);
    return true;
}

void StackedForm::showForms(const QList<BaseForm *> &forms, int index, int widgetIndex)
{
    removeAllWidgets();
    m_forms = forms;
    if (m_forms.isEmpty())
        return;
    setCurrentForm(qBound(0, index, m_forms.size() - 1), widgetIndex);
    const bool paging = m_forms.size() > 1;
    emit signalSwitchPage(paging, paging);
}

// Going back shows a list of a level above (or a form rebuilding its own
// list): the route is cut below that level. A list met nowhere on the route
// may be a root reached by another way.
void StackedForm::placeOnRoute()
{
    const QStringList shown = classNames(m_forms);
    for (int level = m_route.size() - 1; level >= 0; --level) {
        if (m_route.at(level).classNames == shown) {
            m_route.erase(m_route.begin() + level + 1, m_route.end());
            return;
        }
    }
    for (const RouteLevel &root : qAsConst(m_roots)) {
        if (root.classNames == shown) {
            m_route = { root };
            return;
        }
    }
    m_route = { RouteLevel { FormsFactory(), shown } };
}

void StackedForm::rememberRoot(const RouteLevel &root)
{
    for (RouteLevel &known : m_roots) {
        if (known.classNames == root.classNames) {
            known = root;
            return;
        }
    }
    m_roots.append(root);
}

QStringList StackedForm::classNames(const QList<BaseForm *> &forms)
{
    QStringList names;
    for (const BaseForm *form : forms)
        names.append(QLatin1String(form->metaObject()->className()));
    return names;
}

// A form builds the lists its buttons open: build its list anew, let the
// form at parentIndex build its children and drop the rest, never shown.
StackedForm::FormsFactory StackedForm::childrenOf(const FormsFactory &buildParents, int parentIndex)
{
    return [buildParents, parentIndex] {
        const QList<BaseForm *> parents = buildParents();
        QList<BaseForm *> children;
        if (BaseForm *parent = parents.value(parentIndex)) {
            parent->setFormsList();
            children = parent->formsList();
            parent->setFormsList(QList<BaseForm *>());
        }
        qDeleteAll(parents);
        return children;
    };
}

void StackedForm::removeAllWidgets()
{
    // The forms may be the ones asking for their replacement: they go
    // from the event loop.
    for (BaseForm *form : qAsConst(m_forms)) {
        m_stack->removeWidget(form);
        form->hide();
        form->deleteLater();
    }
    m_forms.clear();
    m_currentIndex = 0;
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
        connect(form, &BaseForm::signalKeyLeftPress, this, &StackedForm::slotPrevForm);
        connect(form, &BaseForm::signalKeyRightPress, this, &StackedForm::slotNextForm);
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

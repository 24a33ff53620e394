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

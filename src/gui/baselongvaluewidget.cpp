/*
 * Builds a name-and-value row whose value text a subclass composes from several parameters. The
 * constructor connects the store's update signal and a single-shot refresh timer made by
 * BaseParamWidget. slotParamUpdated starts that timer only for a visible row and a watched id. The
 * timer's timeout calls the subclass's slotUpdateValue, which writes the text through setValue.
 */
#include "baselongvaluewidget.h"

#include "baseparamwidget.h"
#include "guicontext.h"
#include "parameters.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {
constexpr int rowMinHeight = 37;
constexpr int valueWidth = 169;
} // namespace

BaseLongValueWidget::BaseLongValueWidget(const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_nameLabel(new QLabel(name, this))
    , m_valueLabel(new QLabel(this))
    , m_refreshTimer(BaseParamWidget::createRefreshTimer(this))
{
    setMinimumHeight(rowMinHeight);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel_"));
    m_nameLabel->setWordWrap(true);
    m_valueLabel->setObjectName(QStringLiteral("valueLongLabel_"));
    // The value column has a fixed width, so a long text wraps inside it while the name label
    // takes all the remaining space through its stretch of 1.
    m_valueLabel->setFixedWidth(valueWidth);
    m_valueLabel->setWordWrap(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_nameLabel, 1);
    layout->addWidget(m_valueLabel);

    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this,
            &BaseLongValueWidget::slotParamUpdated);
    connect(m_refreshTimer, &QTimer::timeout, this, &BaseLongValueWidget::slotUpdateValue);
}

void BaseLongValueWidget::slotParamUpdated(quint16 id)
{
    // Changes within one window fold into the redraw already waiting; a
    // hidden row catches up when it is shown.
    if (isVisible() && !m_refreshTimer->isActive() && isWatched(id))
        m_refreshTimer->start();
}

void BaseLongValueWidget::setName(const QString &name)
{
    BaseParamWidget::setTextIfChanged(m_nameLabel, name);
}

void BaseLongValueWidget::setValue(const QString &value)
{
    BaseParamWidget::setTextIfChanged(m_valueLabel, value);
}

void BaseLongValueWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A row whose updates were skipped while it was hidden redraws here at once, without waiting
    // for the refresh timer.
    slotUpdateValue();
}

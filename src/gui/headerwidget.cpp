/*
 * Builds a title bar with a page arrow on each side of a centred title. Mouse presses on the
 * arrows become signalKeyLeftPress and signalKeyRightPress through an event filter. The title text
 * and colours come from the stored title, the header state and the link-lost flag, and link loss
 * overrides both of the others.
 */
#include "headerwidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int barHeight = 37;
constexpr int pageLabelWidth = 38;

QLabel *pageLabel(const char *name, const char *image, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedWidth(pageLabelWidth);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap(QLatin1String(image)));
    return label;
}
} // namespace

HeaderWidget::HeaderWidget(QWidget *parent)
    : QFrame(parent)
    , m_leftPage(pageLabel("leftPageLabel_", ":/images/left_page", this))
    , m_title(new QLabel(this))
    , m_rightPage(pageLabel("rightPageLabel_", ":/images/right_page", this))
{
    setObjectName(QStringLiteral("HeaderWidget"));
    setFixedHeight(barHeight);
    m_title->setObjectName(QStringLiteral("titleLabel_"));
    m_title->setAlignment(Qt::AlignCenter);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(m_leftPage);
    layout->addWidget(m_title, 1);
    layout->addWidget(m_rightPage);
    m_leftPage->installEventFilter(this);
    m_rightPage->installEventFilter(this);
    // Sets the first colours; without it the title stays unstyled until setState is called.
    setState(Normal);
}

void HeaderWidget::setTextTitle(const QString &title)
{
    // Kept apart from the label so the title comes back once the link returns.
    m_titleText = title;
    showTitle();
}

void HeaderWidget::setState(HeaderState state)
{
    m_state = state;
    applyColours();
}

void HeaderWidget::setLinkLost(bool lost)
{
    m_linkLost = lost;
    showTitle();
    applyColours();
}

void HeaderWidget::showTitle()
{
    m_title->setText(m_linkLost ? QObject::tr("Нет связи с контроллером").toUpper() : title());
}

void HeaderWidget::applyColours()
{
    // Link loss wins over the header state: the grey style applies whatever m_state holds.
    if (m_linkLost) {
        m_title->setStyleSheet(QStringLiteral("* { background: #5E666E; color: #FFFFFF; }"));
        return;
    }
    switch (m_state) {
    case Blocked:
        m_title->setStyleSheet(QStringLiteral("* { background: red; color: #FFFFFF; }"));
        break;
    case Restart:
        m_title->setStyleSheet(QStringLiteral("* { background: #FF8000; color: #FFFFFF; }"));
        break;
    // Normal and any state not listed above get the blue style.
    default:
        m_title->setStyleSheet(QStringLiteral("* { background: #0090CC; color: #FFFFFF; }"));
        break;
    }
}

void HeaderWidget::setVisibleSwitchPage(bool showLeft, bool showRight)
{
    m_leftPage->setVisible(showLeft);
    m_rightPage->setVisible(showRight);
}

bool HeaderWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_leftPage)
            emit signalKeyLeftPress();
        else if (watched == m_rightPage)
            emit signalKeyRightPress();
    }
    // The press is handed on to QFrame's handling instead of being consumed here.
    return QFrame::eventFilter(watched, event);
}

void HeaderWidget::changeEvent(QEvent *event)
{
    // Rebuilds the shown text so the link-lost message follows the new language.
    if (event->type() == QEvent::LanguageChange)
        showTitle();
    QFrame::changeEvent(event);
}

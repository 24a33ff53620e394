/*
 * A bottom bar made of one 35-pixel-high label in a horizontal layout with 5-pixel side margins;
 * textInfo and setTextInfo read and replace that label's text directly, and no copy of the text is
 * kept here.
 */
#include "footerwidget.h"

#include <QHBoxLayout>
#include <QLabel>

FooterWidget::FooterWidget(QWidget *parent)
    : QFrame(parent)
    , m_info(new QLabel(this))
{
    setObjectName(QStringLiteral("FooterWidget"));
    m_info->setObjectName(QStringLiteral("infoLabel_"));
    m_info->setFixedHeight(35);
    m_info->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->setSpacing(5);
    layout->addWidget(m_info);
}

QString FooterWidget::textInfo() const
{
    return m_info->text();
}

void FooterWidget::setTextInfo(const QString &text)
{
    m_info->setText(text);
}

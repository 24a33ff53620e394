#pragma once

#include "baseparamwidget.h"

#include <QStringList>

// A bare value label: the value text, or with a list of texts the text at
// the position given by the value.
class BaseParamLabel : public BaseParamWidget
{
    Q_OBJECT
public:
    explicit BaseParamLabel(quint16 id, const QStringList &texts = QStringList(), QWidget *parent = nullptr);

public slots:
    void slotUpdateValue() override;

private:
    QStringList m_texts;
    QLabel *m_label;
};

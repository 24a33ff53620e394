#pragma once

#include "baseeditwidget.h"

// A long decimal number held in two parameters: the first keeps its last
// nine digits, the second the digits before them.
class BaseDoubleParamEditWidget : public BaseEditWidget
{
    Q_OBJECT
public:
    BaseDoubleParamEditWidget(quint16 id1, quint16 id2, int row, QWidget *parent = nullptr);

public slots:
    void slotUpdateValue() override;
    void slotEditingEnd() override;

protected:
    QString footerText() const override { return QString(); }

private:
    quint16 m_id2;
};

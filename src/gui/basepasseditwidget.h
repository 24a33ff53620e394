#pragma once

#include "baseeditwidget.h"

// A password row: the digits are visible only while they are typed, and the
// field takes exactly as many digits as the password has.
class BasePassEditWidget : public BaseEditWidget
{
    Q_OBJECT
public:
    BasePassEditWidget(quint16 id, int row, QWidget *parent = nullptr);

public slots:
    void slotUpdateValue() override;

protected:
    QString footerText() const override;
};

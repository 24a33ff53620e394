#include "generalconditionwidget.h"

GeneralConditionWidget::GeneralConditionWidget(QWidget *parent)
    : QWidget(parent)
{ }

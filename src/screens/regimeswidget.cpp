#include "regimeswidget.h"

RegimesWidget::RegimesWidget(QWidget *parent)
    : QWidget(parent)
{ }

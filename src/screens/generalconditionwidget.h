#pragma once

#include <QWidget>

class GeneralConditionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralConditionWidget(QWidget *parent = nullptr);
};

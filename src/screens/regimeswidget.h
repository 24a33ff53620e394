#pragma once

#include <QWidget>

class RegimesWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RegimesWidget(QWidget *parent = nullptr);
};

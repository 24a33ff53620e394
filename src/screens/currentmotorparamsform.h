/*
 * Declares the motor's state screen, whose voltage rows follow voltage type parameter 1178.
 */
#pragma once

#include "basestatusform.h"

class CurrentMotorParamsForm : public BaseStatusForm
{
    Q_OBJECT
public:
    explicit CurrentMotorParamsForm(QWidget *parent = nullptr);

    static QString formTitle();

public slots:
    void createForm() override;
};

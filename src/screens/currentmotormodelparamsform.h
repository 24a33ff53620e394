/*
 * Declares the screen of the motor model's computed electrical and mechanical values.
 */
#pragma once

#include "basestatusform.h"

class CurrentMotorModelParamsForm : public BaseStatusForm
{
    Q_OBJECT
public:
    explicit CurrentMotorModelParamsForm(QWidget *parent = nullptr);

    static QString formTitle();

public slots:
    void createForm() override;
};

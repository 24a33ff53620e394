/*
 * Declares the screen that sets the station's output beside the step-up transformer's output, line
 * for line.
 */
#pragma once

#include "basestatusform.h"

class CurrentOutputAndTransParamsForm : public BaseStatusForm
{
    Q_OBJECT
public:
    explicit CurrentOutputAndTransParamsForm(QWidget *parent = nullptr);

    static QString formTitle();

public slots:
    void createForm() override;
};

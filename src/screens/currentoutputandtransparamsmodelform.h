/*
 * Declares the screen of the model's station output and cable beside its transformer, in two
 * columns.
 */
#pragma once

#include "basestatusform.h"

class CurrentOutputAndTransParamsModelForm : public BaseStatusForm
{
    Q_OBJECT
public:
    explicit CurrentOutputAndTransParamsModelForm(QWidget *parent = nullptr);

    static QString formTitle();

public slots:
    void createForm() override;
};

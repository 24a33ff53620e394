/*
 * Declares the drive screen: a frequency set-point, then cells chosen by drive type 685.
 */
#pragma once

#include "basestatusform.h"

class CurrentVsdParamsForm : public BaseStatusForm
{
    Q_OBJECT
public:
    explicit CurrentVsdParamsForm(QWidget *parent = nullptr);

    static QString formTitle();

public slots:
    void createForm() override;
};

/*
 * Declares the supply screen, whose voltage rows are phase or line values by parameter 1178.
 */
#pragma once

#include "basestatusform.h"

class CurrentSupplyParamsForm : public BaseStatusForm
{
    Q_OBJECT
public:
    explicit CurrentSupplyParamsForm(QWidget *parent = nullptr);

    static QString formTitle();

public slots:
    void createForm() override;
};

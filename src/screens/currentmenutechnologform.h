/*
 * Declares the technologist's screen, which shows the parameters chosen in 1667..1680.
 */
#pragma once

#include "basestatusform.h"

class CurrentMenuTechnologForm : public BaseStatusForm
{
    Q_OBJECT
public:
    explicit CurrentMenuTechnologForm(QWidget *parent = nullptr);

    static QString formTitle();

public slots:
    void createForm() override;
};

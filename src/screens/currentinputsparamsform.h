/*
 * A state screen of the analog inputs, the door and the digital inputs.
 */
#pragma once

#include "basestatusform.h"

class CurrentInputsParamsForm : public BaseStatusForm
{
    Q_OBJECT
public:
    explicit CurrentInputsParamsForm(QWidget *parent = nullptr);

    static QString formTitle();

public slots:
    void createForm() override;
};

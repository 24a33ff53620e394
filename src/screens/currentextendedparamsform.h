/*
 * A state screen of the extension board's analog outputs and digital inputs.
 */
#pragma once

#include "basestatusform.h"

class CurrentExtendedParamsForm : public BaseStatusForm
{
    Q_OBJECT
public:
    explicit CurrentExtendedParamsForm(QWidget *parent = nullptr);

    static QString formTitle();

public slots:
    void createForm() override;
};

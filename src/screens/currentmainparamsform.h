#pragma once

#include "basestatusform.h"

class CurrentMainParamsForm : public BaseStatusForm
{
    Q_OBJECT
public:
    explicit CurrentMainParamsForm(QWidget *parent = nullptr);

    static QString formTitle();

public slots:
    void createForm() override;
};

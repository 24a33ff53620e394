/*
 * A state screen of the downhole sensor's channels, laid out per sensor make.
 */
#pragma once

#include "basestatusform.h"

class CurrentDhsParamsForm : public BaseStatusForm
{
    Q_OBJECT
public:
    explicit CurrentDhsParamsForm(QWidget *parent = nullptr);

    static QString formTitle();

public slots:
    void createForm() override;
};

#pragma once

#include "basecombobox.h"

// A combo box row bound to no parameter: the chosen value stays in the row
// for the form that owns it to read.
class BaseComboBox2 : public BaseComboBox
{
    Q_OBJECT
public:
    explicit BaseComboBox2(int row, QWidget *parent = nullptr);

    void setValuesList(const PairList &values, int current);
    int currentValue() const { return m_currentValue; }

public slots:
    void slotUpdateValue() override;

protected:
    bool beginAccess() override { return true; }
    bool commit(int value) override;

private:
    int m_currentValue = 0;
};

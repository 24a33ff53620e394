#pragma once

#include "basestatusform.h"

class BaseComboBox;
class BaseStatusWidget;
class QTimer;

class CurrentMainParamsForm : public BaseStatusForm
{
    Q_OBJECT
public:
    explicit CurrentMainParamsForm(QWidget *parent = nullptr);

    static QString formTitle();
    // The operating-mode combo box of the main screens, in a cell of form.
    // Unless parameter 2153 forbids it, the form's Enter opens its list
    // directly; the end of the edit gives the keys back to the form.
    static BaseComboBox *addModeComboBox(BaseStatusForm *form, int row, int column);

public slots:
    void createForm() override;
    void slotChangedCondition();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    BaseStatusWidget *m_runningRow = nullptr;
    BaseStatusWidget *m_stoppedRow = nullptr;
    QTimer *m_conditionTimer;
};

#pragma once

#include "baseform.h"

class QLabel;

// The block screen: why and when the station was blocked, and the button
// that lifts the block (with the password of parameter 774).
class BlockForm : public BaseForm
{
    Q_OBJECT
public:
    explicit BlockForm(QWidget *parent = nullptr);

    QString infoText() const;

public slots:
    void createForm() override;
    void returnBackForm() override;
    void resetBlock();
    void resetBlockChecking();
    void updateInfoLabel();
    void slotParamUpdated(quint16 id);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_infoLabel = nullptr;
    int m_buttonRow = 0;
};

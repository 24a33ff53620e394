#pragma once

#include "baseeditwidget.h"

#include <QPointer>

class VirtualKeyboard;

// A text of up to eight Latin-1 characters held in two parameters (bytes
// 0-3 in the first word, 4-7 in the second, zero after the text), typed on
// the virtual keyboard.
class BaseStringEditWidget : public BaseEditWidget
{
    Q_OBJECT
public:
    BaseStringEditWidget(quint16 id1, quint16 id2, int row, QWidget *parent = nullptr);

public slots:
    void slotUpdateValue() override;
    void slotEditingBegin() override;
    void slotEditingEnd() override;
    void slotEditingBreak() override;
    void slotKeyboardEntered(const QString &text);

protected:
    QString footerText() const override { return QString(); }

private:
    void closeKeyboard();

    quint16 m_id2;
    QPointer<VirtualKeyboard> m_keyboard;
};

#pragma once

#include "baseparamwidget.h"
#include "pairlist.h"

class ComboBox;

// A row choosing a parameter's value from a list of (value, text) pairs.
// Enter (or a double tap) opens the list when the operator has access,
// choosing an item writes its value, Escape or a tap elsewhere cancels. A
// value outside the parameter's limits is refused with a message that names
// the range.
class BaseComboBox : public BaseParamWidget
{
    Q_OBJECT
public:
    BaseComboBox(quint16 id, const PairList &values, int row, QWidget *parent = nullptr);

    int row() const { return m_row; }
    bool isEditing() const { return m_editing; }
    void setName(const QString &name);
    void setState(int state) override;
    ComboBox *comboBox() const { return m_comboBox; }

public slots:
    void slotEditingBegin();
    void slotEditingEnd();
    void slotEditingBreak();
    void slotUpdateValue() override;
    void undoChanges();

signals:
    void signalEditingBegin();
    void signalEditingEnd(bool ok);
    void mousePress(int row);

protected:
    void setItems(const PairList &values);
    // Makes the item of this value current; a value the list lacks gets an
    // item of its own, in the unit of the list.
    void showValue(int value);
    virtual bool beginAccess();
    // Takes the chosen value; false when it was refused.
    virtual bool commit(int value);

    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString unlistedText(int value) const;
    bool isWithinLimits(int value) const;
    void showOutOfRange();
    QString limitText(float limit) const;
    void endEdit();

    int m_row;
    bool m_editing = false;
    int m_itemCount = 0;
    QString m_savedFooter;
    QLabel *m_nameLabel;
    ComboBox *m_comboBox;
};

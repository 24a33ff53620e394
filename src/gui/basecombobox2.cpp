/*
 * Keeps the chosen value in the row itself: commit stores it, setValuesList loads the items, and
 * slotUpdateValue shows it whenever no edit is open.
 */
#include "basecombobox2.h"

// Parameter 0 is the block marker: never shown, never written.
BaseComboBox2::BaseComboBox2(int row, QWidget *parent)
    : BaseComboBox(0, PairList(), row, parent)
{ }

void BaseComboBox2::setValuesList(const PairList &values, int current)
{
    setItems(values);
    m_currentValue = current;
    slotUpdateValue();
}

void BaseComboBox2::slotUpdateValue()
{
    if (!isEditing())
        showValue(m_currentValue);
}

bool BaseComboBox2::commit(int value)
{
    m_currentValue = value;
    return true;
}

#pragma once

#include "baseparamwidget.h"

// A read-only row: the parameter's name, its value in the display unit and
// the unit. In bit mode the value is the raw word in binary.
class BaseStatusWidget : public BaseParamWidget
{
    Q_OBJECT
public:
    BaseStatusWidget(quint16 id, int row, QWidget *parent = nullptr);

    int row() const { return m_row; }
    void setName(const QString &name);
    void setBitEnabled(bool enabled);
    void setValueWidth(int width);
    void setUnitWidth(int width);

public slots:
    void slotUpdateValue() override;

signals:
    void mousePress(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    QLabel *valueLabel() const { return m_valueLabel; }
    QLabel *unitLabel() const { return m_unitLabel; }

private:
    // Date-times and bit words need the wide value field and have no unit.
    void updateWideValue();

    int m_row;
    bool m_bits = false;
    QLabel *m_nameLabel;
    QLabel *m_valueLabel;
    QLabel *m_unitLabel;
};

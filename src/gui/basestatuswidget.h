#pragma once

#include "baseparamwidget.h"

// A read-only row: the parameter's name, its value in the display unit and
// the unit. In bit mode the value is the raw word in binary, in hexadecimal
// mode the raw word in eight hexadecimal digits (a build or a revision).
class BaseStatusWidget : public BaseParamWidget
{
    Q_OBJECT
public:
    BaseStatusWidget(quint16 id, int row, QWidget *parent = nullptr);

    int row() const { return m_row; }
    void setName(const QString &name);
    void setBitEnabled(bool enabled);
    void setHexEnabled(bool enabled);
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
    enum class RawWord
    {
        None,
        Bits,
        Hex,
    };

    void setRawWord(RawWord raw, bool enabled);
    // Date-times and raw words need the wide value field and have no unit.
    void updateWideValue();

    int m_row;
    RawWord m_raw = RawWord::None;
    QLabel *m_nameLabel;
    QLabel *m_valueLabel;
    QLabel *m_unitLabel;
};

#pragma once

#include "baseparamwidget.h"
#include "pairlist.h"

#include <functional>

// A read-only row showing the text of the parameter's state, looked up in a
// list of (value, text) pairs or made by a text function (for codes too
// many to list, such as the stop reasons).
class BaseStatusTextWidget : public BaseParamWidget
{
    Q_OBJECT
public:
    BaseStatusTextWidget(quint16 id, int row, QWidget *parent = nullptr);

    int row() const { return m_row; }
    void setName(const QString &name);
    void setValuesList(const PairList &values);
    void setTextOf(const std::function<QString(int)> &textOf);
    void setValueWidth(int width);

public slots:
    void slotUpdateValue() override;

signals:
    void mousePress(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_row;
    PairList m_values;
    std::function<QString(int)> m_textOf;
    QLabel *m_nameLabel;
    QLabel *m_valueLabel;
};

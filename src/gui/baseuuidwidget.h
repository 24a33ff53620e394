/*
 * Declares a read-only row that shows four parameters as one identifier and reports a press by its
 * row number.
 */
#pragma once

#include "baseparamwidget.h"

#include <array>

// A read-only row showing a 128-bit identifier held in four parameters.
class BaseUuidWidget : public BaseParamWidget
{
    Q_OBJECT
public:
    BaseUuidWidget(quint16 id1, quint16 id2, quint16 id3, quint16 id4, int row, QWidget *parent = nullptr);

    int row() const { return m_row; }
    void setName(const QString &name);
    // The text as last drawn; it is empty while the first word is zero.
    QString text() const;

public slots:
    void slotUpdateValue() override;

signals:
    void mousePress(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The four word ids in display order; the first is also the row's own parameter.
    std::array<quint16, 4> m_ids;
    int m_row;
    QLabel *m_nameLabel;
    QLabel *m_valueLabel;
};

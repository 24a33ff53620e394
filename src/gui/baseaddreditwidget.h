#pragma once

#include "baseeditwidget.h"

#include <array>

// An IPv4 address held in four parameters, one octet each, edited as one
// dotted field. The address is written whole or not at all.
class BaseAddrEditWidget : public BaseEditWidget
{
    Q_OBJECT
public:
    BaseAddrEditWidget(quint16 id1, quint16 id2, quint16 id3, quint16 id4, int row,
                       QWidget *parent = nullptr);

public slots:
    void slotUpdateValue() override;
    void slotEditingEnd() override;

private:
    bool writeAddress(const QString &text);

    std::array<quint16, 4> m_ids;
};

#pragma once

#include <QStyledItemDelegate>

// Paints list items without the dotted focus frame: the selection colour
// alone marks the current item on the panel.
class DelegateWithoutFocus : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit DelegateWithoutFocus(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

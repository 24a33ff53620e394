#pragma once

#include "baserowsform.h"

// The well the station stands at: the numbers of its oil field, pad and
// well and, while the names are used, their names.
class HoleForm : public BaseRowsForm
{
    Q_OBJECT
public:
    static constexpr quint16 paramUseNames = 1663;

    explicit HoleForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
};

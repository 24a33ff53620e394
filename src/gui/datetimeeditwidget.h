#pragma once

#include "baseeditwidget.h"

// An editable date-time row. Changing the station's clock mixes old and
// new times in the controller's archives, so before an edit it offers to
// delete them, and without deleting them only the service level may go on.
class DateTimeEditWidget : public BaseEditWidget
{
    Q_OBJECT
public:
    DateTimeEditWidget(quint16 id, int row, QWidget *parent = nullptr);
    ~DateTimeEditWidget() override;

public slots:
    void slotEditingBegin() override;

private:
    // True when the logs were deleted or the operator may skip that.
    bool offerLogDeletion();
};

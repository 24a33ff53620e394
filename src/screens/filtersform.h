#pragma once

#include "baserowsform.h"

// The drive's output and input filters: each switched on shows its
// components and measurements, some of them only on drive type 3. A drive
// of type 2 warns when both its filter overheat guards end up off, and the
// screen reminds of the drive's auto-adaptation when its mode changes.
class FiltersForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit FiltersForm(QWidget *parent = nullptr);

    static constexpr quint16 paramOutputFilter = 712;
    static constexpr quint16 paramInputFilter = 713;
    // The input filter's overheat protection.
    static constexpr quint16 paramInputFilterOverheat = 1101;
    static constexpr quint16 paramAdaptation = 783;

    QList<FormRow> formRows() const override;

public slots:
    void createForm() override;

private:
    void actOnUpdate(quint16 id);
};

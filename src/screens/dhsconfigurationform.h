#pragma once

#include "baserowsform.h"

// The search for the sensor's configuration files on a USB drive. The
// controller searches: the panel asks for it and shows what the controller
// found, once per result, handing the search parameter back to rest.
class DhsConfigurationForm : public BaseRowsForm
{
    Q_OBJECT
public:
    // 1 starts a search; 2 to 5 are its results.
    static constexpr quint16 paramConfigSearch = 1311;

    explicit DhsConfigurationForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;

private:
    void followSearch(quint16 id);

    // The value the search parameter read last: a result reported again
    // before the controller has taken the 0 back is not shown twice.
    qint64 m_lastSearchValue = 0;
};

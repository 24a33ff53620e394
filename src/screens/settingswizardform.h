#pragma once

#include "baseform.h"

class BaseEditWidget;

// The motor, transformer and cable data that must be confirmed before the
// first start. Every accepted entry confirms its datum, changed or not;
// a datum not confirmed yet shows its value in red.
class SettingsWizardForm : public BaseForm
{
    Q_OBJECT
public:
    explicit SettingsWizardForm(QWidget *parent = nullptr);

    // The data asked for, in order: the check's general list without the
    // inductance datum the method does not use, then the filter's data
    // when there is a filter.
    static QList<quint16> paramIds();

public slots:
    void createForm() override;
    void slotParamUpdated(quint16 id);

private:
    void addDataRow(quint16 id);
    // Whether the check holds id confirmed (or does not check it).
    static bool isConfirmed(quint16 id);
    void showMark(BaseEditWidget *row, bool rejected = false);
    void showMarks();
    // The rows were chosen by the inductance method and the filter.
    bool isStale() const;

    QList<BaseEditWidget *> m_rows;
    quint16 m_method = 0;
    bool m_filter = false;
};

#pragma once

#include "baseform.h"
#include "formrow.h"

#include <QList>
#include <QTimer>

// A screen whose rows are a table of FormRow: it adds the rows whose
// conditions hold and, while on show, asks to be rebuilt when a parameter
// that decides its rows changes; the form area keeps the focused row.
class BaseRowsForm : public BaseForm
{
    Q_OBJECT
public:
    explicit BaseRowsForm(QWidget *parent = nullptr);

    // The row table, every row whether shown or not.
    virtual QList<FormRow> formRows() const = 0;

public slots:
    void createForm() override;
    void slotParamUpdated(quint16 id);

protected:
    // Parameters whose change rebuilds the screen beyond those its rows'
    // conditions read (a list that changes with another value).
    virtual QList<quint16> rebuildParams() const { return {}; }
    // How long the parameters that rebuild the screen must stay unchanged
    // before it asks to be rebuilt: a screen whose settings arrive in a
    // burst after one change is rebuilt once, after it.
    virtual int rebuildSettleMs() const { return 0; }

    void addRows(const QList<FormRow> &rows);

private:
    // Kept once: every parameter update of the station passes through the
    // check in slotParamUpdated.
    QList<quint16> m_rebuildIds;
    QTimer m_settleTimer;
};

#pragma once

#include "baseform.h"
#include "formrow.h"
#include "rebuildwatch.h"

#include <QList>
#include <QTimer>
#include <QVector>

// A screen whose rows are a table of FormRow: it adds the rows whose
// conditions hold and, while on show, asks to be rebuilt when a change of a
// parameter that its conditions read shows other rows; the form area keeps
// the focused row.
class BaseRowsForm : public BaseForm
{
    Q_OBJECT
public:
    explicit BaseRowsForm(QWidget *parent = nullptr);

    // The row table, every row whether shown or not.
    virtual QList<FormRow> formRows() const = 0;

public slots:
    void createForm() override;

protected:
    // Parameters whose every change rebuilds the screen (a list or a unit
    // that follows another value).
    virtual QList<quint16> rebuildParams() const { return {}; }
    // How long the parameters that rebuild the screen must stay unchanged
    // before it asks to be rebuilt: a screen whose settings arrive in a
    // burst after one change is rebuilt once, after it.
    virtual int rebuildSettleMs() const { return 0; }

    void addRows(const QList<FormRow> &rows);

private:
    // Which rows of the table the conditions show now.
    QVector<bool> shownRows() const;
    // Rebuilds at once, or once the settle time has passed without another
    // change that rebuilds.
    void scheduleRebuild();

    RebuildWatch m_watch;
    QTimer m_settleTimer;
};

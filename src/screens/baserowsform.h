#pragma once

#include "baseform.h"

#include <QList>
#include <QVector>

// A condition on one parameter under which a row is shown.
struct RowCondition
{
    quint16 param;
    bool (*holds)(qint64 value);
};

// One row of a screen written as a table: what it shows, its name and the
// conditions that show it. Every condition must hold; a change of a
// parameter that a condition reads rebuilds the screen.
struct FormRow
{
    enum Kind
    {
        Combo, // a combo box over values()
        Edit,
        Status, // a number with its unit
        StatusText, // a state text from values()
        Button, // runs the form's slot
    };

    Kind kind = Edit;
    quint16 id = 0;
    // The row name where the text table has none for the parameter.
    const char *name = nullptr;
    PairList (*values)() = nullptr;
    // Button: the form's slot, as SLOT() gives it.
    const char *slot = nullptr;
    QVector<RowCondition> conditions;

    static FormRow combo(quint16 id, PairList (*values)(), const char *name = nullptr);
    static FormRow edit(quint16 id, const char *name = nullptr);
    static FormRow status(quint16 id, const char *name = nullptr);
    static FormRow statusText(quint16 id, PairList (*texts)(), const char *name = nullptr);
    static FormRow button(const char *name, const char *slot);

    // This row, shown only while parameter param has a value holds accepts.
    FormRow when(quint16 param, bool (*holds)(qint64 value)) const;
    bool isShown() const;
};

// Tests of a condition's value, for the row tables.
namespace RowValue {
inline bool nonZero(qint64 value)
{
    return value != 0;
}
inline bool zero(qint64 value)
{
    return value == 0;
}
template<qint64 Expected> bool is(qint64 value)
{
    return value == Expected;
}
template<qint64 Excluded> bool isNot(qint64 value)
{
    return value != Excluded;
}
template<qint64 Least> bool atLeast(qint64 value)
{
    return value >= Least;
}
} // namespace RowValue

// A screen whose rows are a table of FormRow: it adds the rows whose
// conditions hold and, while on show, rebuilds itself among its siblings
// when a parameter that decides its rows changes, keeping the focused row.
class BaseRowsForm : public BaseForm
{
    Q_OBJECT
public:
    explicit BaseRowsForm(QWidget *parent = nullptr);

public slots:
    void createForm() override;
    void slotParamUpdated(quint16 id);

protected:
    virtual QList<FormRow> formRows() const = 0;
    // The list this screen is shown in, built anew for a rebuild.
    virtual QList<BaseForm *> siblingForms() const = 0;
    // Parameters whose change rebuilds the screen; by default those the rows'
    // conditions read.
    virtual QList<quint16> rebuildParams() const;

    void addRows(const QList<FormRow> &rows);
    void addRow(const FormRow &row);
    void addRebuildParam(quint16 id);

private:
    // Kept once: every parameter update of the station passes through the
    // check in slotParamUpdated.
    QList<quint16> m_rebuildIds;
};

#pragma once

#include "baserowsform.h"

#include <QList>

// One row of a protection screen. A screen lists its rows once, in order,
// with the condition that shows each: the screen is rebuilt whenever a
// parameter that such a condition reads changes.
struct ProtectionRow
{
    enum Kind
    {
        Mode, // the protection's mode, all four modes
        ModeNoRestart, // the mode of a protection without automatic restart
        Restart, // restart permission, shown only while 1483 is not 0
        Combo, // a combo box with the row's own value list
        Edit,
        Status,
    };

    Kind kind;
    quint16 id;
    // The row name where the text table has none for the parameter.
    const char *name = nullptr;
    PairList (*values)() = nullptr;
    // The row exists only while parameter dependsOn has a value that shownFor
    // accepts.
    quint16 dependsOn = 0;
    bool (*shownFor)(qint64 value) = nullptr;
};

// A protection's settings screen: its rows, then a button that resets the
// protection's settings to the controller core's defaults.
class BaseProtectionForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit BaseProtectionForm(QWidget *parent = nullptr);

    quint16 resetId() const { return m_resetId; }
    void addButtonResetDefault(quint16 resetId);
    // Asks whether to reset (after the access check for resetId) and writes
    // 1 to resetId on "Да"; true when written.
    static bool askResetDefault(QWidget *parent, quint16 resetId);

    // Parameter 1483: the restart-permission rows are shown.
    static constexpr quint16 paramShowRestart = 1483;

public slots:
    void createForm() override;
    void showResetDefaultDialog();

protected:
    virtual QList<ProtectionRow> rows() const = 0;
    // The reset parameter, 0 for a protection without one.
    virtual quint16 resetParam() const = 0;
    // rows() as a table of FormRow; a restart row is shown only while 1483
    // is not 0.
    QList<FormRow> formRows() const override;

private:
    quint16 m_resetId = 0;
};

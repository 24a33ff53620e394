#pragma once

#include "formcommand.h"
#include "pairlist.h"
#include "rowcondition.h"

#include <functional>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class BaseForm;

// One row of a screen written as a table: what it shows, the parameters it
// binds and the conditions that show it. A row names only its parameter:
// the name and the value list come from the parameter's own texts unless
// the screen really shows another wording or a list that changes with
// other values.
struct FormRow
{
    enum Kind
    {
        Combo, // a combo box over the value list
        Edit,
        Status, // a number with its unit
        StatusText, // a state text from the value list
        Bits, // the raw word in binary
        Hex, // the raw word in eight hexadecimal digits
        Text, // a text kept in two parameters
        Address, // an IPv4 address, one octet per parameter
        DateTime,
        Password,
        Command, // access check, question, write, progress
        Button, // runs the form's own function
        Opens, // opens the next of the forms the form's buttons open
    };

    Kind kind = Edit;
    quint16 id = 0;
    // The further parameters of a text or address row.
    QVector<quint16> more;
    // A name of the screen's own, a QT_TRANSLATE_NOOP("QObject", ...) text.
    const char *name = nullptr;
    // A name made when the row is (translated already), before name.
    QString label;
    // A value list of the screen's own.
    std::function<PairList()> values;
    // A state text made from the value, for codes too many to list.
    QString (*textOf)(int) = nullptr;
    FormCommand command;
    std::function<void(BaseForm *)> action;
    // An edit row's footer hint while it is edited.
    std::function<QString()> hint;
    RowConditions conditions;

    static FormRow combo(quint16 id, const char *name = nullptr);
    static FormRow combo(quint16 id, const std::function<PairList()> &values, const char *name = nullptr);
    static FormRow edit(quint16 id, const char *name = nullptr);
    static FormRow status(quint16 id, const char *name = nullptr);
    static FormRow statusText(quint16 id, const char *name = nullptr);
    static FormRow statusText(quint16 id, const std::function<PairList()> &texts, const char *name = nullptr);
    static FormRow statusTextOf(quint16 id, QString (*textOf)(int), const char *name = nullptr);
    static FormRow bits(quint16 id, const char *name = nullptr);
    static FormRow hex(quint16 id, const char *name = nullptr);
    static FormRow text(quint16 low, quint16 high, const char *name = nullptr);
    static FormRow address(quint16 first, quint16 second, quint16 third, quint16 fourth,
                           const char *name = nullptr);
    static FormRow dateTime(quint16 id, const char *name = nullptr);
    static FormRow password(quint16 id, const char *name = nullptr);
    // A protection's restart permission, shown only while the restart
    // settings are (parameter 1483 not 0).
    static FormRow restart(quint16 id, const char *name = nullptr);
    // A "%1" in the command's texts stands for the value written.
    static FormRow commandButton(const char *name, const FormCommand &command);
    static FormRow opens(const char *name);
    // A button that runs slot of the form showing it.
    template<class Form> static FormRow button(const char *name, void (Form::*slot)())
    {
        FormRow row;
        row.kind = Button;
        row.name = name;
        row.action = [slot](BaseForm *form) {
            if (auto *shown = qobject_cast<Form *>(form))
                (shown->*slot)();
        };
        return row;
    }

    // This row, shown only while parameter param has a value holds accepts.
    FormRow when(quint16 param, bool (*holds)(qint64 value)) const;
    // This row, named label.
    FormRow labelled(const QString &label) const;
    // This edit row, with hint in the footer while it is edited.
    FormRow hinted(const std::function<QString()> &hint) const;
    bool isShown(const ParamReader &read) const { return allConditionsHold(conditions, read); }
    // The parameters the row shows or writes.
    QVector<quint16> boundParams() const;
    // Whether the row shows a value list (a combo box or a state text).
    bool hasValueList() const { return kind == Combo || kind == StatusText; }

    // Parameter 1483: the restart permissions are shown.
    static constexpr quint16 paramShowRestart = 1483;
};

// rows, each shown only while parameter param has a value holds accepts.
QList<FormRow> rowsWhen(quint16 param, bool (*holds)(qint64 value), QList<FormRow> rows);

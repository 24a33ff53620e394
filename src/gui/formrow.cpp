/*
 * Builds FormRow values for the screen tables. Each factory goes through makeRow for kind, id and
 * name, then fills only the field its kind needs. The modifiers labelled, hinted and when copy the
 * row and change one field, so a row can be chained from a constant. boundParams reports the
 * parameter ids a row reads or writes, and rowsWhen puts one condition on a whole group.
 */
#include "formrow.h"

namespace {

FormRow makeRow(FormRow::Kind kind, quint16 id, const char *name)
{
    FormRow row;
    row.kind = kind;
    row.id = id;
    row.name = name;
    return row;
}

} // namespace

FormRow FormRow::combo(quint16 id, const char *name)
{
    return makeRow(Combo, id, name);
}

FormRow FormRow::combo(quint16 id, const std::function<PairList()> &values, const char *name)
{
    FormRow row = makeRow(Combo, id, name);
    row.values = values;
    return row;
}

FormRow FormRow::edit(quint16 id, const char *name)
{
    return makeRow(Edit, id, name);
}

FormRow FormRow::status(quint16 id, const char *name)
{
    return makeRow(Status, id, name);
}

FormRow FormRow::statusText(quint16 id, const char *name)
{
    return makeRow(StatusText, id, name);
}

FormRow FormRow::statusText(quint16 id, const std::function<PairList()> &texts, const char *name)
{
    FormRow row = makeRow(StatusText, id, name);
    row.values = texts;
    return row;
}

FormRow FormRow::statusTextOf(quint16 id, QString (*textOf)(int), const char *name)
{
    FormRow row = makeRow(StatusText, id, name);
    row.textOf = textOf;
    return row;
}

FormRow FormRow::bits(quint16 id, const char *name)
{
    return makeRow(Bits, id, name);
}

FormRow FormRow::hex(quint16 id, const char *name)
{
    return makeRow(Hex, id, name);
}

FormRow FormRow::text(quint16 low, quint16 high, const char *name)
{
    // The low parameter becomes the row's id and the high one goes to more, so boundParams gives
    // {low, high}.
    FormRow row = makeRow(Text, low, name);
    row.more = { high };
    return row;
}

FormRow FormRow::address(quint16 first, quint16 second, quint16 third, quint16 fourth, const char *name)
{
    // Example: address(10, 11, 12, 13) keeps 10 as id and {11, 12, 13} in more, and boundParams
    // returns 10, 11, 12, 13 in that order.
    FormRow row = makeRow(Address, first, name);
    row.more = { second, third, fourth };
    return row;
}

FormRow FormRow::dateTime(quint16 id, const char *name)
{
    return makeRow(DateTime, id, name);
}

FormRow FormRow::password(quint16 id, const char *name)
{
    return makeRow(Password, id, name);
}

FormRow FormRow::restart(quint16 id, const char *name)
{
    return combo(id, name).when(paramShowRestart, RowValue::nonZero);
}

FormRow FormRow::commandButton(const char *name, const FormCommand &command)
{
    // The command's parameter becomes the id, yet boundParams returns nothing for a Command row.
    FormRow row = makeRow(Command, command.id, name);
    row.command = command;
    return row;
}

FormRow FormRow::opens(const char *name)
{
    return makeRow(Opens, 0, name);
}

FormRow FormRow::labelled(const QString &label) const
{
    FormRow row = *this;
    row.label = label;
    return row;
}

FormRow FormRow::hinted(const std::function<QString()> &hint) const
{
    FormRow row = *this;
    row.hint = hint;
    return row;
}

FormRow FormRow::when(quint16 param, bool (*holds)(qint64)) const
{
    FormRow row = *this;
    // Appended, so each when call in a chain adds one more condition instead of replacing the
    // previous one.
    row.conditions.append({ param, holds });
    return row;
}

QVector<quint16> FormRow::boundParams() const
{
    // Example: status(0) and any Button, Command or Opens row give an empty list.
    if (kind == Button || kind == Command || kind == Opens || id == 0)
        return {};
    return QVector<quint16> { id } + more;
}

// rows is taken by value, so the caller's list stays unchanged and the conditioned copy is
// returned.
QList<FormRow> rowsWhen(quint16 param, bool (*holds)(qint64), QList<FormRow> rows)
{
    for (FormRow &row : rows)
        row.conditions.append({ param, holds });
    return rows;
}

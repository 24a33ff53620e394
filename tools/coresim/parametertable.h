#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

// The controller's parameter table: value word, minimum, maximum and
// physical quantity of every parameter of the shipped database, and the
// list of changes the panel has not fetched yet.
class ParameterTable
{
public:
    // The kinds of a change, equal to the link command that reads them.
    enum Kind : quint8
    {
        Value = 2,
        Minimum = 7,
        Maximum = 8,
        Physic = 15
    };

    struct Parameter
    {
        quint16 id = 0;
        quint8 operation = 0;
        quint8 physic = 0;
        quint8 unitOut = 0;
        QString mask;
        quint32 word = 0;
        // The word a fresh station starts with and a reset to defaults
        // puts back.
        quint32 factory = 0;
        float min = 0.0f;
        float max = 0.0f;
        // Steps per unit of the value, as the database gives them.
        qint32 discret = 1;
        // The word is a float that the station holds to min..max. Date-times
        // (unsigned seconds) and texts are no floats; a word without a mask
        // and an enumeration of unknown range have only filler limits.
        bool limited = false;
    };

    struct Change
    {
        Kind kind;
        quint16 id;
    };

    // Reads the definitions from the SQLite file at `path` and gives every
    // parameter its default value and limits. `localNow` is the station's
    // wall-clock time (seconds since 1970 as if it were UTC), the value of
    // the date-time parameters; `utcOffset` the time zone in seconds. Fails
    // as well when a factory value lies outside its parameter's limits.
    bool load(const QString &path, quint32 localNow, int utcOffset, QString *error);

    int size() const { return m_parameters.size(); }
    bool contains(quint16 id) const { return m_parameters.contains(id); }
    // Null for a number that is not in the table.
    const Parameter *find(quint16 id) const;
    QList<quint16> ids() const { return m_parameters.keys(); }

    quint32 word(quint16 id) const;
    // The word read as a float.
    float value(quint16 id) const;

    // Store a new word, limit or physic code and report it to the panel;
    // false for a number that is not in the table. The setters report only
    // a real change; markChanged reports unconditionally.
    bool setWord(quint16 id, quint32 word);
    bool setValue(quint16 id, float value);
    bool setLimits(quint16 id, float min, float max);
    bool setPhysic(quint16 id, quint8 physic);
    void markChanged(quint16 id, Kind kind);

    bool hasChanges() const { return !m_changes.isEmpty(); }
    // The oldest `count` changes, removed from the list.
    QVector<Change> takeChanges(int count);

private:
    // False, with the reason, when a factory value lies outside the limits.
    bool applyDefaults(Parameter &parameter, quint32 localNow, int utcOffset, QString *error) const;

    QMap<quint16, Parameter> m_parameters;
    QVector<Change> m_changes;
    QSet<quint32> m_changed;
};

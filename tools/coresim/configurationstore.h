#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

class ParameterTable;

// The controller's set-point memory around the working set of the
// parameter table: five user profiles, the factory set and the text form
// that goes onto the USB drive. It holds the settable set-points only:
// what an operator may write, without the commands, the passwords, the
// clock, the network and the station's own identity, which stay with the
// station whatever set-points it is given.
class ConfigurationStore
{
public:
    static constexpr int profileCount = 5;

    explicit ConfigurationStore(ParameterTable &parameters);

    // Picks the settable set-points out of the table; after every load of
    // the definitions.
    void collectSettable();

    // Copies the working set-points into profile `profile` (1..profileCount).
    void saveProfile(int profile);
    // Copies profile `profile` back into the working set; each value that
    // changes is reported. False when the profile holds nothing.
    bool loadProfile(int profile);
    // Puts back every settable set-point's factory value.
    void restoreFactory();

    // The working set-points as text, one "ID VALUE" line each.
    QByteArray text() const;
    // Takes the set-points of `text` into the working set. Lines of other
    // parameters, or with a value outside their limits, are skipped; a line
    // that is not "ID VALUE" rejects the whole text, with the reason, and
    // nothing changes.
    bool loadText(const QByteArray &text, QString *error);

private:
    void apply(const QHash<quint16, quint32> &words);

    ParameterTable &m_parameters;
    // In ascending order.
    QVector<quint16> m_settable;
    QHash<quint16, quint32> m_profiles[profileCount];
};

#pragma once

#include <QPair>
#include <QString>
#include <QVector>

// An ordered list of (key, text) pairs: the values of a combo box, the texts
// of a status row by state, the icons of a status button by state.
class PairList
{
public:
    void append(int key, const QString &value) { m_items.append(qMakePair(key, value)); }
    int key(int i) const { return m_items.at(i).first; }
    QString value(int i) const { return m_items.at(i).second; }
    int size() const { return m_items.size(); }
    void clear() { m_items.clear(); }

    // The texts of codes 0 .. count - 1, each under its code.
    template<class Code> static PairList ofCodes(QString (*text)(Code), int count)
    {
        PairList list;
        for (int code = 0; code < count; ++code)
            list.append(code, text(Code(code)));
        return list;
    }

private:
    QVector<QPair<int, QString>> m_items;
};

#pragma once

#include <functional>
#include <QList>
#include <QObject>
#include <QVector>

// Watches the store for a form built from tables whose rows (or menu
// entries) are shown under conditions: it tells when an update must build
// the form anew, that is when a parameter whose every change rebuilds the
// form changes, or when a parameter that a condition reads changes which
// rows are shown. Any other update leaves the form alone.
class RebuildWatch : public QObject
{
    Q_OBJECT
public:
    // Which rows of the form's tables their conditions show now, in table
    // order.
    using ShownRows = std::function<QVector<bool>()>;

    explicit RebuildWatch(ShownRows shownRows, QObject *parent = nullptr);

    // Called once the form is built: the parameters whose every change
    // rebuilds it and those its conditions read. The rows shown now are
    // what later updates are compared with.
    void watch(const QList<quint16> &rebuildIds, const QList<quint16> &conditionIds);

signals:
    void rebuildNeeded();

private:
    void checkUpdate(quint16 id);

    ShownRows m_shownRows;
    // Kept once: every parameter update of the station passes through
    // checkUpdate.
    QList<quint16> m_rebuildIds;
    QList<quint16> m_conditionIds;
    QVector<bool> m_shown;
};

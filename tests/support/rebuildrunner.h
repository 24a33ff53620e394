#pragma once

#include "formrows.h"
#include "mainwindow.h"
#include "screentest.h"
#include "stackedform.h"
#include "storefixture.h"

#include <algorithm>
#include <QPointer>
#include <QtTest>

// The rebuild of a screen on show, run the same way for every screen
// family: the screen is opened through the menus, a row is focused, one
// value changes, and the screen shown afterwards must be the same screen
// with exactly the rows the change brings and takes, the focus kept.
namespace RebuildRunner {

inline QList<int> sorted(QList<int> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// added and removed: the parameters the change brings and takes (both
// empty: the screen is not rebuilt at all).
inline void run(MainWindow &window, StoreFixture &store, const QString &screen, quint16 id, float value,
                const QList<int> &added, const QList<int> &removed, int focusedRow, int settleMs)
{
    const QPointer<BaseForm> before = ScreenTest::openScreen(window, screen, settleMs);
    QVERIFY2(before, qPrintable(screen + QStringLiteral(": no menu leads to it")));
    const QList<quint16> idsBefore = FormRows::paramIds(before);
    const int row = qMin(focusedRow, before->rowCount() - 1);
    before->setCurrentWidget(row);
    QTRY_VERIFY(before->rowWidget(row)->hasFocus());

    store.report(id, value);
    QTest::qWait(settleMs);
    BaseForm *after = window.stackedForm()->currentForm();
    QCOMPARE(FormRows::className(after), screen);
    QCOMPARE(before.isNull(), !added.isEmpty() || !removed.isEmpty());
    QList<int> expected(idsBefore.begin(), idsBefore.end());
    for (const int gone : removed)
        QVERIFY(expected.removeOne(gone));
    expected += added;
    const QList<quint16> shownIds = FormRows::paramIds(after);
    QCOMPARE(sorted(QList<int>(shownIds.begin(), shownIds.end())), sorted(expected));
    QCOMPARE(after->currentRow(), row);
    QTRY_VERIFY(after->rowWidget(row)->hasFocus());
}

} // namespace RebuildRunner

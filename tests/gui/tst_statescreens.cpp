#include <QtTest>

class TstStatescreens : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TstStatescreens)
#include "tst_statescreens.moc"

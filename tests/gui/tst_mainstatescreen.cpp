#include <QtTest>

class TstMainstatescreen : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TstMainstatescreen)
#include "tst_mainstatescreen.moc"

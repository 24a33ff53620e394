#pragma once

#include <QThread>

// The thread that hosts the controller link driver.
class SpiThread : public QThread
{
    Q_OBJECT
public:
    using QThread::QThread;
};

#pragma once

#include "coresimprocess.h"
#include "mainapplication.h"

#include <QtTest>

// Runs the test class Test, built on the simulator, inside the real panel
// application linked to a fresh controller simulator (ZCU_CORE_SIM). The
// service and console ports are spread by process id, so that such tests
// run side by side.
template<class Test> int execWithCore(int argc, char *argv[])
{
    // The controller's socket must be known before the application reads
    // its configuration.
    CoreSimProcess core(QStringLiteral(ZCU_CORE_SIM));
    const qint64 spread = QCoreApplication::applicationPid() % 8000;
    qputenv("ZCU_SPI_DEVICE", ("unix:" + core.socketPath()).toUtf8());
    qputenv("ZCU_SERVICE_PORT", QByteArray::number(42000 + spread));
    qputenv("ZCU_COMMAND_PORT", QByteArray::number(50000 + spread));
    MainApplication app(argc, argv);
    Test test(&core);
    const int result = QTest::qExec(&test, argc, argv);
    app.quitApplication();
    return result;
}

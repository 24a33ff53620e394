#pragma once

#include "database.h"
#include "parameters.h"

#include <memory>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QTemporaryDir>

// The shipped parameter database opened in a private folder, and a store
// built on it, fed with controller reports as the link would feed it.
class StoreFixture
{
public:
    StoreFixture()
    {
        // Reports of the clock or the network address make the store run
        // system commands: never on the machine that runs the tests.
        qputenv("ZCU_SYSTEM_COMMANDS", "log");
        Database::initialization(m_dir.path());
        params = std::make_unique<Parameters>();
    }

    ~StoreFixture()
    {
        params.reset();
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }

    // A value report of the controller; queued listeners run before return.
    void report(quint16 id, float value, quint8 cmd = ParamCmd::Value)
    {
        reportWord(id, unTypeData::fromFloat(value).toU32(), cmd);
    }

    void reportWord(quint16 id, quint32 word, quint8 cmd = ParamCmd::Value)
    {
        params->slotParamUpdated(id, word, cmd);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<Parameters> params;

private:
    QTemporaryDir m_dir;
};

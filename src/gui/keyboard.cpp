/*
 * Starts the keypad scanner on a thread of its own and passes its keys on from this object.
 */
#include "keyboard.h"

#include "keyboardpool.h"

#include <QDebug>
#include <QThread>

KeyBoard::KeyBoard(QObject *parent)
    : QObject(parent)
    , m_thread(new QThread)
{
    auto *pool = new KeyBoardPool;
    pool->moveToThread(m_thread);
    connect(m_thread, &QThread::started, pool, &KeyBoardPool::process);
    connect(m_thread, &QThread::finished, pool, &QObject::deleteLater);
    // Queued: the scanner's keys are delivered in this object's thread.
    connect(pool, &KeyBoardPool::sendEvent, this, &KeyBoard::sendEvent, Qt::QueuedConnection);
    m_thread->start();
}

KeyBoard::~KeyBoard()
{
    qDebug() << "~KeyBoard()";
    // Quit and wait let the finished connection delete the pool before the thread object goes.
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

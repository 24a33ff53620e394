#include "keyboardpool.h"

#include "platformconfig.h"

#include <QDateTime>
#include <QFile>
#include <QTimer>

namespace {

// GPIO line numbers of the rows (driven) and of the columns (read).
const int outputLines[4] = { 135, 136, 137, 129 };
const int inputLines[5] = { 134, 133, 132, 128, 138 };

struct KeyCode
{
    int key;
    const char *text;
};

// Row = output line index, column = input line index. The panel keys send
// function-key codes without text; digits and the point carry their character.
// clang-format off
const KeyCode keyMap[4][5] = {
    { { Qt::Key_4, "4" }, { Qt::Key_8, "8" }, { Qt::Key_F11, "" },     { Qt::Key_F10, "" }, { Qt::Key_F4, "" } },
    { { Qt::Key_3, "3" }, { Qt::Key_7, "7" }, { Qt::Key_Period, "." }, { Qt::Key_F6, "" },  { Qt::Key_F7, "" } },
    { { Qt::Key_2, "2" }, { Qt::Key_6, "6" }, { Qt::Key_0, "0" },      { Qt::Key_F5, "" },  { Qt::Key_F8, "" } },
    { { Qt::Key_1, "1" }, { Qt::Key_5, "5" }, { Qt::Key_9, "9" },      { Qt::Key_F9, "" },  { Qt::Key_F3, "" } },
};
// clang-format on

const int rowIntervalMs = 30;
const int columnIntervalMs = 1;
const qint64 eventSpacingMs = 201;

} // namespace

KeyBoardPool::KeyBoardPool(QObject *parent)
    : QObject(parent)
{
    for (int row = 0; row < 4; ++row)
        m_outputPaths[row] = valuePath(outputLines[row]);
    for (int column = 0; column < 5; ++column)
        m_inputPaths[column] = valuePath(inputLines[column]);
}

void KeyBoardPool::process()
{
    m_rowTimer = new QTimer(this);
    m_rowTimer->setSingleShot(true);
    m_rowTimer->setInterval(rowIntervalMs);
    connect(m_rowTimer, &QTimer::timeout, this, &KeyBoardPool::slotSetPinOut);

    m_columnTimer = new QTimer(this);
    m_columnTimer->setSingleShot(true);
    m_columnTimer->setInterval(columnIntervalMs);
    connect(m_columnTimer, &QTimer::timeout, this, &KeyBoardPool::slotSetPinIn);

    m_rowTimer->start();
}

void KeyBoardPool::slotSetPinOut()
{
    writeLine(m_outputPaths[m_output], "1");
    m_output = (m_output + 1) % 4;
    writeLine(m_outputPaths[m_output], "0");
    m_columnTimer->start();
}

void KeyBoardPool::slotSetPinIn()
{
    if (isLineLow(m_inputPaths[m_input])) {
        const KeyCode &code = keyMap[m_output][m_input];
        const qint64 time = now();
        if (time - m_lastEventTime >= eventSpacingMs) {
            emit sendEvent(code.key, QString::fromLatin1(code.text));
            m_lastEventTime = time;
        }
        m_lastKey = code.key;
    }

    if (++m_input < 5) {
        m_columnTimer->start();
        return;
    }
    m_input = 0;
    m_rowTimer->start();
}

qint64 KeyBoardPool::now() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

QString KeyBoardPool::valuePath(int line)
{
    return PlatformConfig::instance().sysfsPath(QStringLiteral("/sys/class/gpio/gpio%1/value").arg(line));
}

void KeyBoardPool::writeLine(const QString &path, const char *value)
{
    // A line that is not exported has no value file: nothing to drive, and
    // nothing may be created in its place.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly))
        file.write(value);
}

bool KeyBoardPool::isLineLow(const QString &path)
{
    // An unreadable or empty file reads as a released key.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    char first = 0;
    return file.getChar(&first) && first == '0';
}

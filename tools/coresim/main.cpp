/*
 * Wires the controller core simulator into a runnable program: it parses the command line, refuses
 * socket paths taken by something other than an old socket, loads the parameter database into a
 * CoreSimulator, then puts the SPI slave and, if asked for, the control server in front of it.
 * Both servers hold pointers to the one core, and the control server also reaches the slave. The
 * core is started only after every socket is listening, and the Qt event loop then runs until a
 * control "quit" or a Unix signal ends it.
 */
#include "controlserver.h"
#include "coresimulator.h"
#include "spislave.h"
#include "unixsignalnotifier.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <sys/stat.h>

namespace {

// The servers replace a socket left behind by an earlier run; anything else
// at the path is somebody's file and stays.
bool usableSocketPath(const QString &path)
{
    // Any failure of stat, not only a path that does not exist, lets the path through.
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return true;
    // A socket found here is taken as one left over from an earlier run.
    if (S_ISSOCK(status.st_mode))
        return true;
    // A regular file, directory or FIFO at the path stops the program before anything is bound.
    qCritical("%s exists and is not a socket", qUtf8Printable(path));
    return false;
}

} // namespace

// The steps run in a fixed order: options, path checks, database, USB folder, SPI socket, control
// socket, signals, core start, event loop. Each failure before the event loop returns 1.
int main(int argc, char *argv[])
{
    // The application object must exist before QCommandLineParser::process, which reads its
    // arguments.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zcu_core_sim"));
    // Every qInfo and qCritical line below comes out prefixed with the time to the millisecond and
    // the program name.
    qSetMessagePattern(QStringLiteral("%{time hh:mm:ss.zzz} zcu_core_sim: %{message}"));

    QCommandLineParser parser;
    // The text is what --help prints; it documents the wire format of a transfer and the control
    // commands.
    parser.setApplicationDescription(QStringLiteral(
        "Stands in for the controller core at the other end of the panel's SPI link.\n"
        "\n"
        "The panel connects to the SPI socket (ZCU_SPI_DEVICE=unix:PATH) and sends one\n"
        "message per SPI transfer: length N and clock speed in Hz (4 bytes each, little\n"
        "endian), then the N bytes it clocks out; the simulator answers with the N bytes\n"
        "the controller shifts out.\n"
        "\n"
        "Like the controller, the simulator refuses a WriteParams frame (status 1, none\n"
        "of its writes applied) that writes a float value outside its parameter's\n"
        "minimum and maximum, or a value that a command parameter does not know.\n"
        "\n"
        "The protections that watch what the simulator measures act on their settings\n"
        "as the controller does: motor overload (motor current against the rated current),\n"
        "underload (motor load), motor and supply current unbalance and, while a downhole\n"
        "sensor type (39) is chosen, intake pressure, motor temperature, vibration and\n"
        "intake temperature. Unless its mode is off, once the activation delay after a\n"
        "start has passed, a measurement beyond the set-point for the trip delay trips\n"
        "the protection and stops the motor (meanwhile the condition reads 4 and the\n"
        "protection's delay counter counts down). Then, by its mode: block, the station\n"
        "blocks; on, it stays stopped; restart, it starts again after the restart delay,\n"
        "unless the restart permission is off (it stays stopped) or it has already\n"
        "restarted as often as the restart count limit allows since it last went a whole\n"
        "reset period without a trip (it blocks). A block reset (774) clears the counts.\n"
        "\n"
        "The downhole sensor type (39) decides which sensor channels (15001-15092) report\n"
        "a value; without a type they report none and their sensor status parameters read\n"
        "\"no sensor\". While a type is chosen the sensors are polled once a second and the\n"
        "link counters 901-907 count; 912 clears them. 15096 (sensor reset) and 15046\n"
        "(static parameters read) read back 0 a second after they are written.\n"
        "\n"
        "The control socket takes text lines and answers each with one line, \"OK ...\"\n"
        "or \"ERR <reason>\":\n"
        "  get ID                       OK ID WORD MIN MAX PHYSIC (hex words, decimal physic)\n"
        "  dump                         one line ID WORD MIN MAX PHYSIC per parameter, then OK COUNT\n"
        "  set ID FLOAT                 store a value and report it\n"
        "  setu ID WORD                 store a raw word (decimal or 0x hex) and report it\n"
        "  limits ID MIN MAX            store and report minimum and maximum\n"
        "  physic ID CODE               store and report the physical quantity code\n"
        "  event CLASS ID VALUE1 VALUE2 record an event; OK NUMBER\n"
        "  start                        start the station as a remote command\n"
        "  stop                         stop the station as a remote command, or cancel the\n"
        "                               automatic restart it waits for\n"
        "  trip                         trip the motor overload protection of a running motor\n"
        "                               at once, as at the end of its trip delay\n"
        "  usb DIR                      take DIR as the USB drive (see --usb)\n"
        "  fault silence on|off         answer no request at all\n"
        "  fault crc N                  the next N replies carry a bad CRC\n"
        "  fault status N               the next N replies carry status 1\n"
        "  fault cmd N                  the next N replies carry a wrong command code\n"
        "                               (crc, status and cmd: one fault a reply, taking\n"
        "                               turns; their requests are not applied)\n"
        "  fault garbage N              the next N replies follow noise bytes\n"
        "  fault split N                the next N replies start at the end of a poll\n"
        "  fault slow MS                hold every reply back MS ms (0: off)\n"
        "  fault clear                  end all faults\n"
        "  refuse ID                    refuse every write of parameter ID from now on: a\n"
        "                               WriteParams frame that holds one gets status 1\n"
        "  refuse ID off                take the writes of parameter ID again\n"
        "  refuse clear                 take the writes of every parameter again\n"
        "  stats                        OK requests=R replies=S refused=F writes=W scadasw=B\n"
        "  lastwrite                    OK ID WORD EVENTTYPE of the last parameter write\n"
        "  frames                       one line REQUEST CLOSE CODE per exchange of the last\n"
        "                               10000: when its request and its closing transfer\n"
        "                               arrived (us of the monotonic clock) and its command;\n"
        "                               then OK COUNT\n"
        "  image PATH [high|low]        load a software update image (header at 0xD00000\n"
        "                               or 0x800100) and raise parameter 763\n"
        "  archive PATH                 save the compressed log archive; OK SIZE\n"
        "  scadasw PATH                 save the SCADA software blocks received, one after\n"
        "                               the other as they came; OK BLOCKS\n"
        "  quit                         exit"));
    parser.addHelpOption();
    // Without --socket the SPI link listens on the default path given here.
    const QCommandLineOption socketOption(
        QStringLiteral("socket"), QStringLiteral("UNIX socket on which the panel's SPI transfers arrive."),
        QStringLiteral("PATH"), QStringLiteral("/tmp/zcu-core.sock"));
    // No default: when --control is absent its value is empty, which is why every use below checks
    // isSet first.
    const QCommandLineOption controlOption(
        QStringLiteral("control"), QStringLiteral("UNIX socket for control lines (none when not given)."),
        QStringLiteral("PATH"));
    const QCommandLineOption usbOption(
        QStringLiteral("usb"),
        QStringLiteral(
            "Folder that plays the USB drive: a log copy (parameter 594) writes the logs "
            "and the event records there, in files named after the well and the time; a "
            "configuration save (1080) writes the set-points to config.txt there, one "
            "\"ID VALUE\" line each, and a configuration load (1081) reads them back. The downhole "
            "sensor configuration search (1311) looks for the surface unit's file (ТМСН) "
            "dhs_tmsn.cfg and the downhole unit's file (ТМСП) dhs_tmsp.cfg there and reads "
            "2 (both found), 3 (only dhs_tmsn.cfg), 4 (only dhs_tmsp.cfg) or 5 (neither) a "
            "second later. "
            "While the folder does not exist no drive is plugged in: a copy or save then "
            "writes nothing, a load (also without config.txt) changes nothing, the command "
            "reads 0 again (the search 5) and \"external medium disconnected\" is recorded."),
        QStringLiteral("DIR"));
    const QCommandLineOption verboseOption(QStringLiteral("verbose"),
                                           QStringLiteral("Log every request and reply of the SPI link."));
    parser.addOption(socketOption);
    parser.addOption(controlOption);
    parser.addOption(usbOption);
    parser.addOption(verboseOption);
    // process() prints the help and exits for --help, and exits with an error on an unknown
    // option.
    parser.process(application);

    const QString socketPath = parser.value(socketOption);
    const QString controlPath = parser.value(controlOption);
    // Example: a regular file at /tmp/zcu-core.sock makes the program exit with 1 here; an empty
    // control path is never checked, since isSet guards it.
    if (!usableSocketPath(socketPath) || (parser.isSet(controlOption) && !usableSocketPath(controlPath)))
        return 1;

    // Declared before the slave and the control server that point to it, so as stack objects they
    // are destroyed before it.
    CoreSimulator core;
    QString error;
    // The database comes from the Qt resource system, and it is loaded before any socket listens,
    // so the panel never talks to an empty table.
    if (!core.loadDatabase(QStringLiteral(":database/resources/zcu_gui.sqlite"), &error)) {
        qCritical("Cannot read the parameter database: %s", qUtf8Printable(error));
        return 1;
    }

    // Without --usb no folder is passed to the core here.
    if (parser.isSet(usbOption))
        core.setUsbFolder(parser.value(usbOption));

    SpiSlave slave(&core);
    slave.setVerbose(parser.isSet(verboseOption));
    // On failure the message names the path, and the already constructed objects are destroyed as
    // main returns.
    if (!slave.listen(socketPath, &error)) {
        qCritical("Cannot listen on %s: %s", qUtf8Printable(socketPath), qUtf8Printable(error));
        return 1;
    }

    // Constructed even without --control; it listens only when the option is set.
    ControlServer control(&core, &slave);
    if (parser.isSet(controlOption)) {
        if (!control.listen(controlPath, &error)) {
            qCritical("Cannot listen on %s: %s", qUtf8Printable(controlPath), qUtf8Printable(error));
            return 1;
        }
        // Queued, so the quit is posted to the event loop and the code that emits quitRequested
        // runs to its end before the loop stops.
        QObject::connect(&control, &ControlServer::quitRequested, &application, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        qInfo("Control interface on %s", qUtf8Printable(controlPath));
    }

    UnixSignalNotifier signalNotifier;
    // A Unix signal ends the event loop the same way, so exec returns normally and the stack
    // objects are destroyed in reverse order.
    QObject::connect(&signalNotifier, &UnixSignalNotifier::signalReceived, &application, [](int number) {
        qInfo("Signal %d: exiting", number);
        QCoreApplication::quit();
    });

    // Started last, once the SPI socket, and the control socket if any, are listening.
    core.start();
    qInfo("Controller core with %d parameters listening for the panel on %s", core.parameters().size(),
          qUtf8Printable(socketPath));
    // exec returns the code passed to quit, 0 for both ways out above.
    return application.exec();
}

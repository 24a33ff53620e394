/*
 * Builds and refreshes the main window's top bar from the parameter store. The constructor lays
 * out the optional logo, the well name, one hidden link indicator per entry of connectLetters, a
 * hidden busy animation, a hidden USB icon and a two-line clock, then starts a timer that calls
 * slotUpdateValue. Each tick reads the store through GuiContext, rebuilds the well name, shows an
 * indicator only for a lost link and converts the controller's clock; a language change repeats
 * the letters and the refresh. showProgress keeps a counter shared by all callers, so the
 * animation runs while any request is open.
 */
#include "headermainwindow.h"

#include "guicontext.h"
#include "parameters.h"

#include <iterator>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QRandomGenerator>
#include <QtEndian>
#include <QVBoxLayout>

namespace {

constexpr int barHeight = 37;

// Parameters of the header.
constexpr quint16 paramWellNameAsText = 1663;
constexpr quint16 paramField = 515;
constexpr quint16 paramPad = 516;
constexpr quint16 paramWell = 517;
constexpr quint16 paramFieldText = 1657;
constexpr quint16 paramPadText = 1659;
constexpr quint16 paramWellText = 1661;
constexpr quint16 paramDhsType = 39;
constexpr quint16 paramVsdLink = 702;
constexpr quint16 paramDhsLink = 703;
constexpr quint16 paramMeterLink = 704;
constexpr quint16 paramMeterType = 705;
constexpr quint16 paramVsdType = 685;
constexpr quint16 paramUsb = 872;
constexpr quint16 paramClock = 562;

// The link indicators: controller core, drive, downhole sensors, meter.
const char *const connectLetters[] = {
    QT_TRANSLATE_NOOP("QObject", "К"),
    QT_TRANSLATE_NOOP("QObject", "Ч"),
    QT_TRANSLATE_NOOP("QObject", "Т"),
    QT_TRANSLATE_NOOP("QObject", "Э"),
};

QLabel *connectLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("connectLabel_"));
    label->setAlignment(Qt::AlignCenter);
    label->hide();
    return label;
}

// An 8-byte text held in two parameter words, bytes 0..3 in the first;
// empty while the controller has not reported it.
QString wordsText(const Parameters *store, quint16 firstId)
{
    if (!store->getValidity(firstId))
        return QString();
    QByteArray bytes(8, '\0');
    // Example: a first word 0x00434241 gives the bytes 41 42 43 00, and the cut at the first zero
    // byte keeps three characters; with no zero byte all eight bytes are kept.
    qToLittleEndian(store->getU32(firstId), bytes.data());
    qToLittleEndian(store->getU32(quint16(firstId + 1)), bytes.data() + 4);
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

} // namespace

HeaderMainWindow::HeaderMainWindow(QWidget *parent)
    : QFrame(parent)
    , m_wellName(new QLabel(this))
    , m_progress(new QLabel(this))
    , m_loading(new QMovie(QStringLiteral(":/images/loading"), QByteArray(), this))
    , m_usb(new QLabel(this))
    , m_time(new QLabel)
    , m_date(new QLabel)
{
    setObjectName(QStringLiteral("HeaderMainWindow"));
    setFixedHeight(barHeight);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    // The logo is left out whenever a file named logo.no exists in the current working directory.
    if (!QFile::exists(QStringLiteral("logo.no"))) {
        auto *logo = new QLabel(this);
        logo->setObjectName(QStringLiteral("iconCompanyLabel"));
        logo->setPixmap(QPixmap(QStringLiteral(":/images/logo")));
        layout->addWidget(logo);
    }
    m_wellName->setObjectName(QStringLiteral("wellNameLabel_"));
    layout->addWidget(m_wellName, 1);
    for (int i = 0; i < int(std::size(connectLetters)); ++i) {
        m_connectLabels.append(connectLabel(this));
        layout->addWidget(m_connectLabels.last());
    }
    translateLetters();
    m_progress->setObjectName(QStringLiteral("progressLabel_"));
    m_progress->setMovie(m_loading);
    m_progress->hide();
    layout->addWidget(m_progress);
    m_usb->setObjectName(QStringLiteral("usbLabel_"));
    m_usb->setPixmap(QPixmap(QStringLiteral(":/images/usb")));
    m_usb->hide();
    layout->addWidget(m_usb);

    auto *dateTime = new QFrame(this);
    dateTime->setObjectName(QStringLiteral("dateTimeWidget_"));
    auto *dateTimeLayout = new QVBoxLayout(dateTime);
    dateTimeLayout->setContentsMargins(0, 0, 0, 0);
    dateTimeLayout->setSpacing(0);
    m_time->setObjectName(QStringLiteral("timeLabel_"));
    m_date->setObjectName(QStringLiteral("dateLabel_"));
    // m_time and m_date were created without a parent; adding them to this layout reparents them
    // to the date-time frame.
    for (QLabel *label : { m_time, m_date }) {
        label->setAlignment(Qt::AlignCenter);
        dateTimeLayout->addWidget(label);
    }
    layout->addWidget(dateTime);

    connect(&m_timer, &QTimer::timeout, this, &HeaderMainWindow::slotUpdateValue);
    // bounded(10) gives 0..9, so the interval is 400 to 490 ms in steps of 10; for example 7 gives
    // 470 ms.
    m_timer.start(400 + int(QRandomGenerator::global()->bounded(10)) * 10);
    // Filled once here so the bar does not stay empty until the first tick.
    slotUpdateValue();
}

void HeaderMainWindow::translateLetters()
{
    // tr here uses the "QObject" context, the same one the letters are marked with.
    for (int i = 0; i < m_connectLabels.size(); ++i)
        m_connectLabels.at(i)->setText(QObject::tr(connectLetters[i]));
}

void HeaderMainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        translateLetters();
        slotUpdateValue();
    }
    QFrame::changeEvent(event);
}

void HeaderMainWindow::showProgress(bool on)
{
    // Off never drops below 0. Example: on, on, off leaves 1, so the label stays visible and the
    // movie keeps running; the next off hides it and stops the movie.
    m_progressCount = on ? m_progressCount + 1 : qMax(0, m_progressCount - 1);
    m_progress->setVisible(m_progressCount != 0);
    // The movie starts only on the step from 0 to 1, so later on calls do not restart it.
    if (on && m_progressCount == 1)
        m_loading->start();
    else if (m_progressCount == 0)
        m_loading->stop();
}

void HeaderMainWindow::setCoreConnected(bool connected)
{
    // Only stored; the indicator changes on the next slotUpdateValue.
    m_coreConnected = connected;
}

QString HeaderMainWindow::wellName() const
{
    const Parameters *store = GuiContext::parameters();
    QString parts[3];
    // Called only from slotUpdateValue, after its check that a store exists. A value of 0 builds
    // the name from three numeric parameters, any other value from three two-word text pairs.
    if (store->getInteger(paramWellNameAsText) == 0) {
        // Numbers get up to six significant digits: 17.0 shows as "17" and 1234567 as
        // "1.23457e+06".
        const quint16 ids[] = { paramField, paramPad, paramWell };
        // A number the controller has not reported yet stays empty, as a
        // text does, rather than reading "nan".
        for (int i = 0; i < 3; ++i)
            parts[i] = store->getValidity(ids[i]) ? QString::number(double(store->get(ids[i])), 'g', 6)
                                                  : QString();
    } else {
        const quint16 ids[] = { paramFieldText, paramPadText, paramWellText };
        for (int i = 0; i < 3; ++i)
            parts[i] = wordsText(store, ids[i]);
    }
    // The labels are translated on each call, so the refresh that follows a language change picks
    // them up.
    return QStringLiteral("%1-%2 %3-%4 %5-%6")
        .arg(QObject::tr("М-е"), parts[0], QObject::tr("куст"), parts[1], QObject::tr("скв"), parts[2]);
}

void HeaderMainWindow::slotUpdateValue()
{
    const Parameters *store = GuiContext::parameters();
    if (!store)
        return;
    setTextIfChanged(m_wellName, wellName());

    // Flags without a value yet read 0.
    auto isSet = [store](quint16 id) { return store->getInteger(id) != 0; };
    // Entries follow the order of connectLetters: core link, then drive, downhole sensors and
    // meter; a device indicator shows only when its type is set and its link flag reads 0.
    const bool shown[] = {
        !m_coreConnected,
        !isSet(paramVsdLink) && isSet(paramVsdType),
        !isSet(paramDhsLink) && isSet(paramDhsType),
        !isSet(paramMeterLink) && isSet(paramMeterType),
    };
    for (int i = 0; i < m_connectLabels.size(); ++i)
        m_connectLabels.at(i)->setVisible(shown[i]);
    m_usb->setVisible(isSet(paramUsb));

    // The controller's clock is seconds since 1970 read as UTC: 86400 shows as 00:00:00 and
    // 02.01.1970.
    const QDateTime clock = QDateTime::fromSecsSinceEpoch(store->getU32(paramClock), Qt::UTC);
    setTextIfChanged(m_time, clock.toString(QStringLiteral("hh:mm:ss")));
    setTextIfChanged(m_date, clock.toString(QStringLiteral("dd.MM.yyyy")));
}

void HeaderMainWindow::setTextIfChanged(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

/*
 * Shows a long controller operation's progress. The constructor builds a busy bar and, when given
 * a parameter, connects to the parameter store and turns on the header's progress indicator; the
 * destructor turns it off under the same condition. With showText, a 250 ms timer redraws the
 * title, share done and elapsed time. Store updates of the progress parameters set the maximum and
 * value. An update of the bound parameter to 0 accepts the dialog.
 */
#include "progressbardialog.h"

#include "guicontext.h"
#include "headermainwindow.h"
#include "mainwindow.h"
#include "parameters.h"

#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QTime>
#include <QVBoxLayout>

namespace {
constexpr int textRefreshMs = 250;
constexpr int barHeight = 20;
// The controller's progress of its operation: the total and the part done.
constexpr quint16 paramProgressMaximum = 725;
constexpr quint16 paramProgressValue = 724;

void showHeaderProgress(bool on)
{
    if (MainWindow *window = MainWindow::instance())
        window->headerMainWindow()->showProgress(on);
}
} // namespace

ProgressBarDialog::ProgressBarDialog(const QString &title, QWidget *parent, quint16 paramId, bool showText)
    : Dialog(parent)
    , m_title(title)
    , m_doneWord(QObject::tr("выполнено"))
    , m_passedWord(QObject::tr("прошло"))
    , m_progressBar(new QProgressBar(this))
    , m_paramId(paramId)
{
    qDebug() << QStringLiteral("create: %1").arg(QLatin1String(staticMetaObject.className()));
    setDeleteOnClose(false);
    addMessageLabel(title);
    m_progressBar->setObjectName(QStringLiteral("progressBar_"));
    m_progressBar->setFixedHeight(barHeight);
    m_progressBar->setAlignment(Qt::AlignCenter);
    // A range of 0 to 0 makes QProgressBar show a busy indicator until setMaximum gives it a real
    // range.
    m_progressBar->setRange(0, 0);
    messageLayout()->addWidget(m_progressBar);

    // paramId 0 means unbound: no store connection, no header progress and no closing on a
    // parameter.
    if (m_paramId != 0) {
        if (Parameters *store = GuiContext::parameters())
            connect(store, &Parameters::signalParamUpdated, this,
                    [this](quint16 id) { slotParamUpdated(id); });
        showHeaderProgress(true);
    }
    if (showText) {
        m_elapsed.start();
        m_textTimer.setInterval(textRefreshMs);
        connect(&m_textTimer, &QTimer::timeout, this, &ProgressBarDialog::slotShowText);
        m_textTimer.start();
    }
    startCloseDialogTimer();
}

ProgressBarDialog::~ProgressBarDialog()
{
    if (m_paramId != 0)
        showHeaderProgress(false);
    qDebug() << QStringLiteral("~%1").arg(QLatin1String(staticMetaObject.className()));
}

void ProgressBarDialog::setValue(int value)
{
    m_value = value;
    m_progressBar->setValue(value);
}

void ProgressBarDialog::setMaximum(int maximum)
{
    m_maximum = maximum;
    m_progressBar->setMaximum(maximum);
}

void ProgressBarDialog::setTextWords(const QString &done, const QString &passed)
{
    m_doneWord = done;
    m_passedWord = passed;
}

// Worked example: value 30, maximum 40 gives 30 / 0.4 = 75 percent; value 50, maximum 40 gives
// 125, capped to 100.
int ProgressBarDialog::percent() const
{
    // A maximum of zero or below, meaning not yet known, gives 0 instead of dividing by zero.
    if (m_maximum <= 0)
        return 0;
    // A maximum below 100 would make the whole-number step 0.
    return qMin(100, int(m_value / (m_maximum / 100.0)));
}

QString ProgressBarDialog::text() const
{
    // Formatted as mm:ss, so the hours of QTime are dropped: 3725000 ms is 01:02:05 and shows as
    // "02:05".
    const QString elapsed = QTime(0, 0).addMSecs(int(m_elapsed.elapsed())).toString(QStringLiteral("mm:ss"));
    // With no maximum yet only the title and elapsed time are shown, with no share done.
    if (m_maximum == 0)
        return QStringLiteral("%1\n%2 %3").arg(m_title, m_passedWord, elapsed);
    return QStringLiteral("%1\n%2 %3%\n%4 %5")
        .arg(m_title, m_doneWord, QString::number(percent()), m_passedWord, elapsed);
}

void ProgressBarDialog::slotShowText()
{
    messageLabel()->setText(text());
    // The value is pushed to the bar only once a maximum exists, so the busy range is not
    // disturbed.
    if (m_maximum != 0)
        m_progressBar->setValue(m_value);
}

void ProgressBarDialog::slotParamUpdated(quint16 id)
{
    const Parameters *store = GuiContext::parameters();
    if (!store)
        return;
    // Checked before the progress ids, so a bound parameter reading 0 ends the dialog through
    // accept even if it were one of them.
    if (id == m_paramId && store->get(id) == 0.0f) {
        // The controller core has finished the operation.
        accept();
    } else if (id == paramProgressMaximum) {
        setMaximum(int(store->get(id)));
        // The bar's text becomes value over maximum, e.g. "12/40".
        m_progressBar->setFormat(QStringLiteral("%v/%1").arg(m_maximum));
    } else if (id == paramProgressValue) {
        setValue(int(store->get(id)));
    }
}

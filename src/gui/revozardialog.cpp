/*
 * A dialog that shows the activated algorithm with the flow and the frequency, and refreshes its
 * text whenever one of those three parameters updates. The first key press or mouse release on any
 * widget writes 0 to the request parameter. When the store then reports that parameter as 0, the
 * dialog accepts itself. The close-dialog timer is started at construction.
 */
#include "revozardialog.h"

#include "common.h"
#include "guicontext.h"
#include "parameters.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>

namespace {
// The activated algorithm, the well flow and the frequency, in this order.
constexpr quint16 paramAlgorithm = 1323;
constexpr quint16 paramFrequency = 1325;
constexpr quint16 paramFlow = 1324;

// An unknown id gives an empty text; otherwise the stored value is converted and formatted with
// the definition's validity.
QString valueText(const Parameters *store, quint16 id)
{
    const ParameterDef *def = store->getParameter(id);
    if (!def)
        return QString();
    const float value = store->convertFrom(def->value().toFloat(), def, false, true);
    return Common::getTextValue(unTypeData::fromFloat(value), def, def->validity);
}
} // namespace

RevozarDialog::RevozarDialog(const QString &title, QWidget *parent, quint16 paramId)
    : Dialog(parent)
    , m_title(title)
    , m_paramId(paramId)
{
    qDebug() << QStringLiteral("create: %1").arg(QLatin1String(staticMetaObject.className()));
    addMessageLabel(text());
    if (Parameters *store = GuiContext::parameters())
        connect(store, &Parameters::signalParamUpdated, this, [this](quint16 id) { slotParamUpdated(id); });
    // Every key press and tap of the panel acknowledges the notice, as the
    // application sees them.
    QCoreApplication::instance()->installEventFilter(this);
    startCloseDialogTimer();
}

RevozarDialog::~RevozarDialog()
{
    qDebug() << QStringLiteral("~%1").arg(QLatin1String(staticMetaObject.className()));
}

QString RevozarDialog::text() const
{
    const Parameters *store = GuiContext::parameters();
    // Without a store only the title is shown.
    if (!store)
        return m_title;
    // The title, then three lines of parameter name and value, in the order algorithm, frequency,
    // flow.
    return QStringLiteral("%1\n%2 %3\n%4 %5\n%6 %7")
        .arg(m_title, Common::getTextFromId(paramAlgorithm), valueText(store, paramAlgorithm),
             Common::getTextFromId(paramFrequency), valueText(store, paramFrequency),
             Common::getTextFromId(paramFlow), valueText(store, paramFlow));
}

void RevozarDialog::slotShowText()
{
    messageLabel()->setText(text());
}

void RevozarDialog::slotParamUpdated(quint16 id)
{
    const Parameters *store = GuiContext::parameters();
    // The request cleared to 0, by the acknowledgement or by another writer, closes the dialog;
    // other values of that id change nothing.
    if (id == m_paramId && store->get(id) == 0.0f)
        accept();
    else if (id == paramAlgorithm || id == paramFrequency || id == paramFlow)
        slotShowText();
}

void RevozarDialog::slotDelRevozarDialog()
{
    if (Parameters *store = GuiContext::parameters())
        store->set(m_paramId, 0);
}

bool RevozarDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->isWidgetType()
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonRelease)) {
        // A key press passes the filter once per widget it propagates to:
        // one acknowledgement is enough.
        QCoreApplication::instance()->removeEventFilter(this);
        slotDelRevozarDialog();
    }
    // The event is handed to Dialog::eventFilter rather than consumed here.
    return Dialog::eventFilter(watched, event);
}

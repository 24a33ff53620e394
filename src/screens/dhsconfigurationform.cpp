/*
 * Offers one button that writes the search parameter, then follows that parameter's updates. Each
 * new result from 2 to 5 is shown once in a message box, and the parameter is then written back to
 * 0.
 */
#include "dhsconfigurationform.h"

#include "guicontext.h"
#include "messagedialog.h"
#include "parameters.h"

namespace {

// The message for a search result; empty for a value that is none.
QString searchResultText(qint64 result)
{
    // Any other value, including 0 and 1, gives an empty text, which followSearch takes as nothing
    // to show.
    switch (result) {
    case 2:
        return QObject::tr("Найдены файлы конфигурации ТМСН и ТМСП");
    case 3:
        return QObject::tr("Найден файл конфигурации ТМСН");
    case 4:
        return QObject::tr("Найден файл конфигурации ТМСП");
    case 5:
        return QObject::tr("Файлы конфигурации не найдены");
    default:
        return QString();
    }
}

} // namespace

DhsConfigurationForm::DhsConfigurationForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Конфигурация ТМС"));
    setObjectName(QStringLiteral("DhsConfigurationForm"));
    // Every parameter update reaches followSearch, which keeps only those of the search parameter.
    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this,
            &DhsConfigurationForm::followSearch);
}

QList<FormRow> DhsConfigurationForm::formRows() const
{
    return {
        FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Найти файлы конфигурации на USB носителе"),
                               FormCommand::write(paramConfigSearch)),
    };
}

// Any other value (the search still running, the 0 written back) waits
// for the next result.
void DhsConfigurationForm::followSearch(quint16 id)
{
    if (id != paramConfigSearch)
        return;
    const qint64 value = GuiContext::integerValue(paramConfigSearch);
    // A value read again, e.g. 3 arriving twice, is dropped here before any dialog opens.
    if (value == m_lastSearchValue)
        return;
    m_lastSearchValue = value;
    const QString message = searchResultText(value);
    if (message.isEmpty())
        return;
    MessageDialog::inform(this, message);
    // The 0 that then comes back only sets m_lastSearchValue to 0, since it has no text, so a
    // later 3 is shown again.
    GuiContext::parameters()->set(paramConfigSearch, 0);
}

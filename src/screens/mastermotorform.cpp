/*
 * A motor selection wizard over the catalogue table motors_etalon. The table is read through a
 * read-only SQLite connection of the form's own, opened on the database file the default
 * connection uses. Four filters (size, rpm, power, voltage) cascade from top to bottom. Each
 * offers the DISTINCT values left by the choices above it and by the controller's power and
 * voltage minimums. Choosing a value refills the filters below it and the motor list. Apply needs
 * exactly one matching motor, a stopped motor and the nameplate's access level. It then converts
 * fourteen catalogue columns to parameter units and hands them to Parameters::setAll in one batch,
 * behind a progress dialog.
 */
#include "mastermotorform.h"

#include "basecombobox2.h"
#include "common.h"
#include "guicontext.h"
#include "messagedialog.h"
#include "parameters.h"
#include "progressbardialog.h"

#include <QDebug>
#include <QKeyEvent>
#include <QListWidget>
#include <QScroller>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// A catalogue column and the parameter it goes to. The catalogue gives
// power in kW and counts poles; the parameters take W and pole pairs. Every
// other column is in its parameter's unit already (V, A, rpm, Hz, mH, Ω,
// V per rpm, plain numbers).
struct CatalogueColumn
{
    // The column's name, pasted into the SQL text, so it has to be a real column of motors_etalon.
    const char *name;
    // The parameter the column is written to; 0 means there is none, as for the size.
    quint16 param;
    // Catalogue value × toOwnUnit = the parameter's value.
    double toOwnUnit;
};

// For example, a 5.5 kW catalogue power becomes 5500 W, and 4 poles become 2 pole pairs.
constexpr double wattsPerKilowatt = 1000.0;
constexpr double pairsPerPole = 0.5;

// What one application writes, in this order.
constexpr CatalogueColumn nameplateColumns[] = {
    { "low_lim_speed", 10025, 1.0 },
    { "base_frequency", 773, 1.0 },
    { "power", MasterMotorForm::paramRatedPower, wattsPerKilowatt },
    { "voltage", MasterMotorForm::paramRatedVoltage, 1.0 },
    { "current", 10017, 1.0 },
    { "cos_phi", 10020, 1.0 },
    { "poles", 10024, pairsPerPole },
    { "rpm", 10018, 1.0 },
    { "freq", 10019, 1.0 },
    { "indunstance", 696, 1.0 },
    { "active_resist", 10283, 1.0 },
    { "emf", 1051, 1.0 },
    { "f_run", 10087, 1.0 },
    { "coef_norm_uf", 10468, 1.0 },
};

// The filters top down; each shows its values in the operator's unit of its
// parameter (the size has none).
struct FilterColumn
{
    const char *title;
    CatalogueColumn column;
};

// Indexed by the filter enum from Size to Voltage. The order also sets the cascade: each filter is
// narrowed only by the filters before it.
const FilterColumn filterColumns[] = {
    { QT_TRANSLATE_NOOP("QObject", "Габарит"), { "size", 0, 1.0 } },
    { QT_TRANSLATE_NOOP("QObject", "Обороты"), { "rpm", 10018, 1.0 } },
    { QT_TRANSLATE_NOOP("QObject", "Мощность"),
      { "power", MasterMotorForm::paramRatedPower, wattsPerKilowatt } },
    { QT_TRANSLATE_NOOP("QObject", "Напряжение"), { "voltage", MasterMotorForm::paramRatedVoltage, 1.0 } },
};

// Two motors' rows of the style sheet.
constexpr int listMinimumHeight = 2 * 37;

// The filter item that sets no condition.
constexpr int notChosen = 0;

QString notChosenText()
{
    return QObject::tr("Не выбрано");
}

bool isUpKey(int key)
{
    // F6 and F8 move like the Up and Down arrow keys, so the list can be stepped through with the
    // panel's function keys.
    return key == Qt::Key_Up || key == Qt::Key_F6;
}

bool isDownKey(int key)
{
    return key == Qt::Key_Down || key == Qt::Key_F8;
}

} // namespace

MasterMotorForm::MasterMotorForm(QWidget *parent)
    : BaseForm(parent)
    , m_connection(QStringLiteral("MasterMotorForm_%1").arg(reinterpret_cast<quintptr>(this)))
{
    setTitle(QObject::tr("Мастер выбора двигателя"));
    setObjectName(QStringLiteral("MasterMotorForm"));
}

MasterMotorForm::~MasterMotorForm()
{
    // Closing through a temporary handle means no QSqlDatabase copy is left when removeDatabase
    // runs, so Qt does not report the connection as still in use.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

void MasterMotorForm::createForm()
{
    // The order matters. The catalogue and the floors must exist before any query. The filters
    // must exist before fillFilter calls setValuesList on them. The list must exist before
    // motorListUpdated fills it.
    openCatalogue();
    readFloors();
    addFilters();
    addButton(QObject::tr("Применить"), [this] { slotSetApply(); });
    addMotorList();
    // Filling from the top down gives the first filter every size. The filters below it are not
    // narrowed yet, because nothing is chosen when the form is built.
    for (int filter = Size; filter < FilterCount; ++filter)
        fillFilter(filter);
    motorListUpdated();
}

// The database the store was loaded from, which ships the catalogue.
void MasterMotorForm::openCatalogue()
{
    // The path comes from the default connection without opening it. If the catalogue cannot be
    // opened, the failure is logged once here, and every later query returns false at the isOpen
    // check. The filters then offer only "Не выбрано" and the list shows "Нет данных".
    const QString path
        = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).databaseName();
    QSqlDatabase catalogue = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    catalogue.setDatabaseName(path);
    catalogue.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!catalogue.open())
        qCritical().noquote() << QStringLiteral("Motor catalogue: cannot open \"%1\": %2")
                                     .arg(path, catalogue.lastError().text());
}

// The controller's minimums are in the parameters' own units.
void MasterMotorForm::readFloors()
{
    const Parameters *store = GuiContext::parameters();
    // Without a parameter store, the floors keep their initial values.
    if (!store)
        return;
    // A minimum of 1000 W becomes a floor of 1 kW, the unit of the catalogue's power column that
    // the SQL compares against.
    m_powerFloor = double(store->getMin(paramRatedPower)) / filterColumns[Power].column.toOwnUnit;
    m_voltageFloor = double(store->getMin(paramRatedVoltage)) / filterColumns[Voltage].column.toOwnUnit;
}

void MasterMotorForm::addFilters()
{
    using Slot = void (MasterMotorForm::*)();
    // Indexed like filterColumns; each slot refills the filters below its own.
    const std::array<Slot, FilterCount> filterSlots { &MasterMotorForm::slotSizeUpdated,
                                                      &MasterMotorForm::slotRpmUpdated,
                                                      &MasterMotorForm::slotPowerUpdated,
                                                      &MasterMotorForm::slotVoltageUpdated };
    for (int filter = Size; filter < FilterCount; ++filter) {
        // m_values is still empty here, so each filter starts with the "Не выбрано" item only;
        // fillFilter adds the values later.
        BaseComboBox2 *row
            = addComboBox(QObject::tr(filterColumns[filter].title), filterItems(filter), notChosen);
        // A cancelled choice leaves the filter as it was.
        connect(row, &BaseComboBox::signalEditingEnd, this,
                [this, slot = filterSlots.at(filter)](bool chosen) {
                    if (chosen)
                        (this->*slot)();
                });
        m_filters.at(filter) = row;
    }
}

void MasterMotorForm::addMotorList()
{
    m_motorList = new QListWidget;
    m_motorList->setObjectName(QStringLiteral("motorList_"));
    m_motorList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_motorList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list takes the height the filters leave, at least a few motors'.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    policy.setVerticalStretch(1);
    m_motorList->setSizePolicy(policy);
    m_motorList->setMinimumHeight(listMinimumHeight);
    QScroller::grabGesture(m_motorList->viewport(), QScroller::LeftMouseButtonGesture);
    m_motorList->installEventFilter(this);
    m_motorList->viewport()->installEventFilter(this);
    // The row index is read before addWidget adds the list, so it is the list's own row, which
    // mousePress later makes current.
    m_motorListRow = rowCount();
    addWidget(m_motorList);
    removeMainStretch();
}

void MasterMotorForm::slotSizeUpdated()
{
    refillBelow(Size);
}

void MasterMotorForm::slotRpmUpdated()
{
    refillBelow(Rpm);
}

void MasterMotorForm::slotPowerUpdated()
{
    refillBelow(Power);
}

void MasterMotorForm::slotVoltageUpdated()
{
    refillBelow(Voltage);
}

void MasterMotorForm::refillBelow(int filter)
{
    // The filters above keep their choices. Those below are refilled and reset to "Не выбрано";
    // for example, choosing rpm refills power and voltage.
    for (int below = filter + 1; below < FilterCount; ++below)
        fillFilter(below);
    motorListUpdated();
}

void MasterMotorForm::fillFilter(int filter)
{
    QVector<double> &values = m_values.at(filter);
    values.clear();
    const QString column = QLatin1String(filterColumns[filter].column.name);
    // Passing filter as filterEnd limits the WHERE clause to the filters above this one, so a
    // filter's own choice never narrows its own values.
    selectMotors(QStringLiteral("DISTINCT ") + column, filter, QStringLiteral(" ORDER BY ") + column,
                 [&values](const QSqlQuery &row) { values.append(row.value(0).toDouble()); });
    // Resetting the current value to notChosen is needed: the old item code would point at a
    // different value in the new list.
    m_filters.at(filter)->setValuesList(filterItems(filter), notChosen);
}

PairList MasterMotorForm::filterItems(int filter) const
{
    // Item codes are offset by one: 0 means not chosen and i + 1 means m_values[i]. For values
    // {380, 1000}, code 2 stands for 1000, which chosenValue recovers by subtracting 1.
    PairList items;
    items.append(notChosen, notChosenText());
    const QVector<double> &values = m_values.at(filter);
    for (int i = 0; i < values.size(); ++i)
        items.append(i + 1, filterText(filter, values.at(i)));
    return items;
}

// A catalogue value as the motor screen shows its parameter.
QString MasterMotorForm::filterText(int filter, double value) const
{
    const CatalogueColumn &column = filterColumns[filter].column;
    const Parameters *store = GuiContext::parameters();
    // The size, or any column without a parameter definition, is shown as a plain number with no
    // unit.
    const ParameterDef *def = store && column.param != 0 ? store->getParameter(column.param) : nullptr;
    if (!def)
        return QString::number(value);
    // The value is converted to the parameter's own unit first, then to the operator's display
    // unit. A power of 5.5 goes through 5500 W before it is shown.
    const float shown = store->convertFrom(float(value * column.toOwnUnit), def, false, true);
    return QStringLiteral("%1 %2")
        .arg(Common::getTextValue(unTypeData::fromFloat(shown), def, true), store->getTextUnit(def))
        .trimmed();
}

bool MasterMotorForm::isChosen(int filter) const
{
    // The null check lets selectMotors run before addFilters has stored every filter.
    return m_filters.at(filter) && m_filters.at(filter)->currentValue() != notChosen;
}

double MasterMotorForm::chosenValue(int filter) const
{
    // QVector::value returns 0.0 for an index out of range instead of failing.
    return m_values.at(filter).value(m_filters.at(filter)->currentValue() - 1);
}

void MasterMotorForm::selectMotors(const QString &columns, int filterEnd, const QString &tail,
                                   const std::function<void(const QSqlQuery &)> &take)
{
    // The floors are always bound, so motors below the controller's power or voltage minimums
    // never appear in any filter or in the list.
    QString statement
        = QStringLiteral("SELECT %1 FROM motors_etalon WHERE power>=:pmin AND voltage>=:umin").arg(columns);
    QVariantMap values { { QStringLiteral(":pmin"), m_powerFloor },
                         { QStringLiteral(":umin"), m_voltageFloor } };
    for (int filter = Size; filter < filterEnd; ++filter) {
        if (!isChosen(filter))
            continue;
        const QString column = QLatin1String(filterColumns[filter].column.name);
        // Values are bound, and only the fixed column names are pasted. With size and rpm chosen,
        // the statement gains " AND size==:size AND rpm==:rpm".
        statement += QStringLiteral(" AND %1==:%1").arg(column);
        values.insert(QLatin1Char(':') + column, chosenValue(filter));
    }
    runQuery(statement + tail, values, take);
}

bool MasterMotorForm::runQuery(const QString &statement, const QVariantMap &values,
                               const std::function<void(const QSqlQuery &)> &take)
{
    const QSqlDatabase catalogue = QSqlDatabase::database(m_connection, false);
    // A closed catalogue returns false without logging; the open failure was logged in
    // openCatalogue.
    if (!catalogue.isOpen())
        return false;
    QSqlQuery query(catalogue);
    // Forward-only suits queries whose rows are read once, in order.
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        return queryFailed(query);
    // Every name in the map has to appear in the statement, and each is bound under its own name.
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        query.bindValue(value.key(), value.value());
    if (!query.exec())
        return queryFailed(query);
    while (query.next())
        take(query);
    return true;
}

// A broken catalogue fails every query alike: each fault is logged once.
bool MasterMotorForm::queryFailed(const QSqlQuery &query)
{
    const QString error = query.lastError().text();
    // Errors are keyed by their text alone. Another statement that fails with the same text is not
    // logged again.
    if (!m_loggedFailures.contains(error)) {
        m_loggedFailures.insert(error);
        qWarning().noquote()
            << QStringLiteral("Motor catalogue: query failed: %1 (%2)").arg(error, query.lastQuery());
    }
    return false;
}

void MasterMotorForm::motorListUpdated()
{
    // m_motorIds follows the list's rows one for one. The "Нет данных" placeholder adds no id, so
    // an empty m_motorIds means no motor matched.
    m_motorIds.clear();
    m_motorList->clear();
    // filterEnd FilterCount applies all four filters, and the empty tail leaves the rows in the
    // order the database returns them.
    selectMotors(QStringLiteral("id, name"), FilterCount, QString(), [this](const QSqlQuery &row) {
        const int id = row.value(0).toInt();
        auto *item = new QListWidgetItem(row.value(1).toString(), m_motorList);
        item->setData(Qt::UserRole, id);
        m_motorIds.append(id);
    });
    if (m_motorIds.isEmpty())
        m_motorList->addItem(QObject::tr("Нет данных"));
}

void MasterMotorForm::slotSetApply()
{
    // The checks run in order: no motor, several motors, motor not stopped, then access. Only the
    // access check gives no message here.
    if (m_motorIds.isEmpty()) {
        warn(QObject::tr("Нет двигателя с заданными параметрами"));
        return;
    }
    if (m_motorIds.size() > 1) {
        warn(QObject::tr("Заданным параметрам соответствует несколько двигателей"));
        return;
    }
    // A state not reported yet counts as running.
    const Parameters *store = GuiContext::parameters();
    // The state is compared with exactly 0.0; any other value, or a missing store, blocks the
    // write.
    if (!store || store->get(paramState) != 0.0f) {
        MessageDialog::inform(this, QObject::tr("Для применения параметров остановите двигатель!"));
        return;
    }
    // The nameplate is the operator's to change only at the level its edit
    // rows ask for.
    if (GuiContext::hasAccess(this, paramRatedPower))
        writeNameplate(m_motorIds.first());
}

void MasterMotorForm::warn(const QString &text)
{
    MessageDialog::inform(this, QObject::tr("Внимание!\n") + text);
}

QVector<ParamWrite> MasterMotorForm::nameplateWrites(int motorId)
{
    QStringList columns;
    for (const CatalogueColumn &column : nameplateColumns)
        columns.append(QLatin1String(column.name));
    QVector<ParamWrite> writes;
    // The column list is joined in nameplateColumns order, so field i of the row belongs to
    // nameplateColumns[i].
    runQuery(
        QStringLiteral("SELECT %1 FROM motors_etalon WHERE id==:id").arg(columns.join(QStringLiteral(", "))),
        { { QStringLiteral(":id"), motorId } }, [&writes](const QSqlQuery &row) {
            int field = 0;
            for (const CatalogueColumn &column : nameplateColumns) {
                // Each value is scaled into the parameter's unit, for example poles times 0.5, and
                // stored as the float's bits. Each write is tagged with eventTypeWizard.
                const float value = float(row.value(field++).toDouble() * column.toOwnUnit);
                writes.append({ column.param, unTypeData::fromFloat(value).toU32(), eventTypeWizard });
            }
        });
    // Empty when the catalogue is closed, the query fails or the id matches no row.
    return writes;
}

// All fourteen values or none: half a nameplate would leave the motor model
// inconsistent.
void MasterMotorForm::writeNameplate(int motorId)
{
    const QVector<ParamWrite> writes = nameplateWrites(motorId);
    // An empty list means the motor could not be read, and it gets the same warning as a search
    // that matches nothing.
    if (writes.isEmpty()) {
        warn(QObject::tr("Нет двигателя с заданными параметрами"));
        return;
    }
    auto *progress = new ProgressBarDialog(QObject::tr("Запись параметров двигателя..."), this);
    // The dialog closes itself after writeProgressMs; its timer starts before the writes are
    // queued.
    progress->setCloseDialogInterval(writeProgressMs);
    progress->startCloseDialogTimer();
    Parameters *store = GuiContext::parameters();
    if (!store->setAll(writes)) {
        qWarning() << "Motor parameters not sent: the link's write queue is full";
        // When setAll refuses the batch, the dialog is deleted without ever being shown, and
        // nothing is written.
        delete progress;
        return;
    }
    progress->show();
}

bool MasterMotorForm::eventFilter(QObject *watched, QEvent *event)
{
    // The return value decides whether the key stops here; keys that listKeyPress does not handle
    // go on to the list.
    if (watched == m_motorList && event->type() == QEvent::KeyPress)
        return listKeyPress(static_cast<QKeyEvent *>(event)->key());
    // A tap on the list makes it the form's current row.
    if (m_motorList && watched == m_motorList->viewport() && event->type() == QEvent::MouseButtonPress)
        mousePress(m_motorListRow);
    return BaseForm::eventFilter(watched, event);
}

bool MasterMotorForm::listKeyPress(int key)
{
    // currentRow is -1 with no selection, so Up then leaves the list at once. An empty list also
    // sends Down on, because -1 is not less than count - 1, which is -1.
    const int current = m_motorList->currentRow();
    if (isUpKey(key)) {
        // At the first row, Up moves to the form's previous row through keyUpPress instead of
        // staying in the list.
        if (current <= 0)
            keyUpPress();
        else
            m_motorList->setCurrentRow(current - 1);
        return true;
    }
    if (isDownKey(key)) {
        // With three motors and the third one current, Down leaves the list through keyDownPress.
        if (current >= m_motorList->count() - 1)
            keyDownPress();
        else
            m_motorList->setCurrentRow(current + 1);
        return true;
    }
    return false;
}

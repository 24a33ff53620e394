#pragma once

#include "baseform.h"
#include "pairlist.h"
#include "paramwritequeue.h"

#include <array>
#include <functional>
#include <QSet>
#include <QVariantMap>
#include <QVector>

class BaseComboBox2;
class QListWidget;
class QSqlQuery;

// The motor selection wizard: narrows the shipped motor catalogue down by
// size, speed, power and voltage and writes the one motor left to the
// controller, nameplate and model data in one go.
//
// Each filter lists only the values the filters above it leave, so a choice
// empties the filters below it; the list shows the motors every chosen
// filter matches. Motors below the lowest power and voltage the controller
// takes for its ratings are never offered. The catalogue is read through a
// read-only connection of the form's own, with every value bound.
class MasterMotorForm : public BaseForm
{
    Q_OBJECT
public:
    // Operating state: the nameplate is written only while it reads 0.
    static constexpr quint16 paramState = 13;
    static constexpr quint16 paramRatedPower = 10015;
    static constexpr quint16 paramRatedVoltage = 10016;
    // The event type the controller logs the wizard's writes under.
    static constexpr int eventTypeWizard = 2;
    // The progress dialog of a write goes after this long: the controller
    // reports no end of it.
    static constexpr int writeProgressMs = 10000;

    explicit MasterMotorForm(QWidget *parent = nullptr);
    ~MasterMotorForm() override;

    // How many motors the chosen filters match.
    int matchCount() const { return m_motorIds.size(); }
    // The writes that apply catalogue motor motorId, in the order they are
    // made, each value in its parameter's own unit; empty when the
    // catalogue cannot be read or holds no such motor.
    QVector<ParamWrite> nameplateWrites(int motorId);

public slots:
    void createForm() override;
    void slotSizeUpdated();
    void slotRpmUpdated();
    void slotPowerUpdated();
    void slotVoltageUpdated();
    void motorListUpdated();
    void slotSetApply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Filter
    {
        Size,
        Rpm,
        Power,
        Voltage,
        FilterCount,
    };

    void openCatalogue();
    void readFloors();
    void addFilters();
    void addMotorList();
    // Lists again the values of filter left by the filters above it, with
    // nothing chosen.
    void fillFilter(int filter);
    // Filter changed: the filters below it start again, then the list.
    void refillBelow(int filter);
    QString filterText(int filter, double value) const;
    PairList filterItems(int filter) const;
    bool isChosen(int filter) const;
    double chosenValue(int filter) const;
    // Selects columns of the motors above the floors that match the filters
    // before filterEnd, followed by tail, and hands each row to take.
    void selectMotors(const QString &columns, int filterEnd, const QString &tail,
                      const std::function<void(const QSqlQuery &)> &take);
    // Runs statement over the catalogue with values bound to their
    // placeholders; false (logged) when the catalogue cannot answer.
    bool runQuery(const QString &statement, const QVariantMap &values,
                  const std::function<void(const QSqlQuery &)> &take);
    bool queryFailed(const QSqlQuery &query);
    void writeNameplate(int motorId);
    void warn(const QString &text);
    // Up and Down browse the list and leave it at its ends.
    bool listKeyPress(int key);

    QString m_connection;
    std::array<BaseComboBox2 *, FilterCount> m_filters {};
    // The catalogue values each filter offers; item key k is value k - 1.
    std::array<QVector<double>, FilterCount> m_values;
    QListWidget *m_motorList = nullptr;
    int m_motorListRow = -1;
    QVector<int> m_motorIds;
    // The lowest power and voltage offered, in the catalogue's units.
    double m_powerFloor = 0.0;
    double m_voltageFloor = 0.0;
    QSet<QString> m_loggedFailures;
};

#pragma once

#include "baseprotectionform.h"

#include <QTimer>

// The settings of one analog input and of its protection. The unit row
// follows the input's measured quantity: a change of the quantity or of the
// signal type rebuilds the screen once the controller core has settled.
class ProtectionAnalogInputForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    static constexpr int unitsDelayMs = 400;

public slots:
    void createForm() override;
    void returnBackForm() override;
    void unitsUpdated();

protected:
    // input: 1 to 4; className: the per-input class, by which a rebuild
    // finds the screen among its siblings.
    ProtectionAnalogInputForm(int input, const char *className, QWidget *parent);

    QList<ProtectionRow> rows() const override;
    // The database has no reset parameter for the analog inputs.
    quint16 resetParam() const override { return 0; }
    QList<BaseForm *> siblingForms() const override;
    // Nothing rebuilds at once: the unit timer does.
    QList<quint16> rebuildParams() const override { return {}; }

private slots:
    void startUnitsTimer(quint16 id);

private:
    void addUnitRow();

    int m_offset; // input - 1
    quint16 m_kindId;
    quint16 m_typeId;
    QTimer m_unitsTimer;
};

#pragma once

#include "factorysetting.h"

#include <QtGlobal>
#include <QVector>

// The factory settings of the controller's protections, one group per
// protection with the command parameter that restores it ("reset to
// defaults"). A fresh station starts with these values, and a reset puts
// them back.
class ProtectionFactory
{
public:
    using Setting = FactorySetting;

    struct Protection
    {
        const char *name;
        quint16 resetId;
        QVector<Setting> settings;
    };

    static const QVector<Protection> &protections();
    // Null when `resetId` restores no protection.
    static const Protection *findByReset(quint16 resetId);
    // False when `id` is no protection setting.
    static bool factoryValue(quint16 id, float *value);
};

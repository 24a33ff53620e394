#pragma once

#include "factorysetting.h"

#include <QtGlobal>
#include <QVector>

// The factory settings of the start modes of the drive and of the
// technological modes of the installation, one group per mode. Every mode
// leaves the factory switched off; its settings are what a commissioning
// engineer would start from. A fresh station starts with these values, and
// a reset of all set-points puts them back.
class ModeFactory
{
public:
    using Setting = FactorySetting;

    struct Mode
    {
        const char *name;
        // The mode's switch; off (0) from the factory.
        quint16 modeId;
        QVector<Setting> settings;
    };

    static const QVector<Mode> &modes();
    // False when `id` is neither a mode switch nor a mode setting.
    static bool factoryValue(quint16 id, float *value);
};

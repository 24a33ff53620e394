/*
 * Gives each of analog inputs 1-4 a subclass of ProtectionAnalogInputForm that passes its input
 * number and its own meta-object class name to the base constructor, so the four screens differ
 * only in these two values.
 */
#pragma once

#include "protectionanaloginputform.h"

// One class per analog input: a screen rebuilds itself by its class name,
// so each input needs a name of its own.

class ProtectionAnalogInput1Form : public ProtectionAnalogInputForm
{
    Q_OBJECT
public:
    // The number handed to the base; input 1 is the first of the four that
    // ProtectionAnalogInputsMenu lists.
    static constexpr int input = 1;
    explicit ProtectionAnalogInput1Form(QWidget *parent = nullptr)
        : ProtectionAnalogInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionAnalogInput2Form : public ProtectionAnalogInputForm
{
    Q_OBJECT
public:
    static constexpr int input = 2;
    explicit ProtectionAnalogInput2Form(QWidget *parent = nullptr)
        : ProtectionAnalogInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionAnalogInput3Form : public ProtectionAnalogInputForm
{
    Q_OBJECT
public:
    static constexpr int input = 3;
    explicit ProtectionAnalogInput3Form(QWidget *parent = nullptr)
        : ProtectionAnalogInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionAnalogInput4Form : public ProtectionAnalogInputForm
{
    Q_OBJECT
public:
    // Input 4 is the last; analogInputs in the menu is also 4.
    static constexpr int input = 4;
    explicit ProtectionAnalogInput4Form(QWidget *parent = nullptr)
        : ProtectionAnalogInputForm(input, staticMetaObject.className(), parent)
    { }
};

/*
 * Gives each digital input the controller core has (1-4, 7-10 and 13-24) a subclass of
 * ProtectionDigitalInputForm that passes its number and its own meta-object class name to the base
 * constructor. The classes match the inputs ProtectionDigitalInputsMenu lists; numbers 5, 6, 11
 * and 12 have none, as inputParams has no parameters for them.
 */
#pragma once

#include "protectiondigitalinputform.h"

// One class per digital input: a screen rebuilds itself by its class name,
// so each input needs a name of its own. Inputs 13-24 sit on the extension
// board.

class ProtectionDigitalInput1Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // Table entry for input 1: type 800, mode 328, set-points 330-334, name pair 2125 and 2126.
    static constexpr int input = 1;
    explicit ProtectionDigitalInput1Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput2Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // Input 2: type 801, mode 343, set-points 345-349.
    static constexpr int input = 2;
    explicit ProtectionDigitalInput2Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput3Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // Input 3: type 802, mode 358, set-points 360-364.
    static constexpr int input = 3;
    explicit ProtectionDigitalInput3Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput4Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // Input 4: type 803, mode 373, set-points 375-379; the next number with parameters is 7.
    static constexpr int input = 4;
    explicit ProtectionDigitalInput4Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput7Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // Input 7: type 1223, mode 1239, set-points 1241-1245, state 811.
    static constexpr int input = 7;
    explicit ProtectionDigitalInput7Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput8Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // Input 8: type 1224, mode 1256, set-points 1258-1262.
    static constexpr int input = 8;
    explicit ProtectionDigitalInput8Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput9Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // Input 9: type 1225, mode 1273, set-points 1275-1279.
    static constexpr int input = 9;
    explicit ProtectionDigitalInput9Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput10Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // Input 10: type 1226, mode 1290, set-points 1292-1296; the last input taken from the fixed
    // table.
    static constexpr int input = 10;
    explicit ProtectionDigitalInput10Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput13Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // First extension input: k is 0, so its block starts at 1786, its mode is 1790 and its state
    // 1774; it has no name row.
    static constexpr int input = 13;
    explicit ProtectionDigitalInput13Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput14Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // k is 1: block 1808, mode 1812, state 1775.
    static constexpr int input = 14;
    explicit ProtectionDigitalInput14Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput15Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // k is 2: block 1830, mode 1834, state 1776.
    static constexpr int input = 15;
    explicit ProtectionDigitalInput15Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput16Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // k is 3: block 1852, mode 1856, state 1777.
    static constexpr int input = 16;
    explicit ProtectionDigitalInput16Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput17Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // k is 4: block 1874, mode 1878, state 1778.
    static constexpr int input = 17;
    explicit ProtectionDigitalInput17Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput18Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // k is 5: block 1896, mode 1900, state 1779.
    static constexpr int input = 18;
    explicit ProtectionDigitalInput18Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput19Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // k is 6: block 1918, mode 1922, state 1780.
    static constexpr int input = 19;
    explicit ProtectionDigitalInput19Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput20Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // k is 7: block 1940, mode 1944, state 1781.
    static constexpr int input = 20;
    explicit ProtectionDigitalInput20Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput21Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // k is 8: block 1962, mode 1966, state 1782.
    static constexpr int input = 21;
    explicit ProtectionDigitalInput21Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput22Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // k is 9: block 1984, mode 1988, state 1783.
    static constexpr int input = 22;
    explicit ProtectionDigitalInput22Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput23Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // k is 10: block 2006, mode 2010, state 1784.
    static constexpr int input = 23;
    explicit ProtectionDigitalInput23Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

class ProtectionDigitalInput24Form : public ProtectionDigitalInputForm
{
    Q_OBJECT
public:
    // k is 11, the last within lastExtensionInput: block 2028, mode 2032, state 1785, restart
    // 2049.
    static constexpr int input = 24;
    explicit ProtectionDigitalInput24Form(QWidget *parent = nullptr)
        : ProtectionDigitalInputForm(input, staticMetaObject.className(), parent)
    { }
};

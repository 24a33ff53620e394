#pragma once

#include <atomic>
#include <cstring>
#include <limits>
#include <QString>
#include <QtGlobal>

// The 32-bit value word of a parameter. The controller decides per parameter
// whether it holds an IEEE-754 float or an unsigned integer; the word itself
// is carried unchanged everywhere.
struct unTypeData
{
    static constexpr quint32 noValue = 0xFFFFFFFFu;

    quint32 word = noValue;

    static unTypeData fromWord(quint32 word) { return unTypeData { word }; }
    static unTypeData fromFloat(float value)
    {
        unTypeData data;
        std::memcpy(&data.word, &value, sizeof value);
        return data;
    }

    quint32 toU32() const { return word; }
    float toFloat() const
    {
        float value;
        std::memcpy(&value, &word, sizeof value);
        return value;
    }
    bool isNoValue() const { return word == noValue; }

    // The float value as an integer, truncated toward zero: how a parameter
    // read "as integer", "as unsigned" or by its low bits is meant. No value
    // (NaN) reads as 0 and out-of-range values saturate instead of being
    // undefined behaviour.
    qint64 toInteger() const
    {
        const float value = toFloat();
        if (value != value)
            return 0;
        if (value >= 9.2233720e18f)
            return std::numeric_limits<qint64>::max();
        if (value <= -9.2233720e18f)
            return std::numeric_limits<qint64>::min();
        return static_cast<qint64>(value);
    }
};

// One field of a definition that the GUI thread writes while the socket and
// SCADA threads read it. Each access is a single relaxed atomic word, so a
// reader sees either the old or the new value and never a torn one; the
// wrapper keeps the field syntax of a plain struct member.
template<typename T> class SharedWord
{
    static_assert(std::atomic<T>::is_always_lock_free, "shared fields must be lock-free words");

public:
    SharedWord(T value = T()) noexcept
        : m_value(value)
    { }
    SharedWord(const SharedWord &) = delete;
    SharedWord &operator=(const SharedWord &) = delete;

    operator T() const noexcept { return m_value.load(std::memory_order_relaxed); }
    SharedWord &operator=(T value) noexcept
    {
        m_value.store(value, std::memory_order_relaxed);
        return *this;
    }

private:
    std::atomic<T> m_value;
};

// Definition and current state of one controller parameter. The static part
// comes from the shipped database; the dynamic part (value word, validity,
// limits and physical quantity) from the controller. Definitions never move
// once created, so widgets may keep the pointer for their lifetime.
struct ParameterDef
{
    static constexpr float defaultMax = 999999.0f;

    quint16 id = 0;
    quint8 access = 0;
    quint8 operation = 0;
    SharedWord<quint8> physic { 0 };
    SharedWord<float> min { 0.0f };
    SharedWord<float> max { defaultMax };
    SharedWord<bool> validity { false };
    quint8 unitOut = 0;
    SharedWord<quint32> data { unTypeData::noValue };
    QString mask;
    qint32 discret = 1;

    unTypeData value() const { return unTypeData::fromWord(data); }
};

#pragma once

#include <algorithm>
#include <cstddef>

// A row of a text table: a code and its untranslated source text. Tables are
// constant arrays sorted by code and searched by binary search.
struct CodeText
{
    int code;
    const char *text;
};

template<std::size_t N> constexpr bool sortedByCode(const CodeText (&table)[N])
{
    for (std::size_t i = 1; i < N; ++i)
        if (table[i - 1].code >= table[i].code)
            return false;
    return true;
}

// The row of `code`, or null.
template<std::size_t N> const CodeText *findCode(const CodeText (&table)[N], int code)
{
    const CodeText *end = table + N;
    const CodeText *it
        = std::lower_bound(table, end, code, [](const CodeText &row, int key) { return row.code < key; });
    return it != end && it->code == code ? it : nullptr;
}

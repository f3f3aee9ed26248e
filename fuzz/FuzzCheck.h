#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdio>
#include <cstdlib>

// A broken rule is a finding like a crash: say which rule, then abort so that libFuzzer keeps the input.
inline void Require(bool holds, const char* rule)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken rule: %s\n", rule);
    std::abort();
}

inline QByteArrayView InputBytes(const unsigned char* data, size_t size)
{
    return QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The input as 16-bit units, so that every UTF-16 value, lone surrogates included, can be reached.
inline QString InputUnits(const unsigned char* data, size_t size)
{
    QString text;
    text.reserve(static_cast<qsizetype>(size / 2));
    for (size_t i = 0; i + 1 < size; i += 2)
        text.append(QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8))));
    return text;
}

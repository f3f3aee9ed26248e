/*
 * Turns a request target into a SimRequest: ParseRequestTarget cuts out the query, splits it at
 * "&" and "=", and passes each key and value through DecodeQueryValue. That function undoes plus
 * and percent escapes into bytes, then tries the UTF-8 reader and falls back to the Windows-1252
 * table, so every byte string yields some text.
 */
#include "sim/SimRequest.h"

#include "link/CommandWords.h"

#include <QList>

namespace sim {

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// UTF-8, but also accepting the three-byte form of a lone surrogate half, which the client produces for characters
// beyond U+FFFF. False when the bytes are not that.
bool DecodeUtf8(QByteArrayView bytes, QString* out)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        char32_t code = 0;
        if (b < 0x80) {
            code = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            code = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            code = b & 0x07;
        } else {
            return false;
        }
        // With `extra` continuation bytes the last one sits at i + extra, which must lie inside
        // the bytes.
        if (i + extra >= bytes.size() && extra > 0)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong three- and four-byte forms are refused, and the 0xC2 lower bound rules out
        // overlong two-byte ones; surrogate code points pass, as the comment above allows.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        // A four-byte character becomes a surrogate pair; a three-byte surrogate half becomes one
        // unpaired QChar.
        if (code >= 0x10000) {
            text.append(QChar::highSurrogate(code));
            text.append(QChar::lowSurrogate(code));
        } else {
            text.append(QChar(static_cast<char16_t>(code)));
        }
        i += extra + 1;
    }
    *out = text;
    return true;
}

// Windows-1252 for the bytes 0x80 to 0x9F; the five it leaves unassigned stay as they are.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString DecodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        // Bytes below 0x80 and from 0xA0 up map to the same code point; only 0x80 to 0x9F go
        // through the table.
        text[i] = QChar((b >= 0x80 && b <= 0x9F) ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

} // namespace

QString DecodeQueryValue(QByteArrayView raw)
{
    QByteArray bytes;
    bytes.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '+') {
            bytes.append(' ');
        } else if (c == '%' && i + 2 < raw.size() && HexValue(raw[i + 1]) >= 0 && HexValue(raw[i + 2]) >= 0) {
            bytes.append(static_cast<char>(HexValue(raw[i + 1]) * 16 + HexValue(raw[i + 2])));
            i += 2;
        } else {
            bytes.append(c);
        }
    }
    QString text;
    if (DecodeUtf8(bytes, &text))
        return text;
    // A value such as a lone "%E9" is not valid UTF-8, so it is read byte by byte as Windows text.
    return DecodeWindows1252(bytes);
}

SimRequest ParseRequestTarget(QByteArrayView target)
{
    SimRequest request;
    const qsizetype mark = target.indexOf('?');
    QByteArrayView query = target;
    // A target without "?" is taken as a bare query unless it starts with "/", so "command=status"
    // parses but "/index" gives no values.
    if (mark >= 0)
        query = target.sliced(mark + 1);
    else if (target.startsWith('/'))
        query = {};
    const qsizetype hash = query.indexOf('#');
    if (hash >= 0)
        query = query.first(hash);

    bool seenCommand = false, seenDown = false, seenMachine = false, seenMask = false, seenFile = false,
         seenVersion = false;
    qsizetype start = 0;
    // The "<=" also visits the piece after a trailing "&"; it is empty and skipped, and start then
    // passes the end.
    while (start <= query.size()) {
        qsizetype end = query.indexOf('&', start);
        if (end < 0)
            end = query.size();
        const QByteArrayView pair = query.sliced(start, end - start);
        start = end + 1;
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        // The key is decoded before lowering, so an escaped key matches the same as a plain one.
        const QString key = DecodeQueryValue(equals < 0 ? pair : pair.first(equals)).toLower();
        // A key without "=" gets an empty value, so "command" alone sets hasCommand with an empty
        // command.
        const QByteArrayView rawValue = equals < 0 ? QByteArrayView() : pair.sliced(equals + 1);
        const auto take = [&](bool& seen, QString& into) {
            if (seen)
                return;
            seen = true;
            into = DecodeQueryValue(rawValue);
        };
        if (key == QueryKey::Command) {
            take(seenCommand, request.command);
            // hasCommand is set by every command key, a repeated one too, while only the first
            // value is kept.
            request.hasCommand = true;
        } else if (key == QueryKey::DownFolder) {
            take(seenDown, request.downFolder);
        } else if (key == QueryKey::Machine) {
            take(seenMachine, request.machine);
        } else if (key == QueryKey::Mask) {
            take(seenMask, request.mask);
        } else if (key == QueryKey::FileName) {
            take(seenFile, request.fileName);
        } else if (key == QueryKey::Version) {
            take(seenVersion, request.version);
        }
    }
    return request;
}

} // namespace sim

// The file name as it goes into every request: any 16-bit units, lone surrogates included.
#include "FuzzCheck.h"

#include "link/QueryText.h"

namespace {

bool IsAllowedInQuery(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           QStringView(u"!$'()*-.@_+%").contains(QChar(c));
}

int HexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Undoes the encoding: "+" is a blank, %XX are bytes, and the bytes are UTF-8 in which every 16-bit unit, a lone
// surrogate too, has its own one-, two- or three-byte form.
QString Decode(const QString& encoded)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char16_t c = encoded.at(i).unicode();
        if (c == u'%') {
            Require(i + 2 < encoded.size(), "a percent sign is followed by two digits");
            const int hi = HexValue(encoded.at(i + 1).unicode());
            const int lo = HexValue(encoded.at(i + 2).unicode());
            Require(hi >= 0 && lo >= 0, "percent digits are upper-case hexadecimal");
            bytes.append(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else {
            bytes.append(c == u'+' ? ' ' : static_cast<char>(c));
        }
    }
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes.at(i));
        const int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : 3;
        Require(i + length <= bytes.size(), "a UTF-8 sequence is complete");
        unsigned value = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
        for (int k = 1; k < length; ++k)
            value = (value << 6) | (static_cast<unsigned char>(bytes.at(i + k)) & 0x3F);
        text.append(QChar(static_cast<char16_t>(value)));
        i += length;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const QString text = InputUnits(data, size);
    const QString encoded = UrlEncode(text);
    for (const QChar c : encoded)
        Require(IsAllowedInQuery(c.unicode()), "the encoded text holds only characters that need no encoding");
    Require(encoded.isEmpty() == text.isEmpty(), "only the empty text encodes to nothing");
    Require(Decode(encoded) == text, "decoding gives back the text");
    return 0;
}

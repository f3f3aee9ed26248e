#include "link/ReplyText.h"

#include "base/LargePages.h"
#include "link/FarolinError.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

// 0x80 to 0x9F of Windows-1252; the five bytes the code page leaves unassigned pass through as C1 controls,
// as Windows itself converts them.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// An uninitialised text of the given length; a large one is about to be written from start to end.
QString UntouchedText(qsizetype length)
{
    QString text(length, Qt::Uninitialized);
    AdviseLargePages(text.data(), length * qsizetype(sizeof(QChar)));
    return text;
}

QString DecodeUtf16(QByteArrayView bytes, bool bigEndian)
{
    // A stray odd byte at the end cannot form a character and is dropped.
    const qsizetype count = bytes.size() / 2;
    QString text = UntouchedText(count);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < count; ++i) {
        const unsigned hi = bigEndian ? in[2 * i] : in[2 * i + 1];
        const unsigned lo = bigEndian ? in[2 * i + 1] : in[2 * i];
        out[i] = static_cast<char16_t>((hi << 8) | lo);
    }
    return text;
}

} // namespace

QString DecodeAnsi(QByteArrayView bytes)
{
    QString text = UntouchedText(bytes.size());
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = in[i];
        out[i] = (b >= 0x80 && b <= 0x9F) ? kCp1252High[b - 0x80] : char16_t(b);
    }
    return text;
}

QString DecodeReplyBody(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QByteArrayView encoded = bytes.sliced(3);
        QString text = UntouchedText(decoder.requiredSpace(encoded.size()));
        text.truncate(decoder.appendToBuffer(text.data(), encoded) - text.constData());
        if (decoder.hasError())
            throw FarolinError(QCoreApplication::translate("ReplyText",
                                                           "No mapping for the Unicode character exists in "
                                                           "the target multi-byte code page"),
                               FarolinError::Kind::Undecodable);
        return text;
    }
    if (bytes.startsWith("\xFF\xFE"))
        return DecodeUtf16(bytes.sliced(2), false);
    if (bytes.startsWith("\xFE\xFF"))
        return DecodeUtf16(bytes.sliced(2), true);
    return DecodeAnsi(bytes);
}

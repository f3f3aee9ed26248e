/*
 * Chooses byte encodings for reply text; both functions treat U+0080 to U+009F as not fitting one
 * byte, since these are control codes in Latin-1 but stand for other characters in the client's
 * Windows code page.
 */
#include "sim/SimReply.h"

namespace sim {

QByteArray EncodeReplyText(const QString& text, bool* isUtf8)
{
    bool singleByte = true;
    for (const QChar c : text) {
        if (c.unicode() > 0xFF || (c.unicode() >= 0x80 && c.unicode() <= 0x9F))
            singleByte = false;
    }
    if (isUtf8)
        *isUtf8 = !singleByte;
    if (singleByte)
        return text.toLatin1();
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray EncodeSingleByte(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        bytes[i] = (c <= 0xFF && !(c >= 0x80 && c <= 0x9F)) ? static_cast<char>(c) : '?';
    }
    return bytes;
}

} // namespace sim

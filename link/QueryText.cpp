#include "link/QueryText.h"

#include "link/CommandWords.h"

namespace {

bool IsUnreserved(char16_t c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
        return true;
    switch (c) {
    case u'!':
    case u'$':
    case u'\'':
    case u'(':
    case u')':
    case u'*':
    case u'-':
    case u'.':
    case u'@':
    case u'_':
        return true;
    default:
        return false;
    }
}

void AppendPercent(QString& out, unsigned byte)
{
    static const char kHex[] = "0123456789ABCDEF";
    out.append(u'%');
    out.append(QLatin1Char(kHex[(byte >> 4) & 0xF]));
    out.append(QLatin1Char(kHex[byte & 0xF]));
}

} // namespace

QString UrlEncode(const QString& text)
{
    QString out;
    out.reserve(text.size() * 3);
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (IsUnreserved(c)) {
            out.append(ch);
        } else if (c == u' ') {
            out.append(u'+');
        } else if (c < 0x80) {
            AppendPercent(out, c);
        } else if (c < 0x800) {
            AppendPercent(out, 0xC0 | (c >> 6));
            AppendPercent(out, 0x80 | (c & 0x3F));
        } else {
            // Surrogate halves are encoded on their own, each as three bytes, as the server has always seen them.
            AppendPercent(out, 0xE0 | (c >> 12));
            AppendPercent(out, 0x80 | ((c >> 6) & 0x3F));
            AppendPercent(out, 0x80 | (c & 0x3F));
        }
    }
    return out;
}

QString BuildQuery(std::initializer_list<QueryItem> items)
{
    QString query;
    for (const QueryItem& item : items) {
        if (!query.isEmpty())
            query += u'&';
        query += item.key + u'=' + UrlEncode(item.value);
    }
    return query;
}

QString BuildQuerySuffix(const QString& command, const QString& machine, const QString& mask, const QString& fileName)
{
    return command + u'&' +
           BuildQuery({{QueryKey::Version, kProtocolVersion},
                       {QueryKey::Machine, machine},
                       {QueryKey::Mask, mask},
                       {QueryKey::FileName, fileName}});
}

bool AddressNamesServerWord(const QString& address)
{
    // Only A to Z fold, as the server word is plain ASCII and other letters must not match by accident.
    QString folded = address;
    for (QChar& c : folded) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return folded.contains(QStringLiteral("brevant"));
}

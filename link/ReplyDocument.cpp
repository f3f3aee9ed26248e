#include "link/ReplyDocument.h"

#include "base/LargePages.h"
#include "link/ReplyText.h"

#include <algorithm>

void LoadReplyDocument(IniDocument& document, QByteArrayView body)
{
    QString text = DecodeReplyBody(body);
    document.loadText(std::move(text));
}

QString ReadServerStatus(const IniDocument& document, int& serverMode)
{
    serverMode = ReadReplyInteger(document, QStringLiteral("Mode"), 0);
    return ReadReplyString(document, QStringLiteral("Status"), QStringLiteral("---"));
}

// The entries "<prefix>0" to "<prefix><count - 1>" of the reply, each the first entry of its key as a lookup by
// that key finds it, gathered in one walk over the reply; an index no entry names stays null. A listing reply
// lists its keys in order, so looking each one up by a formatted name would only repeat the walk per row.
// The list ends at the last entry the reply holds: a count is the server's word, and a short reply that claims
// two million rows would otherwise have the client build two million empty ones.
QVector<const IniDocument::Line*> ReadNumberedEntries(const IniDocument& reply, QStringView prefix, int count)
{
    QVector<const IniDocument::Line*> entries;
    const IniDocument::Section* section = reply.findSection(kReplySection);
    if (!section || count <= 0)
        return entries;
    // No more entries than the section has lines, so the room asked for is bounded by the reply's own size.
    const qsizetype room = std::min<qsizetype>(count, reply.linesEnd(*section) - reply.linesBegin(*section));
    entries.reserve(room);
    AdviseLargePages(entries.data(), entries.capacity() * qsizetype(sizeof(const IniDocument::Line*)));
    // The largest index has as many digits as the count at most.
    const qsizetype longest = prefix.size() + QString::number(count).size();
    int found = 0;
    for (const IniDocument::Line* line = reply.linesBegin(*section); line != reply.linesEnd(*section); ++line) {
        if (line->nameLength <= prefix.size() || line->nameLength > longest)
            continue;
        const QStringView name = reply.name(*line);
        const QStringView digits = name.sliced(prefix.size());
        // A key made from a number has no leading zero; "Folder01" is not "Folder1".
        if (digits.size() > 1 && digits.front() == u'0')
            continue;
        int index = 0;
        bool number = true;
        for (const QChar c : digits) {
            number = number && c >= u'0' && c <= u'9';
            index = number ? index * 10 + (c.unicode() - u'0') : 0;
        }
        if (!number || index >= count || !SameKey(name.first(prefix.size()), prefix))
            continue;
        if (index >= entries.size())
            entries.resize(index + 1, nullptr);
        else if (entries.at(index))
            continue;
        entries[index] = line;
        if (++found == count)
            break;
    }
    return entries;
}

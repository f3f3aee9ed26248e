// A reply body as the server sends it, loaded and then read key by key the way the status, folder, file and machine
// handling read it.
#include "FuzzCheck.h"

#include "link/FarolinError.h"
#include "link/ReplyDocument.h"
#include "session/Listings.h"
#include "state/WorkingState.h"

#include <algorithm>
#include <cstdint>

namespace {

const QString kBefore = QStringLiteral("Before");

bool IsTrimmed(const QString& text)
{
    return text.isEmpty() || (text.front().unicode() >= 33 && text.back().unicode() >= 33);
}

bool HasLineEnd(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(u'\0'));
}

// The program reads up to kMaxListRows keys; keys past the number of lines in the document cannot exist and all
// read the same default, so the loops stop a little past the document's size.
int ListBound(const IniDocument& document, int count)
{
    qsizetype lines = 0;
    for (const IniDocument::Section& section : document.sections())
        lines += section.lines.size();
    return static_cast<int>(std::min<qsizetype>({count, kMaxListRows, lines + 2}));
}

// An independent reading of plain decimal values: optional sign, ASCII digits, within 32 bits.
void CheckDecimal(const QString& text)
{
    if (text.isEmpty() || text.size() > 30)
        return;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const bool sign = i == 0 && (c == u'+' || c == u'-');
        if (!sign && (c < u'0' || c > u'9'))
            return;
    }
    bool ok = false;
    const qlonglong expected = text.toLongLong(&ok, 10);
    const bool fits = ok && expected >= INT32_MIN && expected <= INT32_MAX;
    int value = 0;
    const bool read = ParseIniInteger(text, value);
    Require(read == fits, "a decimal value reads exactly when it fits 32 bits");
    Require(!read || value == expected, "a decimal value reads as its number");
}

void CheckDocument(const IniDocument& document)
{
    for (qsizetype s = 0; s < document.sections().size(); ++s) {
        const IniDocument::Section& section = document.sections().at(s);
        Require(IsTrimmed(section.name) && !HasLineEnd(section.name), "section names are trimmed single lines");
        bool shadowed = false;
        for (qsizetype earlier = 0; earlier < s; ++earlier)
            shadowed |= document.sections().at(earlier).name.compare(section.name, Qt::CaseInsensitive) == 0;
        for (const IniDocument::Line& line : section.lines) {
            Require(!line.value.isEmpty() || line.isEntry, "a bare text line is never empty");
            Require(IsTrimmed(line.name) && IsTrimmed(line.value), "names and values are trimmed");
            Require(!HasLineEnd(line.name) && !HasLineEnd(line.value), "names and values are single lines");
            if (!line.isEntry)
                continue;
            Require(!line.name.contains(u'='), "a key name holds no equals sign");
            if (!shadowed)
                Require(document.hasKey(section.name, line.name), "every key of a section can be read by its name");
            CheckDecimal(line.value);
        }
    }
}

void ReadLikeTheProgram(WorkingState& state)
{
    const IniDocument& reply = state.ReplyDocument;
    const QString status = ReadServerStatus(reply, state.ServerMode);
    Require(!HasLineEnd(status), "the status is one line");

    // Folder listing.
    state.SetCurrentPath(ReadReplyString(reply, QStringLiteral("Path"), QString()));
    Require(state.GetCurrentPath().isEmpty() || state.GetCurrentPath().endsWith(u'\\'),
            "a current path ends with a backslash");
    const int folders = ReadReplyInteger(reply, QStringLiteral("FolderCount"), 0);
    for (int i = 0; i < ListBound(reply, folders); ++i)
        ReadReplyString(reply, QStringLiteral("Folder%1").arg(i), QString());

    // File listing.
    state.SetFileMask(ReadReplyString(reply, QStringLiteral("Mask"), QStringLiteral("*")));
    Require(!state.GetFileMask().isEmpty(), "a stored mask is never empty");
    state.ServerMode = ReadReplyInteger(reply, QStringLiteral("Mode"), 0);
    const int files = ReadReplyInteger(reply, QStringLiteral("FileCount"), 0);
    QStringList names;
    QStringList details;
    for (int i = 0; i < ListBound(reply, files); ++i) {
        const QString value = ReadReplyString(reply, QStringLiteral("File%1").arg(i), QString());
        const qsizetype split = value.indexOf(u';');
        names.append(split < 0 ? value : value.left(split));
        details.append(split < 0 ? value : value.mid(split + 1));
    }

    // Machine list.
    state.DefaultExt = ReadReplyString(reply, QStringLiteral("DefaultExt"), QStringLiteral("*"));
    const int machines = ReadReplyInteger(reply, QStringLiteral("MachineCount"), 0);
    const QString current = ReadReplyString(reply, QStringLiteral("CurrentMachine"), QString());
    for (int i = 0; i < ListBound(reply, machines); ++i)
        SameTextAscii(ReadReplyString(reply, QStringLiteral("Machine%1").arg(i), QString()), current);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const QByteArrayView body = InputBytes(data, size);
    WorkingState state;
    state.ReplyDocument.loadText(QStringLiteral("[Brevant]\r\nStatus=") + kBefore);
    try {
        LoadReplyDocument(state.ReplyDocument, body);
    } catch (const FarolinError& error) {
        Require(body.startsWith("\xEF\xBB\xBF"), "only a body with the UTF-8 mark fails to decode");
        Require(error.message().contains(QStringLiteral("No mapping")), "a decoding failure says No mapping");
        int mode = -1;
        Require(ReadServerStatus(state.ReplyDocument, mode) == kBefore && mode == 0,
                "a body that cannot be decoded leaves the previous reply");
        return 0;
    }
    CheckDocument(state.ReplyDocument);
    ReadLikeTheProgram(state);
    return 0;
}

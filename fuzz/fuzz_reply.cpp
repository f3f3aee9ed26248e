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

// A status the document holds before the body loads, so a failed load can be seen to leave it in
// place.
const QString kBefore = QStringLiteral("Before");

bool IsTrimmed(QStringView text)
{
    // Code 33 is the first printable character after the blank, so a trimmed text has no blank or
    // control character at either end.
    return text.isEmpty() || (text.front().unicode() >= 33 && text.back().unicode() >= 33);
}

bool HasLineEnd(QStringView text)
{
    // A NUL counts as a line end here as well.
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(u'\0'));
}

// The program reads up to kMaxListRows keys; keys past the number of lines in the document cannot exist and all
// read the same default, so the loops stop a little past the document's size.
int ListBound(const IniDocument& document, int count)
{
    qsizetype lines = 0;
    for (const IniDocument::Section& section : document.sections())
        lines += section.lineCount;
    // With 5 lines and FolderCount 1000 the bound is at most 7; a negative count stays negative,
    // which is why callers clamp it with std::max.
    return static_cast<int>(std::min<qsizetype>({count, kMaxListRows, lines + 2}));
}

// An independent reading of plain decimal values: optional sign, ASCII digits, within 32 bits.
void CheckDecimal(QStringView text)
{
    // Texts over 30 characters are skipped; shorter ones may still overflow 64 bits, where
    // toLongLong fails and ParseIniInteger must then refuse too.
    if (text.isEmpty() || text.size() > 30)
        return;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A sign is allowed only first; a lone sign passes this scan and is judged by toLongLong
        // alone.
        const bool sign = i == 0 && (c == u'+' || c == u'-');
        if (!sign && (c < u'0' || c > u'9'))
            return;
    }
    bool ok = false;
    const qlonglong expected = text.toString().toLongLong(&ok, 10);
    // For example "2147483648" reads in 64 bits but exceeds INT32_MAX, so ParseIniInteger must
    // refuse it.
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
        const QStringView sectionName = document.name(section);
        Require(IsTrimmed(sectionName) && !HasLineEnd(sectionName), "section names are trimmed single lines");
        // A section named like an earlier one, ignoring case, is shadowed: lookups by name reach
        // the earlier one, so its keys are not checked by name.
        bool shadowed = false;
        for (qsizetype earlier = 0; earlier < s; ++earlier)
            shadowed |= document.name(document.sections().at(earlier)).compare(sectionName, Qt::CaseInsensitive) == 0;
        for (const IniDocument::Line* line = document.linesBegin(section); line != document.linesEnd(section); ++line) {
            const QStringView name = document.name(*line);
            const QStringView value = document.value(*line);
            // Only an entry may have an empty value; any other line always carries text.
            Require(!value.isEmpty() || line->isEntry(), "a bare text line is never empty");
            Require(IsTrimmed(name) && IsTrimmed(value), "names and values are trimmed");
            Require(!HasLineEnd(name) && !HasLineEnd(value), "names and values are single lines");
            if (!line->isEntry())
                continue;
            Require(!name.contains(u'='), "a key name holds no equals sign");
            if (!shadowed) {
                Require(document.hasKey(sectionName, name), "every key of a section can be read by its name");
                // With a key repeated, only its first entry must read back; a later one passes
                // because findEntry returns a different line.
                Require(document.readString(sectionName, name, QString()) == value ||
                            document.findEntry(section, name) != line,
                        "a key reads as the value of its first entry");
            }
            // Every entry's value, in any section, is also checked as a decimal.
            CheckDecimal(value);
        }
    }
}

// The listings read their numbered keys in one walk; each must be what a lookup of that one key reads.
void CheckNumberedKeys(const IniDocument& reply, const QString& prefix, int count)
{
    const int bound = ListBound(reply, count);
    const QVector<const IniDocument::Line*> entries = ReadNumberedEntries(reply, prefix, bound);
    // The walk must give at most one slot per index below the bound and must not end on an empty
    // slot.
    Require(entries.size() <= std::max(bound, 0), "no entry slot past the count");
    Require(entries.isEmpty() || entries.constLast() != nullptr, "the slots end at the last entry the reply holds");
    for (int i = 0; i < std::max(bound, 0); ++i) {
        // Slots past the returned vector count as absent, so every index up to the bound is
        // compared with a direct lookup.
        const IniDocument::Line* entry = i < entries.size() ? entries.at(i) : nullptr;
        const QString key = prefix + QString::number(i);
        Require((entry != nullptr) == reply.hasKey(kReplySection, key),
                "a numbered key is found exactly when a lookup finds it");
        if (entry)
            Require(reply.value(*entry) == ReadReplyString(reply, key, QString()),
                    "a numbered key reads as a lookup of it");
    }
}

void ReadLikeTheProgram(WorkingState& state)
{
    const IniDocument& reply = state.ReplyDocument;
    // ReadServerStatus also writes the mode it reads, which the decode-failure check relies on.
    const QString status = ReadServerStatus(reply, state.ServerMode);
    Require(!HasLineEnd(status), "the status is one line");

    // Folder listing.
    state.SetCurrentPath(ReadReplyString(reply, QStringLiteral("Path"), QString()));
    // Whatever the reply held, the stored path must be empty or end in a backslash.
    Require(state.GetCurrentPath().isEmpty() || state.GetCurrentPath().endsWith(u'\\'),
            "a current path ends with a backslash");
    CheckNumberedKeys(reply, QStringLiteral("Folder"), ReadReplyInteger(reply, QStringLiteral("FolderCount"), 0));

    // File listing.
    state.SetFileMask(ReadReplyString(reply, QStringLiteral("Mask"), QStringLiteral("*")));
    // An absent Mask falls back to "*", and even an empty value must not leave the mask empty.
    Require(!state.GetFileMask().isEmpty(), "a stored mask is never empty");
    state.ServerMode = ReadReplyInteger(reply, QStringLiteral("Mode"), 0);
    CheckNumberedKeys(reply, QStringLiteral("File"), ReadReplyInteger(reply, QStringLiteral("FileCount"), 0));

    // Machine list.
    state.DefaultExt = ReadReplyString(reply, QStringLiteral("DefaultExt"), QStringLiteral("*"));
    CheckNumberedKeys(reply, QStringLiteral("Machine"), ReadReplyInteger(reply, QStringLiteral("MachineCount"), 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const QByteArrayView body = InputBytes(data, size);
    WorkingState state;
    // Seeds a prior reply so a failed load can be checked to leave it untouched.
    state.ReplyDocument.loadText(QStringLiteral("[Brevant]\r\nStatus=") + kBefore);
    try {
        LoadReplyDocument(state.ReplyDocument, body);
    } catch (const FarolinError& error) {
        // Only a body beginning with the UTF-8 byte-order mark may fail to decode; any other must
        // load.
        Require(body.startsWith("\xEF\xBB\xBF"), "only a body with the UTF-8 mark fails to decode");
        Require(error.message().contains(QStringLiteral("No mapping")), "a decoding failure says No mapping");
        // Starts at -1 so the check sees reading the old status set it to 0.
        int mode = -1;
        Require(ReadServerStatus(state.ReplyDocument, mode) == kBefore && mode == 0,
                "a body that cannot be decoded leaves the previous reply");
        return 0;
    }
    // Structure is checked first, then the same document is read key by key as the program does.
    CheckDocument(state.ReplyDocument);
    ReadLikeTheProgram(state);
    return 0;
}

/*
 * Reads folder, file and machine lists out of reply documents into ListRows and the machine list.
 * Each read caps the reply's count at kMaxListRows, fetches that many numbered entries, and
 * appends what is there. CutShort then compares the promise with the entries actually present. The
 * machine selection is a position in m_machines that readMachines sets from the reply, pickMachine
 * sets from the operator, and revertMachinePick sets from m_serverMachine. m_serverMachine changes
 * only through takeSelectedAsServers.
 */
#include "session/Listing.h"

#include "link/ReplyDocument.h"
#include "session/Listings.h"

#include <algorithm>
#include <QCoreApplication>

namespace {

int CappedListCount(int count)
{
    return std::min(count, kMaxListRows);
}

QStringView EntryValue(const IniDocument& reply, const IniDocument::Line* entry)
{
    // A missing numbered entry becomes an empty view, so its row is still appended, as an empty
    // one.
    return entry ? reply.value(*entry) : QStringView();
}

// A reply without a length header that lost its end on the way shows it only here: its count promises more entries
// than it holds. A count past kMaxListRows is not believed, so it promises nothing.
// Each kind of entry has a sentence of its own for one and for more, so that every language can put its words around
// the numbers.
struct CutShortTexts {
    const char* one;
    const char* more;
};
constexpr CutShortTexts kFoldersCutShort{
    QT_TRANSLATE_NOOP("Listing", "the reply was cut short: it promises %1 folder and holds %2"),
    QT_TRANSLATE_NOOP("Listing", "the reply was cut short: it promises %1 folders and holds %2")};
constexpr CutShortTexts kFilesCutShort{
    QT_TRANSLATE_NOOP("Listing", "the reply was cut short: it promises %1 file and holds %2"),
    QT_TRANSLATE_NOOP("Listing", "the reply was cut short: it promises %1 files and holds %2")};
constexpr CutShortTexts kMachinesCutShort{
    QT_TRANSLATE_NOOP("Listing", "the reply was cut short: it promises %1 machine and holds %2"),
    QT_TRANSLATE_NOOP("Listing", "the reply was cut short: it promises %1 machines and holds %2")};

// Gives an empty failure unless the count is believable and more than the entries present: a count
// of 5 with 3 non-null slots gives "promises 5 folders and holds 3".
Failure CutShort(int count, const QVector<const IniDocument::Line*>& entries, const CutShortTexts& texts)
{
    if (count <= 0 || count > kMaxListRows)
        return {};
    const auto held =
        std::count_if(entries.cbegin(), entries.cend(), [](const IniDocument::Line* line) { return line != nullptr; });
    if (held >= count)
        return {};
    // Only a count of exactly 1 takes the singular sentence.
    const QString text = QCoreApplication::translate("Listing", count == 1 ? texts.one : texts.more);
    return {FailureKind::CutShort, 0, text.arg(count).arg(held)};
}

} // namespace

Failure Listing::appendFolders(const IniDocument& reply)
{
    const int count = ReadReplyInteger(reply, QStringLiteral("FolderCount"), 0);
    // A count of zero or below switches the rows' text to the placeholder and makes no cut-short
    // check.
    if (count <= 0) {
        m_rows.useText(kNoSubfolders);
        m_rows.appendFolder(kNoSubfolders);
        return {};
    }
    // The count is capped before the read, so a claim of two million asks for 1000000 entries and
    // CutShort then reports nothing.
    const QVector<const IniDocument::Line*> entries = ReadNumberedEntries(reply, u"Folder", CappedListCount(count));
    m_rows.useText(reply.text());
    m_rows.reserve(entries.size());
    for (const IniDocument::Line* entry : entries)
        m_rows.appendFolder(EntryValue(reply, entry));
    return CutShort(count, entries, kFoldersCutShort);
}

Failure Listing::appendFiles(const IniDocument& reply)
{
    const int count = ReadReplyInteger(reply, QStringLiteral("FileCount"), 0);
    const QVector<const IniDocument::Line*> entries = ReadNumberedEntries(reply, u"File", CappedListCount(count));
    m_rows.useText(reply.text());
    m_rows.reserve(entries.size());
    for (const IniDocument::Line* entry : entries)
        m_rows.appendFile(EntryValue(reply, entry));
    return CutShort(count, entries, kFilesCutShort);
}

QString Listing::selectedMachine() const
{
    return m_selectedMachine >= 0 && m_selectedMachine < m_machines.size() ? m_machines.at(m_selectedMachine)
                                                                           : QString();
}

std::optional<Failure> Listing::readMachines(const IniDocument& reply)
{
    const int count = ReadReplyInteger(reply, QStringLiteral("MachineCount"), 0);
    const QString current = ReadReplyString(reply, QStringLiteral("CurrentMachine"), QString());
    // Returning here keeps the old machine list and selection as they were.
    if (count <= 0)
        return std::nullopt;
    const QVector<const IniDocument::Line*> entries = ReadNumberedEntries(reply, u"Machine", CappedListCount(count));
    QStringList machines;
    machines.reserve(entries.size());
    for (const IniDocument::Line* entry : entries)
        machines.append(EntryValue(reply, entry).toString());
    int selected = -1;
    if (!current.isEmpty()) {
        for (int i = 0; i < machines.size(); ++i) {
            // The first machine that matches the current name is selected; with no match, or with
            // no current name, nothing is.
            if (SameTextAscii(machines.at(i), current)) {
                selected = i;
                break;
            }
        }
    }
    // List and selection are replaced even when the reply was cut short, and the failure still
    // comes back; m_serverMachine stays as it was until takeSelectedAsServers.
    m_machines = std::move(machines);
    m_selectedMachine = selected;
    return CutShort(count, entries, kMachinesCutShort);
}

void Listing::pickMachine(int index)
{
    // For example, with 3 machines a pick of 3 or of -2 selects none.
    m_selectedMachine = index >= 0 && index < m_machines.size() ? index : -1;
}

int Listing::revertMachinePick()
{
    // Only m_serverMachine is consulted here, so a stale position is taken as it stands.
    m_selectedMachine = m_serverMachine;
    return m_serverMachine;
}

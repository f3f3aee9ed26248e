/*
 * Simulates a workshop server whose state is shared by all callers: a jailed top folder, the
 * machines with their home folders, the current machine, folder and file filter, and one transfer
 * slot. handle() takes the lock, lets any running transfer catch up with the clock, then
 * dispatches on the lowercased command to a reply builder; every INI reply starts with the section
 * line, Status and Mode. A send or receive is only recorded with its start time and durations, and
 * advanceLocked later turns elapsed time into a finish, a line drop or, for a receive, the saved
 * program. The Locked methods and private helpers are reached only from public methods that
 * already hold the mutex.
 */
#include "sim/Workshop.h"

#include "link/CommandWords.h"
#include "sim/ReceivedProgram.h"
#include "sim/Wildcard.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

// Search filters longer than this are refused, not stored.
constexpr qsizetype kMaxMaskLength = 255;
// Echo keeps this many characters of a long name and then adds "...".
constexpr qsizetype kMaxEchoLength = 100;

// A value that goes on one reply line: no line breaks or other control characters.
QString OneLine(const QString& text)
{
    // Each character below 0x20, and DEL, becomes a space so a value cannot break the CRLF lines
    // of a reply or start a key line of its own: "a\r\nMode=9" becomes "a  Mode=9".
    QString out = text;
    for (QChar& c : out) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    }
    return out;
}

// A name from a request, quoted for a status text and cut short when it is long.
QString Echo(const QString& given)
{
    // A 120-character name gives its first 100 characters, then "...", all inside double quotes.
    QString text = OneLine(given);
    if (text.size() > kMaxEchoLength)
        text = text.left(kMaxEchoLength) + QStringLiteral("...");
    return u'"' + text + u'"';
}

// Gives text such as: Refused "x": why, with the name quoted and shortened by Echo.
QString Refused(const QString& given, const QString& why)
{
    return QStringLiteral("Refused %1: %2").arg(Echo(given), why);
}

// Same character set as OneLine, but used to reject a filter or hide a directory entry instead of
// rewriting it.
bool TextHasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

// "(size) m/d/yy; h:mm": the detail the client shows under a file name.
QString FileDetail(const QFileInfo& info)
{
    // Month, day and hour are unpadded, while the year (taken mod 100) and the minute are
    // zero-padded to two digits, so nine past five shows as 5:09.
    const QDateTime modified = info.lastModified();
    return QStringLiteral("(%1) %2/%3/%4; %5:%6")
        .arg(info.size())
        .arg(modified.date().month())
        .arg(modified.date().day())
        .arg(modified.date().year() % 100, 2, 10, QLatin1Char('0'))
        .arg(modified.time().hour())
        .arg(modified.time().minute(), 2, 10, QLatin1Char('0'));
}

// Every backslash is written twice because the client undoubles the second line of a view reply:
// a\b goes out as a\\b.
QString Doubled(const QString& path)
{
    QString out = path;
    return out.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
}

} // namespace

// A speed that is not above 0 (NaN included) becomes 1.0, a negative receive wait becomes 0, and
// the drop percent is clamped to -1..100.
Workshop::Workshop(Settings settings)
    : m_jail(settings.rootDir), m_machines(settings.machines), m_speed(settings.speed > 0 ? settings.speed : 1.0),
      m_wholeFiles(settings.wholeFiles), m_receiveWaitMs(std::max(0, settings.receiveWaitMs)),
      m_lineDropsAtPercent(std::clamp(settings.lineDropsAtPercent, -1, 100)), m_clock(std::move(settings.clock)),
      m_refusal(std::move(settings.refusal))
{
    // Started before the validity check so that now() has a running timer in every case.
    m_steady.start();
    // With an unusable top folder no home folders are resolved and no machine is made current.
    if (!m_jail.isValid()) {
        m_warnings << QStringLiteral("the workshop folder %1 is not a folder").arg(settings.rootDir);
        return;
    }
    // One home entry is appended per machine, in order, so an index into m_homes matches the same
    // index into m_machines, which homeOf relies on.
    for (const Machine& machine : std::as_const(m_machines)) {
        QStringList home;
        if (!machine.home.isEmpty()) {
            const PathJail::Result found = m_jail.resolve(machine.home);
            if (!found.ok)
                m_warnings
                    << QStringLiteral("home folder of %1: %2; the top folder stands in").arg(machine.name, found.error);
            else if (!found.isDir)
                m_warnings << QStringLiteral("home folder of %1: %2 is not a folder; the top folder stands in")
                                  .arg(machine.name, PathJail::virtualPath(found.parts));
            else
                home = found.parts;
        }
        // An empty list means the top folder; it is appended even when resolving failed, to keep
        // the two lists aligned.
        m_homes.append(home);
    }
    // An out-of-range first machine, -1 included, leaves no current machine, the top folder and
    // the "*" filter.
    if (settings.firstMachine >= 0 && settings.firstMachine < m_machines.size()) {
        m_current = settings.firstMachine;
        m_folder = m_homes[m_current];
        m_mask = m_machines[m_current].mask;
    }
}

qint64 Workshop::now() const
{
    // An injected clock lets tests control time; otherwise milliseconds since construction.
    return m_clock ? m_clock() : m_steady.elapsed();
}

qint64 Workshop::lineTimeMs(qint64 characters, int baud) const
{
    // At least one character and a baud of at least 1 are used, so the time is never zero and
    // nothing divides by zero; 1000 characters at 9600 baud take 1000*10/9600 s, giving 1042 ms at
    // speed 1 and ceil(520.8) = 521 ms at speed 2.
    const double seconds = double(std::max<qint64>(characters, 1)) * kBitsPerCharacter / std::max(baud, 1);
    return static_cast<qint64>(std::ceil(seconds * 1000.0 / m_speed));
}

void Workshop::tick()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    advanceLocked();
}

QString Workshop::status()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    advanceLocked();
    return statusLocked();
}

bool Workshop::transferRunning()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    advanceLocked();
    return m_transfer.kind != Transfer::Kind::None;
}

QString Workshop::currentFolder()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    keepFolderOnDisk();
    return PathJail::virtualPath(m_folder);
}

// The drop check comes before the finish check, so with a drop at 100% the transfer is cancelled
// at the moment it would finish; with a wait of 3000 ms, a line of 1042 ms and a drop at 50, it
// ends once 3000 + 521 ms have passed.
void Workshop::advanceLocked()
{
    if (m_transfer.kind == Transfer::Kind::None)
        return;
    const qint64 elapsed = now() - m_transfer.startMs;
    if (m_lineDropsAtPercent >= 0 && elapsed >= m_transfer.waitMs + m_transfer.lineMs * m_lineDropsAtPercent / 100) {
        m_status = (m_transfer.kind == Transfer::Kind::Send ? QStringLiteral("Send Canceled: ")
                                                            : QStringLiteral("Receive Canceled: ")) +
                   QStringLiteral("the line dropped at %1%").arg(m_lineDropsAtPercent);
        m_transfer = Transfer();
        return;
    }
    // Not yet through its wait and its line time: the transfer keeps running.
    if (elapsed < m_transfer.waitMs + m_transfer.lineMs)
        return;
    // A send only reports its end; a receive writes its program, and the outcome of that becomes
    // the status line; the slot is freed in both cases.
    m_status = m_transfer.kind == Transfer::Kind::Send ? QStringLiteral("Finished Sending") : saveReceivedProgram();
    m_transfer = Transfer();
}

QString Workshop::saveReceivedProgram()
{
    // The name is checked again: the disk may have changed while the machine was sending.
    const QString name = PathJail::virtualPath(m_transfer.parts);
    const PathJail::Result target = m_jail.resolve(name);
    if (!target.ok)
        return QStringLiteral("Receive Canceled: ") + Refused(name, target.error);
    // The parent is the path without its last part; for a file directly in the top folder this is
    // the empty path, that is the top folder.
    const PathJail::Result folder = m_jail.resolve(PathJail::virtualPath(target.parts.mid(0, target.parts.size() - 1)));
    if (target.isDir || !folder.ok || !folder.isDir)
        return QStringLiteral("Receive Canceled: cannot save %1").arg(name);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file as it was.
    QSaveFile file(target.diskPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_transfer.program) != m_transfer.program.size() ||
        !file.commit())
        return QStringLiteral("Receive Canceled: cannot save %1 (%2)").arg(name, file.errorString());
    return QStringLiteral("Finished Receiving");
}

QString Workshop::statusLocked() const
{
    // With no transfer, the last stored line is shown, such as "Finished Receiving", until
    // something replaces it.
    if (m_transfer.kind == Transfer::Kind::None)
        return m_status;
    const qint64 elapsed = now() - m_transfer.startMs;
    // Only a receive has a wait phase; a send's waitMs stays 0.
    if (m_transfer.kind == Transfer::Kind::Receive && elapsed < m_transfer.waitMs)
        return QStringLiteral("Waiting for %1...").arg(m_transfer.machine);
    const qint64 moved = std::max<qint64>(0, elapsed - m_transfer.waitMs);
    // Capped at 99 so that 100% is never shown; the end is reported by advanceLocked's final line
    // instead. 521 ms into a 1042 ms line shows 50%.
    const qint64 percent = std::clamp<qint64>(moved * 100 / std::max<qint64>(m_transfer.lineMs, 1), 0, 99);
    return (m_transfer.kind == Transfer::Kind::Send ? QStringLiteral("Sending ") : QStringLiteral("Receiving ")) +
           m_transfer.fileName + u' ' + QString::number(percent) + u'%';
}

// Only the four commands that change machine or folder consult the hook; any other command is
// never refused this way.
QString Workshop::refusalOf(const SimRequest& request, const QString& command) const
{
    const bool moves = command == CommandWord::Machine || command == CommandWord::UpLevel ||
                       command == CommandWord::DownLevel || command == CommandWord::HomeFolder;
    return moves && m_refusal ? m_refusal(request) : QString();
}

// The comparison ignores case, and with duplicate names the first wins.
const Machine* Workshop::machineNamed(const QString& name) const
{
    for (const Machine& machine : m_machines) {
        if (machine.name.compare(name, Qt::CaseInsensitive) == 0)
            return &machine;
    }
    return nullptr;
}

const Machine* Workshop::currentMachine() const
{
    // m_machines is not changed after the constructor, so this pointer stays valid.
    return m_current >= 0 ? &m_machines[m_current] : nullptr;
}

QStringList Workshop::homeOf(const Machine* machine) const
{
    // The pointer difference gives the machine's index, so the pointer must come from m_machines;
    // null gives the top folder.
    return machine ? m_homes[machine - m_machines.constData()] : QStringList();
}

// With A/B/C where C was removed, A/B/C is tried, then A/B; the parts resolve gives back replace
// m_folder, and an empty list ends the loop at the top folder.
void Workshop::keepFolderOnDisk()
{
    // The folder may have gone since it was entered: fall back to the nearest folder above it that is still there.
    while (!m_folder.isEmpty()) {
        const PathJail::Result found = m_jail.resolve(PathJail::virtualPath(m_folder));
        if (found.ok && found.isDir) {
            m_folder = found.parts;
            return;
        }
        m_folder.removeLast();
    }
}

SimReply Workshop::iniReply(const QString& status, const QStringList& lines) const
{
    // Mode is 2 while idle and 1 while a transfer runs; the Status line is made single-line, but
    // reply.status keeps the text as given for the log.
    QString text =
        QStringLiteral("[Brevant]\r\nStatus=") + OneLine(status) + QStringLiteral("\r\nMode=%1\r\n").arg(modeLocked());
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    SimReply reply;
    reply.status = status;
    bool utf8 = false;
    // The encoder reports through the flag whether it used UTF-8, and the declared charset follows
    // that.
    reply.body = EncodeReplyText(text, &utf8);
    reply.contentType = utf8 ? "text/plain; charset=utf-8" : "text/plain; charset=windows-1252";
    return reply;
}

SimReply Workshop::statusReply(const QString& status) const
{
    return iniReply(status, {});
}

SimReply Workshop::machineReply(const QString& status) const
{
    // Machine keys count from 0; with no current machine, CurrentMachine is empty and DefaultExt
    // is left out.
    QStringList lines{QStringLiteral("MachineCount=%1").arg(m_machines.size())};
    for (qsizetype i = 0; i < m_machines.size(); ++i)
        lines << QStringLiteral("Machine%1=%2").arg(i).arg(OneLine(m_machines[i].name));
    if (const Machine* machine = currentMachine()) {
        lines << QStringLiteral("CurrentMachine=") + OneLine(machine->name);
        lines << QStringLiteral("DefaultExt=") + OneLine(machine->defaultExt);
    } else {
        lines << QStringLiteral("CurrentMachine=");
    }
    return iniReply(status, lines);
}

SimReply Workshop::listingReply(const QString& status)
{
    // The folder is checked against the disk first so that the entries and the Path line describe
    // the same folder.
    keepFolderOnDisk();
    QStringList folders;
    QStringList files;
    const QFileInfoList entries =
        QDir(m_jail.diskPath(m_folder))
            .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        // Names the reply cannot carry, and links that lead out of the workshop or nowhere, are not shown.
        if (TextHasControlCharacter(entry.fileName()))
            continue;
        // A link whose target is missing, or that m_jail.holds rejects, is skipped.
        if (entry.isSymLink() && (!entry.exists() || !m_jail.holds(entry.filePath())))
            continue;
        // Every folder is listed whatever the filter; files must match the filter and stop at
        // kMaxFiles, so the first matches in case-insensitive name order are kept.
        if (entry.isDir())
            folders << entry.fileName();
        else if (entry.isFile() && files.size() < kMaxFiles && WildcardMatch(m_mask, entry.fileName()))
            files << entry.fileName() + u';' + FileDetail(entry);
    }
    QStringList lines{QStringLiteral("Path=") + PathJail::virtualPath(m_folder)};
    lines << QStringLiteral("FolderCount=%1").arg(folders.size());
    for (qsizetype i = 0; i < folders.size(); ++i)
        lines << QStringLiteral("Folder%1=%2").arg(i).arg(folders[i]);
    lines << QStringLiteral("Mask=") + OneLine(m_mask);
    lines << QStringLiteral("FileCount=%1").arg(files.size());
    for (qsizetype i = 0; i < files.size(); ++i)
        lines << QStringLiteral("File%1=%2").arg(i).arg(files[i]);
    lines << QStringLiteral("Version=1");
    return iniReply(status, lines);
}

// The body is the single-byte encoded header followed by the file's bytes as they are on disk.
SimReply Workshop::viewReply(const SimRequest& request)
{
    // The client drops the first line and shows the second, with its backslashes undoubled, above the text.
    SimReply reply;
    reply.contentType = "text/plain; charset=windows-1252";
    // A failure still sends the header, echoing the requested name as the second line, then Status
    // and Mode, with no program text.
    const auto failed = [&](const QString& status) {
        reply.status = status;
        reply.body = EncodeSingleByte(
            QStringLiteral("[Brevant]\r\n%1\r\nStatus=%2\r\nMode=%3\r\n")
                .arg(Doubled(OneLine(request.fileName)), OneLine(status), QString::number(modeLocked())));
        return reply;
    };
    if (request.fileName.isEmpty())
        return failed(QStringLiteral("No file name to view"));
    // A relative name is resolved from the current folder.
    const PathJail::Result found = m_jail.resolve(request.fileName, m_folder);
    if (!found.ok)
        return failed(Refused(request.fileName, found.error));
    if (found.isDir)
        return failed(QStringLiteral("%1 is a folder").arg(PathJail::virtualPath(found.parts)));
    if (!found.isFile)
        return failed(QStringLiteral("%1 not found").arg(PathJail::virtualPath(found.parts)));
    QFile file(found.diskPath);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("Cannot read %1").arg(PathJail::virtualPath(found.parts)));
    // Only the first kMaxViewBytes are read unless whole files were asked for.
    const QByteArray text = m_wholeFiles ? file.readAll() : file.read(kMaxViewBytes);
    reply.status = QStringLiteral("Viewing %1").arg(PathJail::virtualPath(found.parts));
    reply.body =
        EncodeSingleByte(QStringLiteral("[Brevant]\r\n%1\r\n").arg(Doubled(PathJail::virtualPath(found.parts)))) + text;
    return reply;
}

SimReply Workshop::startTransfer(const SimRequest& request, Transfer::Kind kind)
{
    const bool sending = kind == Transfer::Kind::Send;
    if (m_transfer.kind != Transfer::Kind::None) {
        // The running transfer goes on and keeps the status line; only this reply tells of the refusal.
        return statusReply(QStringLiteral("Refused: the line is busy (%1); %2 not started")
                               .arg(statusLocked(), sending ? QStringLiteral("send") : QStringLiteral("receive")));
    }
    // A transfer that cannot start leaves its reason as the status line, with an end word the client's watch knows.
    const QString canceled = sending ? QStringLiteral("Send Canceled: ") : QStringLiteral("Receive Canceled: ");
    const auto cancel = [&](const QString& why) {
        m_status = canceled + why;
        return statusReply(m_status);
    };
    // An empty machine name means the current machine; a named one is used for this transfer only
    // and does not become current.
    const Machine* machine = request.machine.isEmpty() ? currentMachine() : machineNamed(request.machine);
    if (!machine)
        return cancel(request.machine.isEmpty() ? QStringLiteral("no machine")
                                                : QStringLiteral("unknown machine %1").arg(Echo(request.machine)));
    if (request.fileName.isEmpty())
        return cancel(QStringLiteral("no file name"));
    const PathJail::Result found = m_jail.resolve(request.fileName, m_folder);
    if (!found.ok)
        return cancel(Refused(request.fileName, found.error));
    if (found.isDir)
        return cancel(QStringLiteral("%1 is a folder").arg(PathJail::virtualPath(found.parts)));
    // No parts means the name resolved to the top folder itself.
    if (found.parts.isEmpty())
        return cancel(QStringLiteral("no file name"));

    Transfer transfer;
    transfer.kind = kind;
    transfer.machine = machine->name;
    transfer.fileName = found.parts.last();
    transfer.parts = found.parts;
    // The transfer is only built here; each later cancel returns before it is stored, so nothing
    // is left running.
    transfer.startMs = now();
    if (sending) {
        if (!found.isFile)
            return cancel(QStringLiteral("%1 not found").arg(PathJail::virtualPath(found.parts)));
        QFile file(found.diskPath);
        if (!file.open(QIODevice::ReadOnly))
            return cancel(QStringLiteral("cannot read %1").arg(PathJail::virtualPath(found.parts)));
        // The file's byte count is taken as its character count; the file is opened only to check
        // that it can be read.
        transfer.lineMs = lineTimeMs(file.size(), machine->baud);
    } else {
        const PathJail::Result folder =
            m_jail.resolve(PathJail::virtualPath(found.parts.mid(0, found.parts.size() - 1)));
        if (!folder.ok || !folder.isDir)
            return cancel(QStringLiteral("folder %1 not found").arg(PathJail::virtualPath(folder.parts)));
        transfer.program = GenerateReceivedProgram(transfer.fileName, machine->name, QDateTime::currentDateTime());
        // The wait is scaled like the line time: 3000 ms at speed 2 becomes 1500 ms.
        transfer.waitMs = static_cast<qint64>(std::ceil(m_receiveWaitMs / m_speed));
        transfer.lineMs = lineTimeMs(transfer.program.size(), machine->baud);
    }
    m_transfer = transfer;
    // The first reply already shows the new state: "Waiting for" the machine for a receive, or
    // "Sending" the name at 0% for a send.
    return statusReply(statusLocked());
}

SimReply Workshop::handle(const SimRequest& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Bringing the transfer up to date first lets every reply show a transfer that has just ended.
    advanceLocked();
    const QString command = request.command.toLower();

    // A request with no command, an empty one, or DownLevel without a folder just gets the
    // listing.
    if (!request.hasCommand || command.isEmpty() || (command == CommandWord::DownLevel && request.downFolder.isEmpty()))
        return listingReply(statusLocked());
    // A refused request changes nothing; a machine switch is answered with the machine list, a
    // folder move with the listing.
    if (const QString refused = refusalOf(request, command); !refused.isEmpty())
        return command == CommandWord::Machine ? machineReply(refused) : listingReply(refused);
    if (command == CommandWord::Status)
        return machineReply(statusLocked());
    if (command == CommandWord::Notify)
        return statusReply(statusLocked());
    // Reset drops a running transfer without saving anything; the reply says "Canceled" while the
    // stored line becomes "Ready".
    if (command == CommandWord::Reset) {
        const bool running = m_transfer.kind != Transfer::Kind::None;
        m_transfer = Transfer();
        m_status = QStringLiteral("Ready");
        return machineReply(running ? QStringLiteral("Canceled") : m_status);
    }
    if (command == CommandWord::Machine) {
        if (request.machine.isEmpty())
            return machineReply(QStringLiteral("No machine named"));
        const Machine* machine = machineNamed(request.machine);
        if (!machine)
            return machineReply(QStringLiteral("Unknown machine %1").arg(Echo(request.machine)));
        // Picking a machine moves to its home folder and restores its own filter, so a filter set
        // by Search is discarded.
        m_current = static_cast<int>(machine - m_machines.constData());
        m_folder = homeOf(machine);
        m_mask = machine->mask;
        return machineReply(statusLocked());
    }
    if (command == CommandWord::Folders)
        return listingReply(statusLocked());
    if (command == CommandWord::UpLevel) {
        // At the top folder UpLevel stays where it is.
        keepFolderOnDisk();
        if (!m_folder.isEmpty())
            m_folder.removeLast();
        return listingReply(statusLocked());
    }
    if (command == CommandWord::DownLevel) {
        keepFolderOnDisk();
        const PathJail::Result found = m_jail.resolve(request.downFolder, m_folder);
        if (!found.ok)
            return listingReply(Refused(request.downFolder, found.error));
        if (!found.exists)
            return listingReply(QStringLiteral("Folder %1 not found").arg(Echo(request.downFolder)));
        if (!found.isDir)
            return listingReply(QStringLiteral("%1 is not a folder").arg(Echo(request.downFolder)));
        m_folder = found.parts;
        return listingReply(statusLocked());
    }
    if (command == CommandWord::HomeFolder) {
        m_folder = homeOf(currentMachine());
        return listingReply(statusLocked());
    }
    if (command == CommandWord::Search) {
        // A filter that is too long or holds control characters is refused; an empty one means
        // "*".
        if (request.mask.size() > kMaxMaskLength || TextHasControlCharacter(request.mask))
            return listingReply(Refused(request.mask, QStringLiteral("not a usable file filter")));
        m_mask = request.mask.isEmpty() ? QStringLiteral("*") : request.mask;
        return listingReply(statusLocked());
    }
    if (command == CommandWord::ViewFile)
        return viewReply(request);
    if (command == CommandWord::Send)
        return startTransfer(request, Transfer::Kind::Send);
    if (command == CommandWord::Receive)
        return startTransfer(request, Transfer::Kind::Receive);

    // An unknown command gets an HTTP 400 plain-text body instead of an INI reply; the status text
    // is only for the log.
    SimReply reply;
    reply.httpStatus = 400;
    reply.body = "Bad Request";
    reply.contentType = "text/plain";
    reply.status = QStringLiteral("unknown command %1").arg(Echo(request.command));
    return reply;
}

} // namespace sim

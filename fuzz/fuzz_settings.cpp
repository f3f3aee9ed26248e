// A settings file of any bytes, read as the start-up load reads it and written back as the settings page saves it.
//
// Rules:
// - every value read is one line with no character below code 33 at either end;
// - writing the values back into the same file (the three keys of "Farolin" in place, the "IPAddressList" section
//   replaced by its non-empty keys) and reading once more gives the very same twelve values;
// - a second save of the same values leaves the file byte for byte as the first one left it;
// - saving other values (each one a character longer) and reading gives those values.
#include "FuzzCheck.h"

#include "link/IniDocument.h"
#include "link/ServerNames.h"
#include "settings/IniStore.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <unistd.h>

namespace {

const QString kMain = QStringLiteral("Farolin");
const QString kHistory = QStringLiteral("IPAddressList");
constexpr int kHistoryKeys = 9;

struct Settings {
    QString address;
    QString port;
    QString mask;
    QStringList history;

    bool operator==(const Settings& other) const
    {
        return address == other.address && port == other.port && mask == other.mask && history == other.history;
    }
};

QString HistoryKey(int n)
{
    return QStringLiteral("Address") + QString::number(n);
}

Settings Load(const IniStore& store)
{
    Settings settings{store.readString(kMain, QStringLiteral("IPAddress"), kDemonstrationHost),
                      store.readString(kMain, QStringLiteral("Port"), QStringLiteral("80")),
                      store.readString(kMain, QStringLiteral("FileMask"), QString()),
                      {}};
    for (int n = 0; n < kHistoryKeys; ++n)
        settings.history.append(store.readString(kHistory, HistoryKey(n), QString()));
    return settings;
}

void Save(IniStore& store, const Settings& settings)
{
    store.writeString(kMain, QStringLiteral("IPAddress"), settings.address);
    store.writeString(kMain, QStringLiteral("Port"), settings.port);
    store.writeString(kMain, QStringLiteral("FileMask"), settings.mask);
    IniStore::Entries history;
    for (int n = 0; n < kHistoryKeys; ++n) {
        if (!settings.history.at(n).isEmpty())
            history.append({HistoryKey(n), settings.history.at(n)});
    }
    store.replaceSection(kHistory, history);
}

bool IsOneTrimmedLine(const QString& value)
{
    return TrimControls(value) == value && !value.contains(u'\r') && !value.contains(u'\n') &&
           !value.contains(QChar(0));
}

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    // One file per process, so that parallel fuzzing jobs do not share it, and in memory where there is a folder
    // for that: every save syncs the file, and on a disk those syncs took more than half of each run.
    const QString folder = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    const QString fileName = folder + QStringLiteral("/fuzz_settings-%1.ini").arg(getpid());
    {
        QFile file(fileName);
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                        static_cast<qint64>(size),
                "the input can be written as a file");
    }
    IniStore store(fileName);
    const Settings loaded = Load(store);
    Require(IsOneTrimmedLine(loaded.address) && IsOneTrimmedLine(loaded.port) && IsOneTrimmedLine(loaded.mask),
            "every value of Farolin is one trimmed line");
    for (const QString& address : loaded.history)
        Require(IsOneTrimmedLine(address), "every history value is one trimmed line");

    Save(store, loaded);
    Require(Load(store) == loaded, "saved values load back unchanged");
    const QByteArray saved = ReadAll(fileName);
    Save(store, loaded);
    Require(ReadAll(fileName) == saved, "saving the same values again changes no byte");

    Settings edited = loaded;
    for (QString* value : {&edited.address, &edited.port, &edited.mask})
        value->append(u'+');
    for (QString& address : edited.history)
        address.append(u'+');
    Save(store, edited);
    Require(Load(store) == edited, "saved new values load back as saved");
    QFile::remove(fileName);
    return 0;
}

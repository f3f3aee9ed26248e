// A child process for the settings crash tests: it writes the settings file with IniStore until it is killed, or
// writes it once under a file size limit. Its own process, so that the test can kill it or cap its file sizes
// without touching the test runner.
//
//   settings_writer alternate FILE SIZE   rewrites FileMask of [Farolin] for ever, switching between SIZE "A"s and
//                                         SIZE "B"s; prints "writing N" when the N-th save begins and
//                                         "saved N" when it has ended.
//   settings_writer limited FILE LIMIT SIZE
//                                         caps every file it writes at LIMIT bytes, then writes SIZE "C"s as
//                                         FileMask once; prints "written" or the error's message.
#include "link/FarolinError.h"
#include "settings/IniStore.h"

#include <QString>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>

namespace {

const QString kSection = QStringLiteral("Farolin");
const QString kKey = QStringLiteral("FileMask");

void PrintLine(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int Alternate(const QString& fileName, qsizetype size)
{
    const QString a(size, u'A');
    const QString b(size, u'B');
    IniStore store(fileName);
    for (qint64 n = 1;; ++n) {
        const QString& next = store.readString(kSection, kKey, QString()) == a ? b : a;
        PrintLine("writing " + QByteArray::number(n));
        store.writeString(kSection, kKey, next);
        PrintLine("saved " + QByteArray::number(n));
    }
}

int Limited(const QString& fileName, rlim_t limit, qsizetype size)
{
    // Ignored, the signal leaves write() to fail with EFBIG as it does on a full disk, instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit cap{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &cap) != 0) {
        PrintLine("setrlimit failed");
        return 2;
    }
    try {
        IniStore(fileName).writeString(kSection, kKey, QString(size, u'C'));
    } catch (const FarolinError& error) {
        PrintLine(error.message().toUtf8());
        return 1;
    }
    PrintLine("written");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("alternate") && argc == 4)
        return Alternate(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    if (mode == QLatin1String("limited") && argc == 5)
        return Limited(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toULongLong(),
                       QByteArray(argv[4]).toLongLong());
    std::fputs("usage: settings_writer alternate FILE SIZE | limited FILE LIMIT SIZE\n", stderr);
    return 2;
}

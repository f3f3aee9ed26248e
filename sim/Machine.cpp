/*
 * Turns a machines file into a list of Machine records: LoadMachines reads the file as UTF-8 and
 * hands its text to ParseMachines, which walks it line by line. A section line starts a new
 * machine with mask "*" and 9600 baud and makes it current; key lines then fill the current
 * machine. A line that cannot be placed is reported in warnings and skipped; no line stops the
 * parse.
 */
#include "sim/Machine.h"

#include <QFile>

namespace sim {

QList<Machine> LoadMachines(const QString& fileName, QString* error, QStringList* warnings)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read the machines file %1: %2").arg(fileName, file.errorString());
        return {};
    }
    return ParseMachines(QString::fromUtf8(file.readAll()), warnings);
}

QList<Machine> ParseMachines(const QString& text, QStringList* warnings)
{
    const auto warn = [warnings](const QString& what) {
        if (warnings)
            warnings->append(what);
    };
    QList<Machine> machines;
    Machine* current = nullptr;
    int lineNumber = 0;
    // Split on LF only; trimmed() below also strips a CR, so files with CR LF line ends read the
    // same.
    for (const QString& rawLine : text.split(u'\n')) {
        ++lineNumber;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            // Cleared before any check, so keys under a nameless or repeated section are warned
            // about and dropped rather than added to the machine before it.
            current = nullptr;
            if (name.isEmpty()) {
                warn(QStringLiteral("line %1: a machine without a name is left out").arg(lineNumber));
                continue;
            }
            bool seen = false;
            for (const Machine& machine : std::as_const(machines))
                seen = seen || machine.name.compare(name, Qt::CaseInsensitive) == 0;
            if (seen) {
                warn(QStringLiteral("line %1: the machine %2 is named twice; the first one counts")
                         .arg(lineNumber)
                         .arg(name));
                continue;
            }
            machines.append(Machine{name, {}, {}, QStringLiteral("*"), 9600});
            // Points into the list; no append happens while it is in use, because the next append
            // comes only after a section line has reset it.
            current = &machines.last();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!current || equals < 0) {
            warn(QStringLiteral("line %1 is not understood and left out").arg(lineNumber));
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key.compare(QLatin1String("Home"), Qt::CaseInsensitive) == 0) {
            current->home = value;
        } else if (key.compare(QLatin1String("DefaultExt"), Qt::CaseInsensitive) == 0) {
            current->defaultExt = value;
        } else if (key.compare(QLatin1String("Mask"), Qt::CaseInsensitive) == 0) {
            // An empty Mask value falls back to "*", as an empty mask would match no file name.
            current->mask = value.isEmpty() ? QStringLiteral("*") : value;
        } else if (key.compare(QLatin1String("Baud"), Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const int baud = value.toInt(&ok);
            // A rate that is not a whole number, or lies outside 50 to 1000000, leaves the
            // machine's current rate unchanged.
            if (ok && baud >= 50 && baud <= 1000000)
                current->baud = baud;
            else
                warn(QStringLiteral("line %1: the baud rate %2 is not usable; %3 keeps 9600")
                         .arg(lineNumber)
                         .arg(value, current->name));
        } else {
            warn(QStringLiteral("line %1: the key %2 is not known and left out").arg(lineNumber).arg(key));
        }
    }
    return machines;
}

} // namespace sim

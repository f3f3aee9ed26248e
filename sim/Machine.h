#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace sim {

// One machine control wired to the workshop PC.
struct Machine {
    QString name;
    QString home;       // home folder as written in the machines file: "C:\NC\..." or a name below the top folder
    QString defaultExt; // appended by the client to a typed file name without extension, e.g. ".NC"
    QString mask = QStringLiteral("*"); // file filter that selecting the machine puts in force
    int baud = 9600;                    // serial line speed; ten bits go over the line for each character
};

// Reads a machines file: one INI section per machine, the section name being the machine's name, with the keys
// Home, DefaultExt, Mask and Baud (any letter case). Lines starting with ";" or "#" are comments. Machines keep the
// order of the file. Problems that still leave a usable list (an unknown key, a bad baud rate, a machine named twice)
// are added to `warnings`; a file that cannot be read gives an empty list and a text in `error`.
QList<Machine> LoadMachines(const QString& fileName, QString* error, QStringList* warnings);

// The same, from the file's text.
QList<Machine> ParseMachines(const QString& text, QStringList* warnings);

} // namespace sim

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace sim {

// The NC program that a simulated machine control "sends back" on a receive: a short milling program, G-code-like,
// with CR LF line ends. Its program number comes from the first digits in the file name (9000 when there are none),
// its length (roughly one to two kilobytes) varies with the name, and its header names the machine and the time.
QByteArray GenerateReceivedProgram(const QString& fileName, const QString& machine, const QDateTime& when);

} // namespace sim

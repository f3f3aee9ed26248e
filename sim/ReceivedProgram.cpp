/*
 * Builds a fixed pocket-milling program in which only the header lines and the number of passes
 * vary, taken from the file name, machine name and time passed in. Lines are collected in a list,
 * joined with CR LF and turned into Latin-1 bytes.
 */
#include "sim/ReceivedProgram.h"

#include <QStringList>

namespace sim {

namespace {

QString ProgramNumber(const QString& fileName)
{
    // Takes the first run of digits, at most four: "PART12345.NC" gives "1234", "A7B9" gives
    // "0007", and a name with no digit gives "9000".
    QString digits;
    for (const QChar c : fileName) {
        if (c >= u'0' && c <= u'9') {
            if (digits.size() < 4)
                digits += c;
        } else if (!digits.isEmpty()) {
            break;
        }
    }
    return digits.isEmpty() ? QStringLiteral("9000") : digits.rightJustified(4, u'0');
}

QString Mm(double value)
{
    // Three decimals with trailing zeros dropped: 2.5 gives "2.5", 12.25 gives "12.25", 5 gives
    // "5.".
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    return text; // keeps the trailing "." of a whole number, as controls like it
}

QString Upper(const QString& text)
{
    QString out;
    // Parentheses would end the enclosing comment early, so they become "_"; characters beyond
    // ASCII also become "_", which keeps the final toLatin1 lossless.
    for (const QChar c : text)
        out += (c.unicode() < 0x80 && c != u'(' && c != u')') ? c.toUpper() : QChar(u'_');
    return out;
}

} // namespace

QByteArray GenerateReceivedProgram(const QString& fileName, const QString& machine, const QDateTime& when)
{
    // A small, stable variation from the name: 8 to 19 pocket passes.
    unsigned hash = 2166136261u;
    for (const QChar c : fileName)
        hash = (hash ^ c.unicode()) * 16777619u;
    const int passes = 8 + static_cast<int>(hash % 12);

    QStringList lines;
    lines << QStringLiteral("%");
    lines << QStringLiteral("O%1 (RECEIVED FROM %2)").arg(ProgramNumber(fileName), Upper(machine));
    lines << QStringLiteral("(FILE %1)").arg(Upper(fileName));
    lines << QStringLiteral("(SAVED %1/%2/%3 %4:%5)")
                 .arg(when.date().month())
                 .arg(when.date().day())
                 .arg(when.date().year() % 100, 2, 10, QLatin1Char('0'))
                 .arg(when.time().hour())
                 .arg(when.time().minute(), 2, 10, QLatin1Char('0'));
    lines << QStringLiteral("(T1 D10 FLAT END MILL - POCKET 80 X 60)");
    lines << QStringLiteral("G21 G17 G40 G49 G80 G90");
    lines << QStringLiteral("T1 M06");
    lines << QStringLiteral("S2400 M03");
    lines << QStringLiteral("G54 G00 X5. Y5.");
    lines << QStringLiteral("G43 H01 Z25. M08");
    lines << QStringLiteral("G00 Z2.");
    int n = 100;
    // The passes share 50 mm of Y: with 10 passes the step is 5, so pass 3 cuts at Y20 and steps
    // over to Y22.5.
    const double step = 50.0 / passes;
    for (int pass = 0; pass < passes; ++pass) {
        const double y = 5.0 + step * pass;
        // The depth cycles through 0.5, 0.75, 1 and 1.25 every four passes.
        lines << QStringLiteral("N%1 G01 Z-%2 F250.").arg(n).arg(Mm(0.5 + 0.25 * (pass % 4)));
        lines << QStringLiteral("G01 X75. Y%1 F600.").arg(Mm(y));
        lines << QStringLiteral("G01 Y%1").arg(Mm(y + step / 2));
        lines << QStringLiteral("G01 X5.");
        lines << QStringLiteral("G00 Z2.");
        n += 10;
    }
    lines << QStringLiteral("G00 Z25. M09");
    lines << QStringLiteral("G91 G28 Z0. M05");
    lines << QStringLiteral("G90");
    lines << QStringLiteral("M30");
    lines << QStringLiteral("%");
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

} // namespace sim

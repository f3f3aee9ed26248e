#include "gcode/LargeProgram.h"

#include <QtGlobal>

namespace {

constexpr qint64 kCell = 50000; // um
constexpr int kCellsPerSide = 20;
constexpr qint64 kLayerStep = 500;
constexpr int kFooterLines = 5;

// Writes lengths in whole micrometres as mm with three decimals ("12.5" as "12.500"), without going through
// floating point, so that what is written is exactly what was meant.
class ProgramWriter
{
public:
    explicit ProgramWriter(int lines) { m_text.reserve(qsizetype(lines) * 26); }

    ProgramWriter& text(const char* words)
    {
        m_text += words;
        return *this;
    }
    ProgramWriter& word(char letter, qint64 microns)
    {
        // Digits from the right into a small buffer: no allocation per number.
        char digits[24];
        char* at = digits + sizeof(digits);
        const bool negative = microns < 0;
        quint64 rest = quint64(negative ? -microns : microns);
        for (int place = 0; place < 3; ++place, rest /= 10)
            *--at = char('0' + rest % 10);
        *--at = '.';
        do {
            *--at = char('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (negative)
            *--at = '-';
        *--at = letter;
        m_text.append(at, qsizetype(digits + sizeof(digits) - at));
        return *this;
    }
    ProgramWriter& space()
    {
        m_text += ' ';
        return *this;
    }
    void end()
    {
        m_text += "\r\n";
        ++m_lines;
    }
    int lines() const { return m_lines; }
    QByteArray take() { return std::move(m_text); }

private:
    QByteArray m_text;
    int m_lines = 0;
};

// One cell at (x, y), its lower left corner, cut at depth z: about 80 lines.
void WriteCell(ProgramWriter& out, qint64 x, qint64 y, qint64 z, bool peck)
{
    out.text("G00 ").word('X', x + 10000).space().word('Y', y + 5000).end();
    out.text("G01 ").word('Z', z).text(" F300.").end();
    // The contour: a 40 mm square with 5 mm corners, counter-clockwise.
    const qint64 left = x + 5000;
    const qint64 bottom = y + 5000;
    const qint64 right = x + 45000;
    const qint64 top = y + 45000;
    const qint64 corner = 5000;
    out.text("G01 ").word('X', right - corner).text(" F1200.").end();
    out.text("G03 ").word('X', right).space().word('Y', bottom + corner).text(" I0. ").word('J', corner).end();
    out.text("G01 ").word('Y', top - corner).end();
    out.text("G03 ").word('X', right - corner).space().word('Y', top).space().word('I', -corner).text(" J0.").end();
    out.text("G01 ").word('X', left + corner).end();
    out.text("G03 ").word('X', left).space().word('Y', top - corner).text(" I0. ").word('J', -corner).end();
    out.text("G01 ").word('Y', bottom + corner).end();
    out.text("G03 ").word('X', left + corner).space().word('Y', bottom).space().word('I', corner).text(" J0.").end();
    // The pocket: twenty rows across, 1.5 mm apart.
    for (int row = 0; row < 20; ++row) {
        const qint64 rowY = bottom + 3000 + row * 1500;
        out.text("G01 ").word('X', row % 2 ? left + 3000 : right - 3000).space().word('Y', rowY).end();
        out.text("G01 ").word('X', row % 2 ? left + 3125 : right - 3125).space().word('Y', rowY + 750).end();
    }
    // Two waves of ten half circles of radius 1.75 mm: out along one line by R, back along another by I/J.
    const qint64 radius = 1750;
    const qint64 waveOut = y + 20000;
    out.text("G00 Z2.").end();
    out.text("G00 ").word('X', left).space().word('Y', waveOut).end();
    out.text("G01 ").word('Z', z).text(" F300.").end();
    for (int arc = 0; arc < 10; ++arc)
        out.text(arc % 2 ? "G03 " : "G02 ")
            .word('X', left + (arc + 1) * 2 * radius)
            .space()
            .word('Y', waveOut)
            .space()
            .word('R', radius)
            .end();
    const qint64 waveBack = y + 30000;
    const qint64 far = left + 20 * radius;
    out.text("G01 ").word('Y', waveBack).end();
    for (int arc = 0; arc < 10; ++arc)
        out.text(arc % 2 ? "G02 " : "G03 ")
            .word('X', far - (arc + 1) * 2 * radius)
            .space()
            .word('Y', waveBack)
            .space()
            .word('I', -radius)
            .text(" J0.")
            .end();
    out.text("G00 Z2.").end();
    // A row of eight holes along the top.
    const qint64 holeY = top - 2500;
    out.text(peck ? "G99 G83 " : "G99 G81 ")
        .word('X', left + 2500)
        .space()
        .word('Y', holeY)
        .space()
        .word('Z', z - 3000)
        .text(peck ? " R2. Q1.5 F250." : " R2. F250.")
        .end();
    for (int hole = 1; hole < 8; ++hole)
        out.word('X', left + 2500 + hole * 5000).space().word('Y', holeY).end();
    out.text("G80").end();
}

} // namespace

QByteArray MakeLargeProgram(int lines)
{
    ProgramWriter out(lines);
    out.text("%").end();
    out.text("O9000 (LARGE GENERATED PROGRAM)").end();
    out.text("(CONTOURS, POCKETS, ARCS AND HOLES ON A 1000 X 1000 PLATE)").end();
    out.text("G21 G17 G40 G49 G80 G90").end();
    out.text("G54").end();
    out.text("T1 M06").end();
    out.text("S8000 M03").end();
    out.text("G00 X0. Y0.").end();
    out.text("G43 H01 Z25. M08").end();
    for (int cell = 0; out.lines() < lines - kFooterLines; ++cell) {
        const int layer = cell / (kCellsPerSide * kCellsPerSide);
        const int inLayer = cell % (kCellsPerSide * kCellsPerSide);
        WriteCell(out, (inLayer % kCellsPerSide) * kCell, (inLayer / kCellsPerSide) * kCell, -(layer + 1) * kLayerStep,
                  inLayer % 3 == 0);
    }
    out.text("G00 Z25. M09").end();
    out.text("G91 G28 Z0. M05").end();
    out.text("G90").end();
    out.text("M30").end();
    out.text("%").end();
    return out.take();
}

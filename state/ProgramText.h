#pragma once

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

// A program's text kept once, with its lines as positions in it. The characters are stored as the lines joined by
// LF, so that a line, a range of the text and the whole text are all views into the one buffer: a program of
// millions of two-byte lines costs its characters and four bytes a line, not a string per line. It does not change
// once made, so a copy shares both with the original: the view page and the picture hold the same program.
class ProgramText
{
public:
    ProgramText() = default;
    // Splits the text into lines at every CR LF pair, lone CR and lone LF; a break at the very end adds no line and
    // the first NUL ends the text. The text's own buffer is rewritten in place, so pass it on with std::move.
    explicit ProgramText(QString text);

    qsizetype lineCount() const { return m_starts ? qsizetype(m_starts->size()) : 0; }
    bool isEmpty() const { return lineCount() == 0; }
    qsizetype lineStart(qsizetype index) const { return qsizetype((*m_starts)[size_t(index)]); }
    // Where the line's characters end: at its LF, or at the end of the text for the last line.
    qsizetype lineEnd(qsizetype index) const;
    QStringView line(qsizetype index) const;
    // The line the offset lies in; the LF after a line belongs to that line. -1 when there is no line.
    qsizetype lineAt(qsizetype offset) const;
    // The lines joined by LF.
    const QString& text() const { return m_text; }
    // How many characters the text had before its breaks were joined (up to a NUL): a sender's size limit is
    // counted in these.
    qsizetype sourceLength() const { return m_sourceLength; }

private:
    QString m_text;
    qsizetype m_sourceLength = 0;
    // Offsets fit in 32 bits: the exchange accepts at most 64 MiB, and a text beyond 4 Gi characters is cut there.
    // None for a program without lines.
    std::shared_ptr<const std::vector<quint32>> m_starts;
};

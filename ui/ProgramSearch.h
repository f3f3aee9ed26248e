#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <vector>

// Finds every place a query appears in a program's text, as the offsets where the hits start, in text order.
// Letters match whatever their case, as operators expect of G-code ("t5" finds "T5"): each UTF-16 unit is compared
// case-folded. Hits do not overlap: after a hit the search goes on past its end, as an editor's find counts them, so
// "aa" is one hit in "aaa" and two in "aaaa". A query never holds a line break, so no hit spans two lines.
//
// The text is scanned in steps up to a deadline, so that the caller can keep its window answering over a text of any
// size; the search keeps a shared copy of the text, which copies nothing.
class ProgramSearch
{
public:
    // Starts a search from the top of the text; an empty query finds nothing and is finished at once.
    void start(const QString& text, const QString& query);
    // Drops the text, the query and the hits.
    void clear();
    // Scans on until the deadline passes or the text ends; returns whether the whole text is scanned.
    bool scan(const QDeadlineTimer& deadline);

    bool finished() const { return m_query.isEmpty() || m_position > m_text.size() - m_query.size(); }
    qsizetype queryLength() const { return m_query.size(); }
    // Offsets fit in 32 bits, as they do in ProgramText.
    const std::vector<quint32>& hits() const { return m_hits; }

private:
    bool matchesAt(const char16_t* text, qsizetype offset) const;

    QString m_text;
    // The query case-folded.
    QString m_query;
    std::vector<quint32> m_hits;
    // Where the scan goes on from.
    qsizetype m_position = 0;
};

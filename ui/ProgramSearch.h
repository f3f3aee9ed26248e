#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <vector>

// Finds every place a query appears in a program's text and counts them. Letters match whatever their case, as
// operators expect of G-code ("t5" finds "T5"): each UTF-16 unit is compared case-folded. Hits do not overlap: after
// a hit the search goes on past its end, as an editor's find counts them, so "aa" is one hit in "aaa" and two in
// "aaaa". A query never holds a line break, so no hit spans two lines.
//
// The text is scanned in steps up to a deadline, so that the caller can keep its window answering over a text of any
// size. The search keeps a shared copy of the text, which copies nothing, and not the hits themselves: only where
// each step of 65,536 places began and how many hits came before it. A hit is found again by scanning one step,
// some tens of microseconds, so that a query found at every other character of 64 MiB costs a few kilobytes, not
// the hundreds of megabytes of a list of its hits.
class ProgramSearch
{
public:
    // Starts a search from the top of the text; an empty query finds nothing and is finished at once.
    void start(const QString& text, const QString& query);
    // Drops the text, the query and the count.
    void clear();
    // Scans on until the deadline passes or the text ends; returns whether the whole text is scanned.
    bool scan(const QDeadlineTimer& deadline);

    bool finished() const { return m_query.isEmpty() || m_position > m_text.size() - m_query.size(); }
    qsizetype queryLength() const { return m_query.size(); }
    // How many hits are counted so far.
    qsizetype count() const { return m_count; }
    // The text offset where the hit of that index starts, for an index below count().
    qsizetype hitAt(qsizetype index) const;
    // How many of the hits counted so far start before the offset: the index of the first one at or after it.
    qsizetype indexAtOrAfter(qsizetype offset) const;

private:
    struct Step {
        qsizetype resume; // where the scan went on from: the step's first place, or after a hit reaching into it
        qsizetype before; // hits counted before the step
    };

    // The first place from `from` on and before `to` where the query starts, or -1.
    qsizetype nextHit(qsizetype from, qsizetype to) const;
    // The step whose places hold the offset, or the hit of the index.
    const Step& stepAtOffset(qsizetype offset) const;
    const Step& stepOfHit(qsizetype index) const;

    QString m_text;
    // The query case-folded.
    QString m_query;
    std::vector<Step> m_steps;
    qsizetype m_count = 0;
    // Where the scan goes on from.
    qsizetype m_position = 0;
};

#include "gcode/MacroBlocks.h"

#include <QString>

namespace {

// Far beyond the nesting any control allows; the labels of deeper blocks are not kept, so that closing a block
// never searches far, whatever the text.
constexpr size_t kMostKept = 64;

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

QStringView SkipBlanks(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at].unicode() < 0x20))
        ++at;
    return text.sliced(at);
}

// The run of characters at the start of the text that pass the test.
template <typename Test> QStringView Leading(QStringView text, Test test)
{
    qsizetype end = 0;
    while (end < text.size() && test(text[end]))
        ++end;
    return text.first(end);
}

// A number as a label: "0100" and "100" name the same block.
QStringView WithoutLeadingZeros(QStringView digits)
{
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    return digits;
}

bool Is(QStringView word, const char* keyword)
{
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

} // namespace

bool MacroBlocks::Label::operator==(const Label& other) const
{
    return oWord == other.oWord && text.compare(other.text, Qt::CaseInsensitive) == 0;
}

void MacroBlocks::follow(QStringView line)
{
    QStringView rest = SkipBlanks(line);
    if (rest.startsWith(u'/'))
        rest = SkipBlanks(rest.sliced(1));
    if (rest.size() > 1 && rest.startsWith(u'N', Qt::CaseInsensitive) && IsDigit(rest[1]))
        rest = SkipBlanks(rest.sliced(1 + Leading(rest.sliced(1), IsDigit).size()));

    if (rest.size() > 1 && rest.startsWith(u'O', Qt::CaseInsensitive)) {
        QStringView label;
        if (rest[1] == u'<') {
            const qsizetype end = rest.indexOf(u'>');
            if (end < 0)
                return;
            label = rest.sliced(1, end);
        } else {
            label = Leading(rest.sliced(1), IsDigit);
            if (label.isEmpty())
                return;
        }
        const QStringView after = SkipBlanks(rest.sliced(1 + label.size()));
        followOWord({label.front() == u'<' ? label : WithoutLeadingZeros(label), true}, Leading(after, IsAsciiLetter));
        return;
    }

    const QStringView keyword = Leading(rest, IsAsciiLetter);
    const auto loopNumber = [](QStringView text) {
        return Label{WithoutLeadingZeros(Leading(SkipBlanks(text), IsDigit)), false};
    };
    if (Is(keyword, "WHILE")) {
        // WHILE [condition] DOn: the loop's number follows its last DO.
        const qsizetype at = rest.lastIndexOf(QLatin1String("DO"), -1, Qt::CaseInsensitive);
        const Label label = at < 0 ? Label{} : loopNumber(rest.sliced(at + 2));
        if (!label.text.isEmpty())
            open(label, false);
    } else if (Is(keyword, "DO")) {
        const Label label = loopNumber(rest.sliced(2));
        if (!label.text.isEmpty())
            open(label, false);
    } else if (Is(keyword, "END")) {
        close(loopNumber(rest.sliced(3)));
    }
}

void MacroBlocks::followOWord(Label label, QStringView keyword)
{
    if (Is(keyword, "if") || Is(keyword, "repeat") || Is(keyword, "sub")) {
        open(label, false);
    } else if (Is(keyword, "do")) {
        open(label, true);
    } else if (Is(keyword, "while")) {
        // The while that ends a do block, or one that begins its own loop.
        const bool endsDo = m_depth == qsizetype(m_open.size()) && !m_open.empty() && m_open.back().closedByWhile &&
                            m_open.back().label == label;
        if (endsDo)
            close(label);
        else
            open(label, false);
    } else if (Is(keyword, "endif") || Is(keyword, "endwhile") || Is(keyword, "endrepeat") || Is(keyword, "endsub")) {
        close(label);
    }
}

void MacroBlocks::open(Label label, bool closedByWhile)
{
    if (m_open.size() < kMostKept && m_depth == qsizetype(m_open.size()))
        m_open.push_back({label, closedByWhile});
    ++m_depth;
}

void MacroBlocks::close(Label label)
{
    if (m_depth > qsizetype(m_open.size())) {
        // One of the blocks whose labels were not kept.
        --m_depth;
        return;
    }
    for (auto it = m_open.rbegin(); it != m_open.rend(); ++it) {
        if (it->label == label) {
            // Blocks opened inside it and never closed end with it.
            m_open.erase(std::next(it).base(), m_open.end());
            m_depth = qsizetype(m_open.size());
            return;
        }
    }
}

#include "state/ViewText.h"

#include "state/WorkingState.h"

#include <optional>
#include <QCoreApplication>

QString UndoubleBackslashes(const QString& path)
{
    QString single = path;
    return single.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
}

namespace {

// The most lines a refusal has: the status and the mode today, room for a few more values.
constexpr qsizetype kMaxRefusalLines = 8;

// Tab, line and form feed, and the tape reader's DC1 to DC4, are found in programs; no other control character is.
bool HasForeignControl(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 || u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f' || (u >= 0x11 && u <= 0x14))
            continue;
        return true;
    }
    return false;
}

// The name of a "Name=Value" line whose name is letters only; empty for any other line.
QStringView NameOf(QStringView line)
{
    const QStringView name = line.left(qMax<qsizetype>(line.indexOf(u'='), 0));
    for (const QChar c : name) {
        if (!c.isLetter())
            return {};
    }
    return name;
}

// Reads the text a line at a time, as ProgramText splits it: at CR LF, lone CR and lone LF.
class LineWalk
{
public:
    explicit LineWalk(QStringView text) : m_text(text) {}

    qsizetype position() const { return m_position; }
    // A break at the very end adds no line.
    bool atEnd() const { return m_position >= m_text.size(); }

    QStringView next()
    {
        const qsizetype start = m_position;
        qsizetype end = start;
        while (end < m_text.size() && m_text[end] != u'\n' && m_text[end] != u'\r')
            ++end;
        m_position = end;
        if (end < m_text.size())
            m_position += (m_text[end] == u'\r' && end + 1 < m_text.size() && m_text[end + 1] == u'\n') ? 2 : 1;
        return m_text.sliced(start, end - start);
    }

private:
    QStringView m_text;
    qsizetype m_position = 0;
};

} // namespace

ViewText ViewText::FromText(QString text)
{
    ViewText view;
    if (HasForeignControl(text))
        view.kind = Kind::NotAViewReply;
    // The header line and the path are found in the text as it came, so that what is left is the program exactly
    // as the server sent it and its length can be held against the server's limit. Empty lines before the header
    // are skipped while a header and a path are left to read.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    LineWalk lines(QStringView(text).left(nul < 0 ? text.size() : nul));
    QString path;
    for (;;) {
        LineWalk ahead = lines;
        const QStringView line = ahead.next();
        // Judged before a last line is kept as the program: a web page may come as one line, and is no program then
        // either.
        if (line.trimmed().startsWith(u'<'))
            view.kind = Kind::NotAViewReply;
        if (ahead.atEnd())
            break;
        if (line.isEmpty()) {
            lines = ahead;
            continue;
        }
        path = ahead.next().toString();
        lines = ahead;
        break;
    }
    // Removing from the front of an unshared string moves its start; no character is copied.
    text.remove(0, lines.position());
    ProgramText program(std::move(text));
    if (view.kind == Kind::Program && program.lineCount() <= kMaxRefusalLines) {
        bool allNamed = !program.isEmpty();
        std::optional<QString> status;
        for (qsizetype i = 0; i < program.lineCount() && allNamed; ++i) {
            const QStringView line = program.line(i);
            const QStringView name = NameOf(line);
            allNamed = !name.isEmpty();
            if (name == u"Status")
                status = line.mid(name.size() + 1).toString();
        }
        if (allNamed && status) {
            view.kind = Kind::Refusal;
            view.refusal = *status;
        }
    }
    view.empty = program.isEmpty();
    view.program = std::move(program);
    view.filePath = UndoubleBackslashes(path);
    return view;
}

QString ViewText::labelText() const
{
    const QString prefix =
        empty ? QCoreApplication::translate("ViewText", "Empty File or Bad File Format: ") : QString();
    return prefix + PathForDisplay(filePath);
}

#include "state/ViewText.h"

#include "state/WorkingState.h"

#include <optional>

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

} // namespace

ViewText ViewText::FromText(QString text)
{
    ViewText view;
    if (HasForeignControl(text))
        view.kind = Kind::NotAViewReply;
    ProgramText program(std::move(text));
    qsizetype first = 0;
    while (program.lineCount() - first >= 2 && program.line(first).isEmpty())
        ++first;
    QString path;
    if (program.lineCount() - first >= 2) {
        if (program.line(first).trimmed().startsWith(u'<'))
            view.kind = Kind::NotAViewReply;
        path = program.line(first + 1).toString();
        first += 2;
    }
    program.removeFirstLines(first);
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
    const QString prefix = empty ? QStringLiteral("Empty File or Bad File Format: ") : QString();
    return prefix + PathForDisplay(filePath);
}

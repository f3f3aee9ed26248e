// A view reply body: decoded in the server's code page and split into the view page's path and program lines, kept
// as positions in one text.
#include "FuzzCheck.h"

#include "link/IniDocument.h"
#include "link/ReplyText.h"
#include "state/ViewText.h"

namespace {

// The lines as the text would read with every line break written as one LF and no break at the very end.
QString JoinedLikeText(QString text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

QStringList Lines(const ProgramText& program)
{
    QStringList lines;
    for (qsizetype i = 0; i < program.lineCount(); ++i)
        lines.append(program.line(i).toString());
    return lines;
}

// The text is the lines joined by LF, and every offset in it finds the line it lies in.
void RequireConsistent(const ProgramText& program)
{
    Require(program.text() == Lines(program).join(u'\n'), "the text is the lines joined by LF");
    for (qsizetype i = 0; i < program.lineCount(); ++i) {
        Require(program.lineAt(program.lineStart(i)) == i && program.lineAt(program.lineEnd(i)) == i,
                "a line's first character and its LF lie in that line");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const QString text = DecodeAnsi(InputBytes(data, size));
    Require(text.size() == static_cast<qsizetype>(size), "one character per byte");

    const QStringList split = SplitTextLines(text);
    Require(split.join(u'\n') == JoinedLikeText(text), "splitting keeps every character between the breaks");

    const ProgramText whole(text);
    Require(Lines(whole) == split, "the kept text splits as the text does");
    RequireConsistent(whole);

    const ViewText view = ViewText::FromText(text);
    const QStringList lines = Lines(view.program);
    Require(view.empty == lines.isEmpty(), "the empty flag says whether program lines are left");
    Require(lines.size() <= split.size() && lines == split.mid(split.size() - lines.size()),
            "the program lines are the last lines of the body");
    RequireConsistent(view.program);
    Require(!view.filePath.contains(u'\r') && !view.filePath.contains(u'\n'), "the path is one line");

    const QString label = view.labelText();
    const qsizetype prefix = view.empty ? QStringLiteral("Empty File or Bad File Format: ").size() : 0;
    Require(label.size() == prefix + view.filePath.size() + view.filePath.count(u'\\'),
            "the label adds one blank per backslash");
    return 0;
}

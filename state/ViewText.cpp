#include "state/ViewText.h"

#include "state/WorkingState.h"

QString UndoubleBackslashes(const QString& path)
{
    QString single = path;
    return single.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
}

ViewText ViewText::FromText(QString text)
{
    ViewText view;
    ProgramText program(std::move(text));
    qsizetype first = 0;
    while (program.lineCount() - first >= 2 && program.line(first).isEmpty())
        ++first;
    QString path;
    if (program.lineCount() - first >= 2) {
        path = program.line(first + 1).toString();
        first += 2;
    }
    program.removeFirstLines(first);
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

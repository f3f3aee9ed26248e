#include "state/ViewText.h"

#include "link/IniDocument.h"
#include "state/WorkingState.h"

QString UndoubleBackslashes(const QString& path)
{
    QString single = path;
    return single.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
}

ViewText ViewText::FromText(const QString& text)
{
    ViewText view;
    QStringList lines = SplitTextLines(text);
    qsizetype first = 0;
    while (lines.size() - first >= 2 && lines.at(first).isEmpty())
        ++first;
    QString path;
    if (lines.size() - first >= 2) {
        path = lines.at(first + 1);
        first += 2;
    }
    view.lines = first == 0 ? std::move(lines) : lines.mid(first);
    view.empty = view.lines.isEmpty();
    view.filePath = UndoubleBackslashes(path);
    return view;
}

QString ViewText::labelText() const
{
    const QString prefix = empty ? QStringLiteral("Empty File or Bad File Format: ") : QString();
    return prefix + PathForDisplay(filePath);
}

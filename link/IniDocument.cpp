#include "link/IniDocument.h"

#include <limits>

QStringList SplitTextLines(const QString& text)
{
    QStringList lines;
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    for (; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c == 0)
            break;
        if (c == u'\r' || c == u'\n') {
            lines.append(QString(data + start, i - start));
            if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (i > start)
        lines.append(QString(data + start, i - start));
    return lines;
}

QString TrimControls(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() < 33)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() < 33)
        --end;
    if (begin == 0 && end == text.size())
        return text;
    return text.mid(begin, end - begin);
}

bool SameTextAscii(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'A' && x <= u'Z')
            x += u'a' - u'A';
        if (y >= u'A' && y <= u'Z')
            y += u'a' - u'A';
        if (x != y)
            return false;
    }
    return true;
}

bool ParseIniInteger(const QString& text, int& value)
{
    QStringView digits(text);
    const bool hex =
        (text.size() > 2 && text.at(0) == u'0' && (text.at(1) == u'x' || text.at(1) == u'X')) || text.startsWith(u'$');
    if (hex) {
        // Hexadecimal values carry no sign and read as the 32-bit pattern they spell, so "$FFFFFFFF" is -1.
        digits = digits.mid(text.at(0) == u'$' ? 1 : 2);
        if (digits.isEmpty() || digits.size() > 8)
            return false;
        quint32 bits = 0;
        for (const QChar c : digits) {
            const char16_t u = c.unicode();
            int d = -1;
            if (u >= u'0' && u <= u'9')
                d = u - u'0';
            else if (u >= u'a' && u <= u'f')
                d = u - u'a' + 10;
            else if (u >= u'A' && u <= u'F')
                d = u - u'A' + 10;
            if (d < 0)
                return false;
            bits = bits * 16 + static_cast<quint32>(d);
        }
        value = static_cast<int>(bits);
        return true;
    }
    bool negative = false;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    if (digits.isEmpty())
        return false;
    qint64 magnitude = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    const qint64 signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(signedValue);
    return true;
}

void IniDocument::loadText(const QString& text)
{
    m_sections.clear();
    Section* open = nullptr;
    const QStringList lines = SplitTextLines(text);
    for (const QString& raw : lines) {
        const QString line = TrimControls(raw);
        if (line.isEmpty() || line.front() == u';')
            continue;
        if (line.front() == u'[' && line.back() == u']') {
            m_sections.append(Section{TrimControls(line.mid(1, line.size() - 2)), {}, {}});
            open = &m_sections.last();
            continue;
        }
        if (!open)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0) {
            const QString name = TrimControls(line.left(eq));
            const QString folded = name.toCaseFolded();
            if (!open->keys.contains(folded))
                open->keys.insert(folded, open->lines.size());
            open->lines.append(Line{name, TrimControls(line.mid(eq + 1)), true});
        } else
            open->lines.append(Line{QString(), line, false});
    }
}

const IniDocument::Line* IniDocument::findEntry(const QString& section, const QString& key) const
{
    for (const Section& s : m_sections) {
        if (s.name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        const auto found = s.keys.constFind(key.toCaseFolded());
        return found == s.keys.cend() ? nullptr : &s.lines.at(found.value());
    }
    return nullptr;
}

bool IniDocument::hasKey(const QString& section, const QString& key) const
{
    return findEntry(section, key) != nullptr;
}

QString IniDocument::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Line* line = findEntry(section, key);
    return line ? line->value : defaultValue;
}

int IniDocument::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    int value = 0;
    return ParseIniInteger(readString(section, key, QString()), value) ? value : defaultValue;
}

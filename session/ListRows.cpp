/*
 * Keeps the folder page's rows as offsets into the reply texts held in m_texts, and builds a row's
 * strings only when the row is read. useText must come before any append, because offsetOf
 * measures each view against the last text held, and each row records that text's index as its
 * source. Reading goes through slice, which copies the stored range out of the source text.
 */
#include "session/ListRows.h"

#include "base/LargePages.h"
#include "session/Listings.h"

void ListRows::clear()
{
    // Assigning an empty vector lets go of the rows' storage as well as the rows.
    m_rows = QVector<Row>();
    m_texts.clear();
}

void ListRows::reserve(qsizetype rows)
{
    m_rows.reserve(m_rows.size() + rows);
    // The advice covers only the newly reserved tail past the current rows: 1000 rows take 1000 ×
    // 24 bytes, since a Row's five qint32 and one bool pad to 24.
    AdviseLargePages(m_rows.data() + m_rows.size(), rows * qsizetype(sizeof(Row)));
}

void ListRows::useText(const QString& text)
{
    // The folder and the file rows of one reply share its text.
    if (m_texts.isEmpty() || !m_texts.constLast().isSharedWith(text))
        m_texts.append(text);
}

qint32 ListRows::offsetOf(QStringView part) const
{
    const QString& text = m_texts.constLast();
    Q_ASSERT(part.isEmpty() ||
             (part.data() >= text.constData() && part.data() + part.size() <= text.constData() + text.size()));
    // An empty view maps to 0 whatever its data pointer is, so a missing entry becomes a row of
    // start 0 and length 0.
    return part.isEmpty() ? 0 : static_cast<qint32>(part.data() - text.constData());
}

void ListRows::appendFolder(QStringView name)
{
    const qint32 start = offsetOf(name);
    const auto length = static_cast<qint32>(name.size());
    // A folder's detail is empty: it starts where the name starts and has length 0.
    m_rows.append(Row{start, length, start, 0, static_cast<qint32>(m_texts.size() - 1), true});
}

void ListRows::appendFile(QStringView value)
{
    const qsizetype split = value.indexOf(u';');
    const QStringView name = split < 0 ? value : value.first(split);
    const QStringView detail = split < 0 ? value : value.sliced(split + 1);
    m_rows.append(Row{offsetOf(name), static_cast<qint32>(name.size()), offsetOf(detail),
                      static_cast<qint32>(detail.size()), static_cast<qint32>(m_texts.size() - 1), false});
}

QString ListRows::slice(qint32 source, qint32 start, qint32 length) const
{
    // A zero length gives a null string without reading the text.
    return length == 0 ? QString() : QString(m_texts.at(source).constData() + start, length);
}

QString ListRows::text(int index) const
{
    const Row& row = m_rows.at(index);
    return slice(row.source, row.textStart, row.textLength);
}

QString ListRows::detail(int index) const
{
    const Row& row = m_rows.at(index);
    return slice(row.source, row.detailStart, row.detailLength);
}

ListRow ListRows::at(int index) const
{
    ListRow row;
    row.text = text(index);
    row.detail = detail(index);
    row.folder = isFolder(index);
    return row;
}

#pragma once

#include "session/ListRow.h"

#include <QString>
#include <QStringView>
#include <QVector>

// The rows of the folder page, kept as positions in the reply texts they were read from. A listing of a million
// rows costs a few integers per row beside the reply's own text, and a row's strings are made only when someone
// reads that row, which the list does only for the rows in sight.
class ListRows
{
public:
    int size() const { return static_cast<int>(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    void clear();

    // Rows from now on read their texts from this text; a row's name and detail are positions in it.
    void useText(const QString& text);
    void reserve(qsizetype rows);
    void appendFolder(QStringView name);
    // A file row's value is "name;detail"; without a ";" the whole value is both.
    void appendFile(QStringView value);

    bool isFolder(int index) const { return m_rows.at(index).folder; }
    QString text(int index) const;
    QString detail(int index) const;
    ListRow at(int index) const;

private:
    struct Row {
        qint32 textStart = 0;
        qint32 textLength = 0;
        qint32 detailStart = 0;
        qint32 detailLength = 0;
        qint32 source = 0;
        bool folder = false;
    };
    // A position in the current text; a view that lies outside it is a program error, not a reply's fault.
    qint32 offsetOf(QStringView part) const;
    QString slice(qint32 source, qint32 start, qint32 length) const;

    QVector<QString> m_texts;
    QVector<Row> m_rows;
};

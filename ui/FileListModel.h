#pragma once

#include "session/ListRow.h"

#include <QAbstractListModel>
#include <QPixmap>
#include <QVector>

// The rows of the folder page: folder rows (with the folder picture, indented text and the folder tag) then file
// rows (name and detail). Rows are added a group at a time so that the list lays out once per group.
class FileListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { DetailRole = Qt::UserRole + 1, TagRole, TextOffsetRole, HasPictureRole };

    using Row = ListRow;

    using QAbstractListModel::QAbstractListModel;

    void setPicture(const QPixmap& picture) { m_picture = picture; }
    void clear();
    void appendRows(QVector<Row> rows);
    const Row& row(int index) const { return m_rows.at(index); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QVector<Row> m_rows;
    QPixmap m_picture;
};

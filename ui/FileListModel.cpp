#include "ui/FileListModel.h"

void FileListModel::clear()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    m_rows.squeeze();
    endResetModel();
}

void FileListModel::appendRows(QVector<Row> rows)
{
    if (rows.isEmpty())
        return;
    const int first = static_cast<int>(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
    if (m_rows.isEmpty())
        m_rows = std::move(rows);
    else
        m_rows.append(rows);
    endInsertRows();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& r = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return r.text;
    case Qt::AccessibleDescriptionRole:
    case DetailRole:
        return r.detail;
    case TagRole:
        return r.tag;
    case TextOffsetRole:
        return r.textOffset;
    case HasPictureRole:
        return r.hasPicture;
    case Qt::DecorationRole:
        return r.hasPicture ? QVariant(m_picture) : QVariant();
    default:
        return {};
    }
}

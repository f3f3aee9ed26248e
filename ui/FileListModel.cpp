#include "ui/FileListModel.h"

#include "session/Listings.h"

void FileListModel::clear()
{
    if (m_count == 0) {
        m_rows = nullptr;
        return;
    }
    beginResetModel();
    m_rows = nullptr;
    m_count = 0;
    endResetModel();
}

void FileListModel::rowsAppended(const ListRows& rows, int first)
{
    Q_ASSERT(first == m_count);
    if (rows.size() <= m_count)
        return;
    beginInsertRows(QModelIndex(), m_count, rows.size() - 1);
    m_rows = &rows;
    m_count = rows.size();
    endInsertRows();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_count)
        return {};
    const int row = index.row();
    const bool folder = m_rows->isFolder(row);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_rows->text(row);
    case Qt::AccessibleDescriptionRole:
    case DetailRole:
        return m_rows->detail(row);
    case TagRole:
        return folder ? FolderRowTag : 0;
    case TextOffsetRole:
        return folder ? kFolderTextOffset : 0;
    case HasPictureRole:
        return folder;
    case Qt::DecorationRole:
        return folder ? QVariant(m_picture) : QVariant();
    default:
        return {};
    }
}

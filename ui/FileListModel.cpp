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

FileListModel::Row FileListModel::row(int index) const
{
    const ListRow listed = m_rows->at(index);
    Row row{listed.text, listed.detail};
    if (listed.folder) {
        // The session's placeholder for a folder without subfolders is its own text, shown in the operator's
        // language; what the session compares stays its English one.
        if (listed.text == kNoSubfolders)
            row.text = tr("No Subfolders");
        row.tag = FolderRowTag;
        row.textOffset = kFolderTextOffset;
        row.hasPicture = true;
    }
    return row;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_count)
        return {};
    // Only rows in sight are asked for, so making the whole row for each question costs nothing that shows.
    const Row row = this->row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row.text;
    case Qt::AccessibleDescriptionRole:
    case DetailRole:
        return row.detail;
    case TagRole:
        return row.tag;
    case TextOffsetRole:
        return row.textOffset;
    case HasPictureRole:
        return row.hasPicture;
    case Qt::DecorationRole:
        return row.hasPicture ? QVariant(m_picture) : QVariant();
    default:
        return {};
    }
}

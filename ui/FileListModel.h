#pragma once

#include "session/ListRows.h"

#include <QAbstractListModel>
#include <QPixmap>

// The rows of the folder page, read from the session's own list: folder rows (with the folder picture, indented
// text and the folder tag) then file rows (name and detail). The model copies nothing; a row's texts are made when
// the list asks for them, which it does for the rows in sight.
class FileListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { DetailRole = Qt::UserRole + 1, TagRole, TextOffsetRole, HasPictureRole };

    using QAbstractListModel::QAbstractListModel;

    void setPicture(const QPixmap& picture) { m_picture = picture; }
    void clear();
    // The rows from first on are new. The list must stay alive until the model is cleared or destroyed.
    void rowsAppended(const ListRows& rows, int first);
    ListRow row(int index) const { return m_rows->at(index); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const ListRows* m_rows = nullptr;
    int m_count = 0;
    QPixmap m_picture;
};

#pragma once

#include "session/ListRows.h"

#include <QAbstractListModel>
#include <QPixmap>

// The tag of every row whose tap moves to another folder.
constexpr int FolderRowTag = 999;

// The rows of the folder page, read from the session's own list: folder rows (with the folder picture, indented
// text and the folder tag) then file rows (name and detail). The model copies nothing; a row's texts are made when
// the list asks for them, which it does for the rows in sight.
class FileListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { DetailRole = Qt::UserRole + 1, TagRole, TextOffsetRole, HasPictureRole };

    // A row as the list draws it: a folder row has the folder tag and picture and its text stands in past the
    // picture.
    struct Row {
        QString text;
        QString detail;
        int tag = 0;
        int textOffset = 0;
        bool hasPicture = false;
    };
    // How far a folder row's text stands in from the row's left edge, past the folder picture.
    static constexpr int kFolderTextOffset = 40;

    using QAbstractListModel::QAbstractListModel;

    void setPicture(const QPixmap& picture) { m_picture = picture; }
    void clear();
    // The rows from first on are new. The list must stay alive until the model is cleared or destroyed.
    void rowsAppended(const ListRows& rows, int first);
    Row row(int index) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const ListRows* m_rows = nullptr;
    int m_count = 0;
    QPixmap m_picture;
};

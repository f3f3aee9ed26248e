#pragma once

#include "session/ListRows.h"

#include <QWidget>

class FileListModel;
class FileRowsView;
class QLabel;
class QPushButton;

// The folder page: Back and Filter with the page's title, the current folder and mask, the list of the folder's
// subfolders and files, and Up Level, Home and Refresh. The list reads the session's own rows.
class FolderPage : public QWidget
{
    Q_OBJECT

public:
    explicit FolderPage(QWidget* parent = nullptr);

    // The folder path and mask, or a command's progress; painted at once, while the command goes on.
    void setPath(const QString& text);
    // The listing: emptied, rows from first on added (rows must outlive the list's use of them), complete.
    void clearRows();
    void appendRows(const ListRows& rows, int first);
    void listingDone();
    // Draws the folder pictures for this pixel ratio, so that they stay sharp on every screen.
    void setPictureRatio(qreal ratio);
    // The control that takes the keyboard when the page is shown.
    QWidget* firstControl() const;

signals:
    void backClicked();
    // Filter was clicked; the control carries its command's tag.
    void commandClicked(QObject* control);
    // A row was tapped, or chosen with Return or Enter.
    void rowTapped(int row);
    void upLevelClicked();
    void homeClicked();
    void refreshClicked();

private:
    void build();
    void connectControls();
    void setKeyboardOrder();
    void setAccessibleNames();

    QPushButton* m_backButton = nullptr;
    QPushButton* m_filterButton = nullptr;
    QLabel* m_path = nullptr;
    FileListModel* m_rows = nullptr;
    FileRowsView* m_list = nullptr;
    QLabel* m_picture = nullptr;
    QPushButton* m_upLevelButton = nullptr;
    QPushButton* m_homeButton = nullptr;
    QPushButton* m_refreshButton = nullptr;
};

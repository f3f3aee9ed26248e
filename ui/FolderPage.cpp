/*
 * Builds the folder page's controls and turns their clicks into the page's signals, while the
 * owner fills the list through setPath, clearRows, appendRows and listingDone, which pass the rows
 * on to a FileListModel shown by a FileRowsView. The constructor's steps keep a fixed order: build
 * creates every control, and the tagging, connections, keyboard order and accessible words all
 * read member pointers that stay null until then.
 */
#include "ui/FolderPage.h"

#include "ui/CommandTag.h"
#include "ui/FileListDelegate.h"
#include "ui/FileListModel.h"
#include "ui/FileRowsView.h"
#include "ui/PageParts.h"
#include "ui/Theme.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FolderPage::FolderPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FolderTab"));
    build();
    TagCommandControls(this);
    connectControls();
    setKeyboardOrder();
    setAccessibleNames();
}

void FolderPage::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_backButton = MakePageButton(this, QStringLiteral("FolderBackButton"), tr("Back"), 73, 34, kBackButtonReach);
    QLabel* title = MakePageLabel(this, QStringLiteral("Label6"), tr("Current Folder"), 18);
    m_filterButton =
        MakePageButton(this, QStringLiteral("FolderSearchButton"), tr("Filter"), 73, 34, kFilterButtonReach);
    column->addWidget(MakePageToolBar(this, m_backButton, title, m_filterButton));

    // The panel is 65 high and its layout keeps 4 above and 4 below, which leaves 65 - 4 - 4 = 57
    // for the path label.
    auto* pathPanel = new QWidget(this);
    pathPanel->setFixedHeight(65);
    auto* pathLayout = new QVBoxLayout(pathPanel);
    pathLayout->setContentsMargins(5, 4, 5, 4);
    m_path = MakePageLabel(pathPanel, QStringLiteral("PathLabel"), tr("Path:"), 16);
    m_path->setFixedHeight(57);
    m_path->setWordWrap(true);
    m_path->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pathLayout->addWidget(m_path);
    column->addWidget(pathPanel);

    m_rows = new FileListModel(this);
    m_rows->setObjectName(QStringLiteral("FileListRows"));
    m_list = new FileRowsView(this);
    m_list->setObjectName(QStringLiteral("FileListView"));
    m_list->setModel(m_rows);
    m_list->setItemDelegate(new FileListDelegate(m_list));
    // The view places every row by this height alone, so it must equal the height the delegate
    // paints, or rows would overlap or leave gaps.
    m_list->setRowHeight(FileListDelegate::kRowHeight);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(m_list, 1);

    // The picture label is put in no layout; its 50 px width sets the size of the folder picture
    // drawn for it in setPictureRatio.
    m_picture = MakePageLabel(this, QStringLiteral("FolderImage"), QString());
    m_picture->setFixedSize(50, 50);
    m_picture->setVisible(false);

    // MakePageRow hands the row's layout back through this pointer, which stays null until that
    // call; the buttons are added to it after.
    QBoxLayout* row = nullptr;
    column->addWidget(MakePageRow(this, 60, &row, new PictureBar));
    row->setContentsMargins(5, 5, 5, 5);
    m_upLevelButton = MakePageButton(this, QStringLiteral("UpLevelButton"), tr("Up Level"), 120, 49);
    m_homeButton = MakePageButton(this, QStringLiteral("HomeFolderButton"), tr("Home"), 110, 49);
    m_refreshButton = MakePageButton(this, QStringLiteral("RefreshFoldersButton"), tr("Refresh"), 110, 49);
    row->addWidget(m_upLevelButton);
    // The two stretches keep Up Level at the left edge, Refresh at the right and Home between
    // them.
    row->addStretch();
    row->addWidget(m_homeButton);
    row->addStretch();
    row->addWidget(m_refreshButton);
}

void FolderPage::connectControls()
{
    connect(m_backButton, &QPushButton::clicked, this, &FolderPage::backClicked);
    // The button goes out with the signal so that the receiver can read the command's tag it
    // carries.
    connect(m_filterButton, &QPushButton::clicked, this, [this] { emit commandClicked(m_filterButton); });
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { emit rowTapped(index.row()); });
    connect(m_list, &QListView::activated, this, [this](const QModelIndex& index) {
        // A mouse click already arrives through clicked; activated adds the keyboard's Return and Enter.
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
            emit rowTapped(index.row());
    });
    connect(m_upLevelButton, &QPushButton::clicked, this, &FolderPage::upLevelClicked);
    connect(m_homeButton, &QPushButton::clicked, this, &FolderPage::homeClicked);
    connect(m_refreshButton, &QPushButton::clicked, this, &FolderPage::refreshClicked);
}

void FolderPage::setKeyboardOrder()
{
    SetKeyboardOrder({m_backButton, m_filterButton, m_list, m_upLevelButton, m_homeButton, m_refreshButton});
}

void FolderPage::setAccessibleNames()
{
    SetAccessibleWords({
        {m_backButton, tr("Back"), tr("Back to the main page")},
        {m_filterButton, tr("Filter"), tr("Set the file mask")},
        {m_list, tr("Current Folder"), tr("Folders and files of the current folder")},
        {m_upLevelButton, tr("Up Level"), tr("Go to the parent folder")},
        {m_homeButton, tr("Home"), tr("Go to the machine's home folder")},
        {m_refreshButton, tr("Refresh"), tr("List the current folder again")},
        {m_path, QString(), tr("Current folder and mask")},
    });
}

void FolderPage::setPath(const QString& text)
{
    m_path->setText(text);
    // repaint paints at once rather than when the event loop next runs, so the text shows while a
    // command still holds the thread.
    m_path->repaint();
}

void FolderPage::clearRows()
{
    m_rows->clear();
}

void FolderPage::appendRows(const ListRows& rows, int first)
{
    m_rows->rowsAppended(rows, first);
    // After every batch no row is selected and none is current, so no row keeps a mark from before
    // the batch.
    m_list->selectionModel()->clearSelection();
    m_list->setCurrentIndex(QModelIndex());
    // update only schedules a paint, so batches that arrive in quick succession share one;
    // listingDone paints at once when the listing is complete.
    m_list->viewport()->update();
}

void FolderPage::listingDone()
{
    m_list->viewport()->repaint();
}

void FolderPage::setPictureRatio(qreal ratio)
{
    m_picture->setPixmap(Theme::FolderPicture(m_picture->width(), ratio));
    // The rows get a picture of their own at the delegate's side; the viewport is repainted so
    // that rows already on screen take it.
    m_rows->setPicture(Theme::FolderPicture(FileListDelegate::kPictureSide, ratio));
    m_list->viewport()->update();
}

QWidget* FolderPage::firstControl() const
{
    return m_backButton;
}

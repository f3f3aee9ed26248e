#include "state/Listings.h"

#include "link/ReplyDocument.h"
#include "ui/FileListModel.h"
#include "ui/MainForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListView>

#include <algorithm>

namespace {

const QString kNoSubfolders = QStringLiteral("No Subfolders");
constexpr int kFolderTextOffset = 40;

int CappedCount(int count)
{
    return std::min(count, kMaxListRows);
}

FileListModel::Row FolderRow(const QString& text)
{
    FileListModel::Row row;
    row.text = text;
    row.tag = FolderRowTag;
    row.textOffset = kFolderTextOffset;
    row.hasPicture = true;
    return row;
}

void ClearSelection(TMainForm& form)
{
    form.FileListView->selectionModel()->clearSelection();
    form.FileListView->setCurrentIndex(QModelIndex());
}

} // namespace

void ClearFileList(TMainForm& form)
{
    form.FileListRows->clear();
}

void LoadFolderList(TMainForm& form)
{
    WorkingState& state = form.state();
    const IniDocument& reply = state.ReplyDocument;
    state.SetCurrentPath(ReadReplyString(reply, QStringLiteral("Path"), QString()));
    const int count = ReadReplyInteger(reply, QStringLiteral("FolderCount"), 0);
    if (count <= 0) {
        form.FileListRows->appendRows({FolderRow(kNoSubfolders)});
    } else {
        form.SetPathLabel(QStringLiteral("Loading..."));
        QVector<FileListModel::Row> rows;
        rows.reserve(CappedCount(count));
        for (int i = 0; i < CappedCount(count); ++i)
            rows.append(FolderRow(ReadReplyString(reply, QStringLiteral("Folder%1").arg(i), QString())));
        form.FileListRows->appendRows(std::move(rows));
    }
    ClearSelection(form);
    form.FileListView->viewport()->update();
}

void LoadFileList(TMainForm& form)
{
    WorkingState& state = form.state();
    const IniDocument& reply = state.ReplyDocument;
    state.SetFileMask(ReadReplyString(reply, QStringLiteral("Mask"), QStringLiteral("*")));
    state.ServerMode = ReadReplyInteger(reply, QStringLiteral("Mode"), 0);
    const int count = CappedCount(ReadReplyInteger(reply, QStringLiteral("FileCount"), 0));
    QVector<FileListModel::Row> rows;
    rows.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        const QString value = ReadReplyString(reply, QStringLiteral("File%1").arg(i), QString());
        FileListModel::Row row;
        const qsizetype split = value.indexOf(u';');
        row.text = split < 0 ? value : value.left(split);
        row.detail = split < 0 ? value : value.mid(split + 1);
        rows.append(std::move(row));
    }
    form.FileListRows->appendRows(std::move(rows));
    ClearSelection(form);
}

void RefreshPathLabel(TMainForm& form)
{
    const WorkingState& state = form.state();
    form.SetPathLabel(PathForDisplay(state.GetCurrentPath()) + state.GetFileMask());
    form.FileListView->viewport()->repaint();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void LoadMachineList(TMainForm& form)
{
    WorkingState& state = form.state();
    const IniDocument& reply = state.ReplyDocument;
    state.DefaultExt = ReadReplyString(reply, QStringLiteral("DefaultExt"), QStringLiteral("*"));
    const int count = CappedCount(ReadReplyInteger(reply, QStringLiteral("MachineCount"), 0));
    const QString current = ReadReplyString(reply, QStringLiteral("CurrentMachine"), QString());
    if (count <= 0)
        return;
    QStringList machines;
    machines.reserve(count);
    for (int i = 0; i < count; ++i)
        machines.append(ReadReplyString(reply, QStringLiteral("Machine%1").arg(i), QString()));
    QComboBox* box = form.MachineComboBox;
    box->clear();
    box->addItems(machines);
    int selected = -1;
    if (!current.isEmpty()) {
        for (int i = 0; i < machines.size(); ++i) {
            if (SameTextAscii(machines.at(i), current)) {
                selected = i;
                break;
            }
        }
    }
    box->setCurrentIndex(selected);
}

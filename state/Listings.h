#pragma once

class TMainForm;

// Far above any real folder or machine list; a reply claiming more rows than this is not believed beyond it.
constexpr int kMaxListRows = 1000000;
// The tag of every row whose tap moves to another folder.
constexpr int FolderRowTag = 999;

void ClearFileList(TMainForm& form);
void LoadFolderList(TMainForm& form);
void LoadFileList(TMainForm& form);
void RefreshPathLabel(TMainForm& form);
// The caller holds Busy while this runs, so that the selection it makes sends no machine command.
void LoadMachineList(TMainForm& form);

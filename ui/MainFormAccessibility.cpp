// What a screen reader says for each control of the window.
#include "ui/MainForm.h"

#include "ui/AddressComboBox.h"
#include "ui/ProgramView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>

void TMainForm::setAccessibleNames()
{
    const QList<std::pair<QWidget*, const char*>> names{
        {StatusButton, "Status: ask Brevant for its status and machines"},
        {SendButton, "Send the chosen file to the machine"},
        {ReceiveButton, "Receive a file from the machine"},
        {MachineComboBox, "Machine"},
        {FolderButton, "Find File: browse the PC's folders"},
        {ViewFileButton, "View File: read the chosen program"},
        {FileNameButton, "Filename: type a file name in the current folder"},
        {ResetButton, "Reset: cancel what Brevant is doing"},
        {SettingsButton, "Settings: server address and port"},
        {HelpButton, "Help: operating instructions"},
        {HelpBackButton, "Back to the main page"},
        {VertScrollBox1, "Instructions"},
        {SettingsBackButton, "Back to the main page, saving changed settings"},
        {IPAddressCombo, "Brevant IP address"},
        {PortNumber, "Port number"},
        {ConnectionButton, "Check Connection to Brevant"},
        {FolderBackButton, "Back to the main page"},
        {FolderSearchButton, "Filter: set the file mask"},
        {FileListView, "Folders and files"},
        {UpLevelButton, "Up Level: go to the parent folder"},
        {HomeFolderButton, "Home: go to the machine's home folder"},
        {RefreshFoldersButton, "Refresh the folder list"},
        {ViewBackButton, "Back to the main page"},
        {ViewMemo, "Program text"},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(QString::fromUtf8(name));

    // Labels that show server or operator text keep that text as their name; the description says what it is.
    const QList<std::pair<QLabel*, const char*>> descriptions{
        {StatusLabel, "Server status"},
        {FilenameLabel, "Chosen file"},
        {PathLabel, "Current folder and mask"},
        {ViewLabel, "File shown"},
        {ConnectionLabel, "Connection check result"},
    };
    for (const auto& [label, description] : descriptions)
        label->setAccessibleDescription(QString::fromUtf8(description));
}

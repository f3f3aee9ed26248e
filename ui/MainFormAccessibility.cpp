// What a screen reader says for each control of the window.
#include "ui/MainForm.h"

#include "ui/AddressComboBox.h"
#include "ui/FileRowsView.h"
#include "ui/ProgramView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>

#include <tuple>

void TMainForm::setAccessibleNames()
{
    // Voice control and screen readers match a control by its name, so the name is the caption the operator sees
    // (or, for a box, the caption of its label); what the control does goes into the description.
    const QList<std::tuple<QWidget*, const char*, const char*>> controls{
        {StatusButton, "Status", "Ask Brevant for its status and machines"},
        {SendButton, "Send", "Send the chosen file to the machine"},
        {ReceiveButton, "Receive", "Receive a file from the machine"},
        {MachineComboBox, "Machine", "Machine that Brevant sends to and receives from"},
        {FolderButton, "Find File", "Browse the PC's folders"},
        {ViewFileButton, "View File", "Read the chosen program"},
        {FileNameButton, "Filename", "Type a file name in the current folder"},
        {ResetButton, "Reset", "Cancel what Brevant is doing"},
        {SettingsButton, "Settings", "Server address and port"},
        {HelpButton, "Help", "Operating instructions"},
        {HelpBackButton, "Back", "Back to the main page"},
        {VertScrollBox1, "Instructions", "Operating instructions"},
        {SettingsBackButton, "Back", "Back to the main page, saving changed settings"},
        {IPAddressCombo, "Brevant IP Address", "Address of the PC that runs Brevant"},
        {PortNumber, "Port Number", "Port of Brevant's remote control"},
        {ConnectionButton, "Check Connection", "Check the connection to Brevant"},
        {FolderBackButton, "Back", "Back to the main page"},
        {FolderSearchButton, "Filter", "Set the file mask"},
        {FileListView, "Current Folder", "Folders and files of the current folder"},
        {UpLevelButton, "Up Level", "Go to the parent folder"},
        {HomeFolderButton, "Home", "Go to the machine's home folder"},
        {RefreshFoldersButton, "Refresh", "List the current folder again"},
        {ViewBackButton, "Back", "Back to the main page"},
        {ViewFindButton, "Find", "Find text in the program"},
    };
    for (const auto& [control, name, description] : controls) {
        control->setAccessibleName(QString::fromUtf8(name));
        control->setAccessibleDescription(QString::fromUtf8(description));
    }
    ViewMemo->setAccessibleName(QStringLiteral("Program text"));
    // On Linux a reader names an entry box by the label that labels it and reads the box's own name as its text.
    for (const auto& [label, box] :
         {std::pair<QLabel*, QWidget*>{Label4, MachineComboBox}, std::pair<QLabel*, QWidget*>{Text2, IPAddressCombo},
          std::pair<QLabel*, QWidget*>{Text3, PortNumber}})
        label->setBuddy(box);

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

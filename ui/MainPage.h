#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// The first page: the title with the Status, Send and Receive buttons, the server's status, the machine drop-down,
// the chosen file with Find File and View File, and the strips with Filename, Reset, Settings and Help. It shows what
// it is given and reports what the operator does; the window decides what that means.
class MainPage : public QWidget
{
    Q_OBJECT

public:
    explicit MainPage(QWidget* parent = nullptr);

    // The server's status text, in the colour of the mode of the reply it came with (0 none, 1 idle, 2 a transfer).
    void setStatus(const QString& text, int serverMode);
    void setFileName(const QString& text);
    // Fills the machine drop-down and selects one (-1 for none); the drop-down reports the change as it reports a
    // pick.
    void setMachines(const QStringList& machines, int selected);
    // Selects the machine at this position again, without reporting it.
    void revertMachine(int index);
    // The control that takes the keyboard when the page is shown.
    QWidget* firstControl() const;

signals:
    // A command button was clicked: Status, Send or Receive; the control carries its command's tag.
    void commandClicked(QObject* control);
    void viewFileClicked(QObject* control);
    // The machine selection changed, and the operator picked from the drop-down (after the change, if any).
    void machinePicked(QObject* control, int index);
    void machineActivated();
    void resetClicked();
    void fileNameClicked();
    void folderClicked();
    void settingsClicked();
    void helpClicked();

private:
    void build();
    void connectControls();
    void setKeyboardOrder();
    void setAccessibleNames();

    QPushButton* m_statusButton = nullptr;
    QPushButton* m_sendButton = nullptr;
    QPushButton* m_receiveButton = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_machineCaption = nullptr;
    QComboBox* m_machines = nullptr;
    QLabel* m_fileName = nullptr;
    QPushButton* m_folderButton = nullptr;
    QPushButton* m_viewFileButton = nullptr;
    QPushButton* m_fileNameButton = nullptr;
    QPushButton* m_resetButton = nullptr;
    QPushButton* m_settingsButton = nullptr;
    QPushButton* m_helpButton = nullptr;
};

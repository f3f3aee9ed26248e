#include "ui/MainPage.h"

#include "ui/CommandTag.h"
#include "ui/PageParts.h"
#include "ui/Theme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MainPage::MainPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainTab"));
    build();
    TagCommandControls(this);
    connectControls();
    setKeyboardOrder();
    setAccessibleNames();
}

void MainPage::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* top = new PictureBar(this);
    top->setFixedHeight(98);
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(10, 4, 10, 8);
    QLabel* title = MakePageLabel(top, QStringLiteral("Text1"), QStringLiteral("Farolin"), 25);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setStyleSheet(QStringLiteral("color: #ffc857; font-weight: bold;"));
    topColumn->addWidget(title);
    auto* topButtons = new QHBoxLayout;
    m_statusButton = MakePageButton(top, QStringLiteral("StatusButton"), tr("Status"), 73, 35);
    m_sendButton = MakePageButton(top, QStringLiteral("SendButton"), tr("Send"), 73, 35);
    m_receiveButton = MakePageButton(top, QStringLiteral("ReceiveButton"), tr("Receive"), 73, 35);
    topButtons->addWidget(m_statusButton);
    topButtons->addStretch();
    topButtons->addWidget(m_sendButton);
    topButtons->addStretch();
    topButtons->addWidget(m_receiveButton);
    topColumn->addLayout(topButtons);
    column->addWidget(top);

    QBoxLayout* row = nullptr;
    column->addWidget(MakePageRow(this, 75, &row));
    row->setContentsMargins(0, 0, 0, 0);
    QLabel* statusCaption = MakePageLabel(this, QStringLiteral("Label2"), tr("Status:"));
    statusCaption->setFixedWidth(75);
    statusCaption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    statusCaption->setContentsMargins(0, 9, 0, 0);
    m_status = MakePageLabel(this, QStringLiteral("StatusLabel"), QStringLiteral("---"), 16);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status->setContentsMargins(5, 7, 5, 0);
    m_status->setWordWrap(true);
    m_status->setStyleSheet(QStringLiteral("color: #ff0000;"));
    row->addWidget(statusCaption, 0, Qt::AlignTop);
    row->addWidget(m_status, 1);

    column->addWidget(MakePageRow(this, 60, &row));
    m_machineCaption = MakePageLabel(this, QStringLiteral("Label4"), tr("Machine:"));
    m_machines = new QComboBox(this);
    m_machines->setObjectName(QStringLiteral("MachineComboBox"));
    m_machines->setFixedSize(193, 30);
    row->addStretch();
    row->addWidget(m_machineCaption);
    row->addWidget(m_machines);
    row->addStretch();

    column->addWidget(MakePageRow(this, 82, &row));
    QLabel* fileCaption = MakePageLabel(this, QStringLiteral("Label3"), tr("File:"));
    m_fileName = MakePageLabel(this, QStringLiteral("FilenameLabel"), QStringLiteral("---"), 13);
    m_fileName->setFixedSize(270, 55);
    m_fileName->setWordWrap(true);
    m_fileName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    row->addStretch();
    row->addWidget(fileCaption, 0, Qt::AlignTop);
    row->addWidget(m_fileName);
    row->addStretch();

    column->addWidget(MakePageRow(this, 50, &row));
    m_folderButton = MakePageButton(this, QStringLiteral("FolderButton"), tr("Find File"), 100, 36);
    m_viewFileButton = MakePageButton(this, QStringLiteral("ViewFileButton"), tr("View File"), 100, 36);
    row->addStretch();
    row->addWidget(m_folderButton);
    row->addSpacing(40);
    row->addWidget(m_viewFileButton);
    row->addStretch();

    column->addStretch();

    QWidget* fileStrip = MakePageRow(this, 56, &row, new PictureBar);
    fileStrip->setObjectName(QStringLiteral("Image2"));
    m_fileNameButton = MakePageButton(fileStrip, QStringLiteral("FileNameButton"), tr("Filename"), 100, 35);
    m_resetButton = MakePageButton(fileStrip, QStringLiteral("ResetButton"), tr("Reset"), 80, 35);
    row->addWidget(m_fileNameButton);
    row->addStretch();
    row->addWidget(m_resetButton);
    column->addWidget(fileStrip);

    QWidget* setupStrip = MakePageRow(this, 56, &row, new PictureBar);
    setupStrip->setObjectName(QStringLiteral("Image1"));
    m_settingsButton = MakePageButton(setupStrip, QStringLiteral("SettingsButton"), tr("Settings"), 100, 35);
    m_helpButton = MakePageButton(setupStrip, QStringLiteral("HelpButton"), tr("Help"), 80, 35);
    row->addWidget(m_settingsButton);
    row->addStretch();
    row->addWidget(m_helpButton);
    column->addWidget(setupStrip);
}

void MainPage::connectControls()
{
    for (QPushButton* button : {m_statusButton, m_sendButton, m_receiveButton})
        connect(button, &QPushButton::clicked, this, [this, button] { emit commandClicked(button); });
    connect(m_viewFileButton, &QPushButton::clicked, this, [this] { emit viewFileClicked(m_viewFileButton); });
    connect(m_machines, &QComboBox::currentIndexChanged, this,
            [this](int index) { emit machinePicked(m_machines, index); });
    connect(m_machines, &QComboBox::activated, this, &MainPage::machineActivated);
    connect(m_resetButton, &QPushButton::clicked, this, &MainPage::resetClicked);
    connect(m_fileNameButton, &QPushButton::clicked, this, &MainPage::fileNameClicked);
    connect(m_folderButton, &QPushButton::clicked, this, &MainPage::folderClicked);
    connect(m_settingsButton, &QPushButton::clicked, this, &MainPage::settingsClicked);
    connect(m_helpButton, &QPushButton::clicked, this, &MainPage::helpClicked);
}

void MainPage::setKeyboardOrder()
{
    SetKeyboardOrder({m_statusButton, m_sendButton, m_receiveButton, m_machines, m_folderButton, m_viewFileButton,
                      m_fileNameButton, m_resetButton, m_settingsButton, m_helpButton});
}

void MainPage::setAccessibleNames()
{
    SetAccessibleWords({
        {m_statusButton, tr("Status"), tr("Ask Brevant for its status and machines")},
        {m_sendButton, tr("Send"), tr("Send the chosen file to the machine")},
        {m_receiveButton, tr("Receive"), tr("Receive a file from the machine")},
        {m_machines, tr("Machine"), tr("Machine that Brevant sends to and receives from")},
        {m_folderButton, tr("Find File"), tr("Browse the PC's folders")},
        {m_viewFileButton, tr("View File"), tr("Read the chosen program")},
        {m_fileNameButton, tr("Filename"), tr("Type a file name in the current folder")},
        {m_resetButton, tr("Reset"), tr("Cancel what Brevant is doing")},
        {m_settingsButton, tr("Settings"), tr("Server address and port")},
        {m_helpButton, tr("Help"), tr("Operating instructions")},
    });
    // On Linux a reader names an entry box by the label that labels it and reads the box's own name as its text.
    m_machineCaption->setBuddy(m_machines);
    // Labels that show server or operator text keep that text as their name; the description says what it is.
    m_status->setAccessibleDescription(tr("Server status"));
    m_fileName->setAccessibleDescription(tr("Chosen file"));
}

void MainPage::setStatus(const QString& text, int serverMode)
{
    m_status->setText(text);
    // Red without a transfer line, aqua when idle, lime while a transfer runs.
    const char* name = serverMode == 1 ? "#00ffff" : serverMode == 2 ? "#00ff00" : "#ff0000";
    const QString style = QStringLiteral("color: %1;").arg(QLatin1String(name));
    // Setting a style sheet polishes the label again and lays out its row, even when nothing changed.
    if (m_status->styleSheet() != style)
        m_status->setStyleSheet(style);
}

void MainPage::setFileName(const QString& text)
{
    m_fileName->setText(text);
}

void MainPage::setMachines(const QStringList& machines, int selected)
{
    // The session's own list: filling the box is no pick of the operator's.
    const QSignalBlocker quiet(m_machines);
    m_machines->clear();
    m_machines->addItems(machines);
    m_machines->setCurrentIndex(selected);
}

void MainPage::revertMachine(int index)
{
    const QSignalBlocker quiet(m_machines);
    m_machines->setCurrentIndex(index);
}

QWidget* MainPage::firstControl() const
{
    return m_statusButton;
}

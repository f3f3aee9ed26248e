#include "ui/MainForm.h"

#include "link/FarolinError.h"
#include "link/ServerNames.h"
#include "session/CommandTable.h"
#include "session/Session.h"
#include "settings/ProductInfo.h"
#include "ui/AddressComboBox.h"
#include "ui/CommandInputGuard.h"
#include "ui/DesktopNotifier.h"
#include "ui/FileListDelegate.h"
#include "ui/FileListModel.h"
#include "ui/FileRowsView.h"
#include "ui/FindBar.h"
#include "ui/HelpContent.h"
#include "ui/ProgramView.h"
#include "ui/Prompt.h"
#include "ui/SingleLineValidator.h"
#include "ui/SlidingTabControl.h"
#include "ui/TextPictureSplit.h"
#include "ui/Theme.h"
#include "ui/ToolpathPanel.h"
#include "ui/TouchButton.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kClientWidth = 397;
constexpr int kClientHeight = 596;
// The size of every text whose size is not given by its control.
constexpr int kPlainFontSize = 15;
// How far the touch area of a Back button and of the Filter button reaches past the face.
constexpr QMargins kBackButtonReach(5, 5, 10, 5);
constexpr QMargins kFilterButtonReach(10, 5, 5, 5);
// A 35-high face in a 44-high tool bar sits 4 below the window's top edge, so only 4 of its reach upwards exist.
constexpr QMargins kToolBarBackButtonReach(5, 4, 10, 5);
constexpr QMargins kToolBarRightButtonReach(10, 4, 5, 5);

QFont PixelFont(int pixelSize)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    return font;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, int width, int height,
                        const QMargins& reach = QMargins())
{
    QPushButton* button = nullptr;
    if (reach.isNull()) {
        button = new QPushButton(text, parent);
        button->setFixedSize(width, height);
    } else {
        button = new TouchButton(text, QSize(width, height), reach, parent);
    }
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int pixelSize = 0)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Server and operator texts are shown as the characters they are, never as markup or links.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    if (pixelSize > 0)
        label->setFont(PixelFont(pixelSize));
    return label;
}

QWidget* MakeRow(QWidget* parent, int height, QBoxLayout** layout, QWidget* background = nullptr)
{
    QWidget* row = background ? background : new QWidget(parent);
    row->setParent(parent);
    row->setFixedHeight(height);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(8, 0, 8, 0);
    box->setSpacing(6);
    *layout = box;
    return row;
}

QWidget* MakeToolBar(QWidget* parent, QPushButton* left, QLabel* title, QWidget* right)
{
    auto* bar = new PictureBar(parent);
    bar->setFixedHeight(44);
    auto* box = new QHBoxLayout(bar);
    // The bar's buttons reach to its edges with their touch areas; their faces sit 5 in from the ends.
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(left);
    box->addWidget(title, 1);
    title->setAlignment(Qt::AlignCenter);
    if (right)
        box->addWidget(right);
    else
        box->addSpacing(left->width());
    return bar;
}

} // namespace

int TagOf(const QObject* control)
{
    return control ? control->property("Tag").toInt() : 0;
}

TMainForm::TMainForm(const QString& userFilesPath, Prompt* prompt, const Timings& timings, QWidget* parent)
    : QMainWindow(parent), m_timings(timings), m_prompt(prompt), m_session(std::make_unique<Session>(*this, timings))
{
    if (!m_prompt) {
        m_ownPrompt = std::make_unique<DialogPrompt>(this);
        m_prompt = m_ownPrompt.get();
    }
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Farolin"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setStyleSheet(Theme::StyleSheet());
    // Children take this size unless they are given their own; dialogs and menus, being windows, keep theirs.
    setFont(PixelFont(kPlainFontSize));

    auto* background = new TiledBackground(this);
    setCentralWidget(background);
    auto* backgroundLayout = new QVBoxLayout(background);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);
    TabControl1 = new SlidingTabControl(background);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setSlideDuration(m_timings.slideMs);
    backgroundLayout->addWidget(TabControl1);

    buildMainTab();
    buildHelpTab();
    buildSettingsTab();
    buildFolderTab();
    buildViewTab();
    buildActions();

    NotificationTimer = &m_session->notificationTimer();
    FolderTimer = new QTimer(this);
    FolderTimer->setObjectName(QStringLiteral("FolderTimer"));
    FolderTimer->setInterval(m_timings.folderTimerMs);

    m_commandInput = new CommandInputGuard(
        this,
        [this](const QWidget* control) {
            // Check Connection is never locked, but refuses a click while a request holds the window.
            return control->isEnabled() && !(control == ConnectionButton && m_session->busy());
        },
        [this] { m_session->CancelRequest(); });
    m_notifier = new DesktopNotifier(this);

    connectHandlers();
    setKeyboardOrder();
    setAccessibleNames();
    setFixedSize(kClientWidth, kClientHeight);
    FormCreate(userFilesPath);
}

void TMainForm::FormCreate(const QString& userFilesPath)
{
    m_session->setUserFilesPath(userFilesPath);
    for (const CommandRow& row : kCommandTable) {
        if (!row.control.isEmpty())
            findChild<QObject*>(QString(row.control))->setProperty("Tag", static_cast<int>(row.type));
    }
    // The session made its HTTP client when it was made.
    Image2->setFixedHeight(Image1->height());
    setPageIndex(0);
    m_session->LoadSettings();
    // The help page's last line is built with the page; its text is settled now.
    m_versionLine = QStringLiteral("ver. ") + GetExeVersion() + QStringLiteral(" More Info at ") + kMakerWebAddress;
    m_session->ClearReply();
}

TMainForm::~TMainForm()
{
    // The list reads the session's rows, and the session goes before the list's model does.
    FileListRows->clear();
    // The session also goes before the controls: a window destroyed while shown hides them afterwards, and the box
    // that loses the focus then would hand its text to a session that is gone.
    for (QObject* control : findChildren<QObject*>())
        control->disconnect(this);
    FormDestroy();
}

void TMainForm::FormDestroy()
{
    m_session->ClearReply();
}

void TMainForm::buildMainTab()
{
    MainTab = new QWidget;
    MainTab->setObjectName(QStringLiteral("MainTab"));
    auto* column = new QVBoxLayout(MainTab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* top = new PictureBar(MainTab);
    top->setFixedHeight(98);
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(10, 4, 10, 8);
    Text1 = MakeLabel(top, QStringLiteral("Text1"), QStringLiteral("Farolin"), 25);
    Text1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Text1->setStyleSheet(QStringLiteral("color: #ffc857; font-weight: bold;"));
    topColumn->addWidget(Text1);
    auto* topButtons = new QHBoxLayout;
    StatusButton = MakeButton(top, QStringLiteral("StatusButton"), QStringLiteral("Status"), 73, 35);
    SendButton = MakeButton(top, QStringLiteral("SendButton"), QStringLiteral("Send"), 73, 35);
    ReceiveButton = MakeButton(top, QStringLiteral("ReceiveButton"), QStringLiteral("Receive"), 73, 35);
    topButtons->addWidget(StatusButton);
    topButtons->addStretch();
    topButtons->addWidget(SendButton);
    topButtons->addStretch();
    topButtons->addWidget(ReceiveButton);
    topColumn->addLayout(topButtons);
    column->addWidget(top);

    QBoxLayout* row = nullptr;
    column->addWidget(MakeRow(MainTab, 75, &row));
    row->setContentsMargins(0, 0, 0, 0);
    Label2 = MakeLabel(MainTab, QStringLiteral("Label2"), QStringLiteral("Status:"));
    Label2->setFixedWidth(75);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setContentsMargins(0, 9, 0, 0);
    StatusLabel = MakeLabel(MainTab, QStringLiteral("StatusLabel"), QStringLiteral("---"), 16);
    StatusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StatusLabel->setContentsMargins(5, 7, 5, 0);
    StatusLabel->setWordWrap(true);
    StatusLabel->setStyleSheet(QStringLiteral("color: #ff0000;"));
    row->addWidget(Label2, 0, Qt::AlignTop);
    row->addWidget(StatusLabel, 1);

    column->addWidget(MakeRow(MainTab, 60, &row));
    Label4 = MakeLabel(MainTab, QStringLiteral("Label4"), QStringLiteral("Machine:"));
    MachineComboBox = new QComboBox(MainTab);
    MachineComboBox->setObjectName(QStringLiteral("MachineComboBox"));
    MachineComboBox->setFixedSize(193, 30);
    row->addStretch();
    row->addWidget(Label4);
    row->addWidget(MachineComboBox);
    row->addStretch();

    column->addWidget(MakeRow(MainTab, 82, &row));
    Label3 = MakeLabel(MainTab, QStringLiteral("Label3"), QStringLiteral("File:"));
    FilenameLabel = MakeLabel(MainTab, QStringLiteral("FilenameLabel"), QStringLiteral("---"), 13);
    FilenameLabel->setFixedSize(270, 55);
    FilenameLabel->setWordWrap(true);
    FilenameLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    row->addStretch();
    row->addWidget(Label3, 0, Qt::AlignTop);
    row->addWidget(FilenameLabel);
    row->addStretch();

    column->addWidget(MakeRow(MainTab, 50, &row));
    FolderButton = MakeButton(MainTab, QStringLiteral("FolderButton"), QStringLiteral("Find File"), 100, 36);
    ViewFileButton = MakeButton(MainTab, QStringLiteral("ViewFileButton"), QStringLiteral("View File"), 100, 36);
    row->addStretch();
    row->addWidget(FolderButton);
    row->addSpacing(40);
    row->addWidget(ViewFileButton);
    row->addStretch();

    column->addStretch();

    Image2 = MakeRow(MainTab, 56, &row, new PictureBar);
    Image2->setObjectName(QStringLiteral("Image2"));
    FileNameButton = MakeButton(Image2, QStringLiteral("FileNameButton"), QStringLiteral("Filename"), 100, 35);
    ResetButton = MakeButton(Image2, QStringLiteral("ResetButton"), QStringLiteral("Reset"), 80, 35);
    row->addWidget(FileNameButton);
    row->addStretch();
    row->addWidget(ResetButton);
    column->addWidget(Image2);

    Image1 = MakeRow(MainTab, 56, &row, new PictureBar);
    Image1->setObjectName(QStringLiteral("Image1"));
    SettingsButton = MakeButton(Image1, QStringLiteral("SettingsButton"), QStringLiteral("Settings"), 100, 35);
    HelpButton = MakeButton(Image1, QStringLiteral("HelpButton"), QStringLiteral("Help"), 80, 35);
    row->addWidget(SettingsButton);
    row->addStretch();
    row->addWidget(HelpButton);
    column->addWidget(Image1);

    TabControl1->addWidget(MainTab);
}

void TMainForm::buildHelpTab()
{
    HelpTab = new QWidget;
    HelpTab->setObjectName(QStringLiteral("HelpTab"));
    auto* column = new QVBoxLayout(HelpTab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    HelpBackButton =
        MakeButton(HelpTab, QStringLiteral("HelpBackButton"), QStringLiteral("Back"), 73, 35, kToolBarBackButtonReach);
    ToolBarLabel1 = MakeLabel(HelpTab, QStringLiteral("ToolBarLabel1"), QStringLiteral("Instructions"), 18);
    column->addWidget(MakeToolBar(HelpTab, HelpBackButton, ToolBarLabel1, nullptr));

    VertScrollBox1 = new QScrollArea(HelpTab);
    VertScrollBox1->setObjectName(QStringLiteral("VertScrollBox1"));
    VertScrollBox1->setWidgetResizable(true);
    VertScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(VertScrollBox1, 1);
    TabControl1->addWidget(HelpTab);
    connect(TabControl1, &SlidingTabControl::pageAboutToShow, this, [this](int index) {
        if (TabControl1->widget(index) == HelpTab)
            helpContent();
    });
}

QWidget* TMainForm::helpContent()
{
    if (m_helpContent)
        return m_helpContent;
    m_helpContent = new QWidget;
    m_helpContent->setObjectName(QStringLiteral("HelpContent"));
    const HelpLabels labels = BuildHelpContent(m_helpContent);
    m_helpFitted = labels.fitted;
    m_helpVersionLine = labels.versionLine;
    m_helpVersionLine->setText(m_versionLine);
    VertScrollBox1->setWidget(m_helpContent);
    // The page arrives fitted to the window as the last resize would have fitted it; fitting measures with the
    // labels' own fonts, which their style sheets settle when they are polished.
    m_helpContent->ensurePolished();
    arrainge_text();
    return m_helpContent;
}

QLabel* TMainForm::helpVersionLine()
{
    helpContent();
    return m_helpVersionLine;
}

void TMainForm::buildSettingsTab()
{
    SettingsTab = new QWidget;
    SettingsTab->setObjectName(QStringLiteral("SettingsTab"));
    auto* column = new QVBoxLayout(SettingsTab);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(0);

    auto* upper = new QWidget(SettingsTab);
    upper->setFixedHeight(329);
    auto* upperLayout = new QHBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    MetalImage = new MetalPanel(upper);
    MetalImage->setObjectName(QStringLiteral("MetalImage"));
    MetalImage->setFixedSize(320, 321);
    upperLayout->addWidget(MetalImage, 0, Qt::AlignCenter);

    auto* panel = new QVBoxLayout(MetalImage);
    // The Back button's touch area reaches 5 past its face, which stays 24 in from the left and 14 from the top.
    panel->setContentsMargins(19, 9, 19, 18);
    panel->setSpacing(6);
    SettingsBackButton =
        MakeButton(MetalImage, QStringLiteral("SettingsBackButton"), QStringLiteral("Back"), 61, 35, kBackButtonReach);
    panel->addWidget(SettingsBackButton, 0, Qt::AlignLeft);
    panel->addStretch();
    Text2 = MakeLabel(MetalImage, QStringLiteral("Text2"), QStringLiteral("Brevant IP Address:"), 20);
    Text2->setAlignment(Qt::AlignCenter);
    panel->addWidget(Text2);
    IPAddressCombo = new AddressComboBox(MetalImage);
    IPAddressCombo->setObjectName(QStringLiteral("IPAddressCombo"));
    IPAddressCombo->setFixedSize(211, 30);
    IPAddressCombo->setFont(PixelFont(18));
    IPAddressCombo->addItems(m_session->addressHistory());
    IPAddressCombo->setCurrentIndex(-1);
    IPAddressCombo->setEditText(QString());
    panel->addWidget(IPAddressCombo, 0, Qt::AlignHCenter);
    panel->addSpacing(8);
    Text3 = MakeLabel(MetalImage, QStringLiteral("Text3"), QStringLiteral("Port Number:"), 20);
    Text3->setAlignment(Qt::AlignCenter);
    panel->addWidget(Text3);
    PortNumber = new QLineEdit(QStringLiteral("80"), MetalImage);
    PortNumber->setObjectName(QStringLiteral("PortNumber"));
    PortNumber->setFixedSize(213, 31);
    PortNumber->setFont(PixelFont(16));
    PortNumber->setInputMethodHints(Qt::ImhPreferNumbers);
    SingleLineValidator::install(PortNumber);
    panel->addWidget(PortNumber, 0, Qt::AlignHCenter);
    panel->addStretch();
    ConnectionButton =
        MakeButton(MetalImage, QStringLiteral("ConnectionButton"), QStringLiteral("Check Connection"), 159, 36);
    panel->addWidget(ConnectionButton, 0, Qt::AlignHCenter);
    column->addWidget(upper);

    ConnectionLabel = MakeLabel(SettingsTab, QStringLiteral("ConnectionLabel"), QStringLiteral("---"));
    ConnectionLabel->setFixedHeight(149);
    ConnectionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ConnectionLabel->setWordWrap(true);
    column->addWidget(ConnectionLabel);
    column->addStretch();
    TabControl1->addWidget(SettingsTab);
}

void TMainForm::buildFolderTab()
{
    FolderTab = new QWidget;
    FolderTab->setObjectName(QStringLiteral("FolderTab"));
    auto* column = new QVBoxLayout(FolderTab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    FolderBackButton =
        MakeButton(FolderTab, QStringLiteral("FolderBackButton"), QStringLiteral("Back"), 73, 34, kBackButtonReach);
    Label6 = MakeLabel(FolderTab, QStringLiteral("Label6"), QStringLiteral("Current Folder"), 18);
    FolderSearchButton = MakeButton(FolderTab, QStringLiteral("FolderSearchButton"), QStringLiteral("Filter"), 73, 34,
                                    kFilterButtonReach);
    column->addWidget(MakeToolBar(FolderTab, FolderBackButton, Label6, FolderSearchButton));

    auto* pathPanel = new QWidget(FolderTab);
    pathPanel->setFixedHeight(65);
    auto* pathLayout = new QVBoxLayout(pathPanel);
    pathLayout->setContentsMargins(5, 4, 5, 4);
    PathLabel = MakeLabel(pathPanel, QStringLiteral("PathLabel"), QStringLiteral("Path:"), 16);
    PathLabel->setFixedHeight(57);
    PathLabel->setWordWrap(true);
    PathLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pathLayout->addWidget(PathLabel);
    column->addWidget(pathPanel);

    FileListRows = new FileListModel(this);
    FileListView = new FileRowsView(FolderTab);
    FileListView->setObjectName(QStringLiteral("FileListView"));
    FileListView->setModel(FileListRows);
    FileListView->setItemDelegate(new FileListDelegate(FileListView));
    FileListView->setRowHeight(FileListDelegate::kRowHeight);
    FileListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FileListView->setSelectionMode(QAbstractItemView::SingleSelection);
    FileListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(FileListView, 1);

    FolderImage = MakeLabel(FolderTab, QStringLiteral("FolderImage"), QString());
    FolderImage->setFixedSize(50, 50);
    FolderImage->setVisible(false);
    refreshPictures();

    QBoxLayout* row = nullptr;
    column->addWidget(MakeRow(FolderTab, 60, &row, new PictureBar));
    row->setContentsMargins(5, 5, 5, 5);
    UpLevelButton = MakeButton(FolderTab, QStringLiteral("UpLevelButton"), QStringLiteral("Up Level"), 120, 49);
    HomeFolderButton = MakeButton(FolderTab, QStringLiteral("HomeFolderButton"), QStringLiteral("Home"), 110, 49);
    RefreshFoldersButton =
        MakeButton(FolderTab, QStringLiteral("RefreshFoldersButton"), QStringLiteral("Refresh"), 110, 49);
    row->addWidget(UpLevelButton);
    row->addStretch();
    row->addWidget(HomeFolderButton);
    row->addStretch();
    row->addWidget(RefreshFoldersButton);
    TabControl1->addWidget(FolderTab);
}

void TMainForm::buildViewTab()
{
    ViewTab = new QWidget;
    ViewTab->setObjectName(QStringLiteral("ViewTab"));
    auto* column = new QVBoxLayout(ViewTab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    ViewBackButton =
        MakeButton(ViewTab, QStringLiteral("ViewBackButton"), QStringLiteral("Back"), 73, 35, kToolBarBackButtonReach);
    ViewBackButton->setFont(PixelFont(15));
    Label8 = MakeLabel(ViewTab, QStringLiteral("Label8"), QStringLiteral("View File"), 18);
    buildViewTools(ViewTab);
    ViewFindButton = MakeButton(ViewTools, QStringLiteral("ViewFindButton"), QStringLiteral("Find"), 73, 35,
                                kToolBarRightButtonReach);
    ViewFindButton->setFont(PixelFont(15));
    // Shown pressed while the find bar is open; pressed again, it closes the bar.
    ViewFindButton->setCheckable(true);
    // Find at the right end, just before its bar in the keyboard order.
    static_cast<QHBoxLayout*>(ViewTools->layout())->addWidget(ViewFindButton);
    column->addWidget(MakeToolBar(ViewTab, ViewBackButton, Label8, ViewTools));

    auto* panel = new QWidget(ViewTab);
    panel->setFixedHeight(69);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(5, 2, 5, 0);
    ViewLabel = MakeLabel(panel, QStringLiteral("ViewLabel"), QStringLiteral("---"), 13);
    ViewLabel->setWordWrap(true);
    ViewLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panelLayout->addWidget(ViewLabel);
    column->addWidget(panel);

    ViewMemo = new ProgramView(ViewTab);
    ViewMemo->setObjectName(QStringLiteral("ViewMemo"));
    // The bar sits right above the text it searches, where an on-screen keyboard leaves it in sight.
    ViewFindBar = new FindBar(ViewMemo, ViewTab);
    column->addWidget(ViewFindBar);
    ViewArea = new TextPictureSplit(ViewMemo, ViewTab);
    ViewArea->setObjectName(QStringLiteral("ViewArea"));
    column->addWidget(ViewArea, 1);
    TabControl1->addWidget(ViewTab);
}

void TMainForm::buildViewTools(QWidget* page)
{
    ViewTools = new QWidget(page);
    ViewTools->setObjectName(QStringLiteral("ViewTools"));
    auto* tools = new QHBoxLayout(ViewTools);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(0);
    ViewPathButton = MakeButton(ViewTools, QStringLiteral("ViewPathButton"), QStringLiteral("Path"), 73, 35,
                                kToolBarRightButtonReach);
    ViewPathButton->setFont(PixelFont(15));
    // Shown pressed while the picture is shown.
    ViewPathButton->setCheckable(true);
    ViewPathButton->setAccessibleName(QStringLiteral("Path"));
    ViewPathButton->setAccessibleDescription(QStringLiteral("Shows the program's toolpath as a picture"));
    tools->addWidget(ViewPathButton);
}

void TMainForm::buildActions()
{
    const std::pair<QAction**, std::pair<const char*, QWidget*>> actions[] = {
        {&MainTabAction, {"MainTabAction", MainTab}},
        {&HelpTabAction, {"HelpTabAction", HelpTab}},
        {&SettingsTabAction, {"SettingsTabAction", SettingsTab}},
        {&FolderTabAction, {"FolderTabAction", FolderTab}},
        {&ViewTabAction, {"ViewTabAction", ViewTab}},
    };
    for (const auto& [slot, binding] : actions) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(binding.first));
        action->setProperty("Category", QStringLiteral("Tab"));
        QWidget* page = binding.second;
        connect(action, &QAction::triggered, this, [this, page] {
            if (TabControl1->currentWidget() != page && !TabControl1->isSliding())
                TabControl1->slideTo(TabControl1->indexOf(page));
        });
        *slot = action;
    }
    auto refresh = [this] {
        const bool sliding = TabControl1->isSliding();
        for (QAction* action : {MainTabAction, HelpTabAction, SettingsTabAction, FolderTabAction, ViewTabAction})
            action->setEnabled(!sliding);
        MainTabAction->setEnabled(!sliding && TabControl1->currentWidget() != MainTab);
        HelpTabAction->setEnabled(!sliding && TabControl1->currentWidget() != HelpTab);
        SettingsTabAction->setEnabled(!sliding && TabControl1->currentWidget() != SettingsTab);
        FolderTabAction->setEnabled(!sliding && TabControl1->currentWidget() != FolderTab);
        ViewTabAction->setEnabled(!sliding && TabControl1->currentWidget() != ViewTab);
    };
    connect(TabControl1, &QStackedWidget::currentChanged, this, refresh);
    refresh();
}

void TMainForm::runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const FarolinError& error) {
        HandleException(error.message());
    } catch (const std::exception& error) {
        HandleException(QString::fromLocal8Bit(error.what()));
    }
}

std::function<void()> TMainForm::guarded(void (TMainForm::*handler)())
{
    return [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); };
}

void TMainForm::HandleException(const QString& message)
{
    m_prompt->ShowMessage(message);
}

void TMainForm::connectHandlers()
{
    for (QPushButton* button : {StatusButton, SendButton, ReceiveButton, FolderSearchButton}) {
        connect(button, &QPushButton::clicked, this,
                [this, button] { runGuarded([this, button] { StatusButtonClick(button); }); });
    }
    connect(MachineComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        runGuarded([this, index] {
            m_session->MachinePicked(index);
            StatusButtonClick(MachineComboBox);
        });
    });
    connect(MachineComboBox, &QComboBox::activated, this, guarded(&TMainForm::MachineComboBoxActivated));
    connect(ViewFileButton, &QPushButton::clicked, this,
            [this] { runGuarded([this] { ViewFileButtonClick(ViewFileButton); }); });
    connect(ResetButton, &QPushButton::clicked, this, guarded(&TMainForm::ResetButtonClick));
    connect(FileNameButton, &QPushButton::clicked, this, guarded(&TMainForm::FileNameButtonClick));
    connect(FolderButton, &QPushButton::clicked, FolderTabAction, &QAction::trigger);
    connect(SettingsButton, &QPushButton::clicked, SettingsTabAction, &QAction::trigger);
    connect(HelpButton, &QPushButton::clicked, HelpTabAction, &QAction::trigger);
    for (QPushButton* back : {HelpBackButton, FolderBackButton, ViewBackButton})
        connect(back, &QPushButton::clicked, MainTabAction, &QAction::trigger);
    connect(ViewFindButton, &QPushButton::clicked, this, [this](bool checked) {
        if (checked)
            ViewFindBar->open();
        else
            ViewFindBar->dismiss();
    });
    connect(ViewFindBar, &FindBar::openChanged, ViewFindButton, &QPushButton::setChecked);
    connectViewPath();
    connect(SettingsBackButton, &QPushButton::clicked, this, guarded(&TMainForm::SettingsBackButtonClick));
    auto rowTap = [this](const QModelIndex& index) {
        runGuarded([this, index] { FileListViewItemClick(index.row()); });
    };
    connect(FileListView, &QListView::clicked, this, rowTap);
    connect(FileListView, &QListView::activated, this, [this, rowTap](const QModelIndex& index) {
        // A mouse click already arrives through clicked; activated adds the keyboard's Return and Enter.
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
            rowTap(index);
    });
    connect(UpLevelButton, &QPushButton::clicked, this, guarded(&TMainForm::UpLevelButtonClick));
    connect(HomeFolderButton, &QPushButton::clicked, this, guarded(&TMainForm::HomeFolderButtonClick));
    connect(RefreshFoldersButton, &QPushButton::clicked, this, guarded(&TMainForm::RefreshFoldersButtonClick));
    connect(FolderTimer, &QTimer::timeout, this, guarded(&TMainForm::FolderTimerTimer));
    connect(IPAddressCombo->lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& text) { m_session->AddressEdited(text); });
    connect(IPAddressCombo, &AddressComboBox::addressChanged, this, guarded(&TMainForm::IPAddressComboChange));
    connect(IPAddressCombo, &AddressComboBox::popupClosed, this, guarded(&TMainForm::IPAddressComboClosePopup));
    connect(PortNumber, &QLineEdit::textChanged, this, guarded(&TMainForm::PortNumberChange));
    connect(ConnectionButton, &QPushButton::clicked, this, guarded(&TMainForm::ConnectionButtonClick));
}

QList<QPushButton*> TMainForm::lockSet() const
{
    return {StatusButton,   SendButton,           ReceiveButton,     ResetButton,  SettingsButton,
            HelpButton,     RefreshFoldersButton, UpLevelButton,     FolderButton, FileNameButton,
            ViewFileButton, FolderSearchButton,   SettingsBackButton};
}

QList<QPushButton*> TMainForm::unlockSet() const
{
    return lockSet() << HomeFolderButton;
}

void TMainForm::lockButtons()
{
    const QList<QPushButton*> buttons = lockSet();
    for (QPushButton* button : buttons)
        button->setEnabled(false);
    for (QPushButton* button : buttons)
        button->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void TMainForm::unlockButtons()
{
    const QList<QPushButton*> buttons = unlockSet();
    for (QPushButton* button : buttons)
        button->setEnabled(true);
    for (QPushButton* button : buttons)
        button->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void TMainForm::disable_file_buttons()
{
    const QList<QPushButton*> buttons{RefreshFoldersButton, UpLevelButton, HomeFolderButton};
    for (QPushButton* button : buttons)
        button->setEnabled(false);
    for (QPushButton* button : buttons)
        button->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void TMainForm::paintNow()
{
    m_commandInput->letEventsRun();
}

void TMainForm::transferEnded(TransferEnd, const QString& status)
{
    // An operator who looks at the window sees the end there; one who has turned to another window is told.
    if (isActiveWindow())
        return;
    m_notifier->notify(QStringLiteral("Farolin"), status + u'\n' + m_session->GetSelectedMachine());
}

void TMainForm::waitingChanged(bool waiting)
{
    m_commandInput->setWaiting(waiting);
    if (waiting)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void TMainForm::statusChanged(const QString& text, int serverMode)
{
    StatusLabel->setText(text);
    // Red without a transfer line, aqua when idle, lime while a transfer runs.
    const char* name = serverMode == 1 ? "#00ffff" : serverMode == 2 ? "#00ff00" : "#ff0000";
    const QString style = QStringLiteral("color: %1;").arg(QLatin1String(name));
    // Setting a style sheet polishes the label again and lays out its row, even when nothing changed.
    if (StatusLabel->styleSheet() != style)
        StatusLabel->setStyleSheet(style);
}

void TMainForm::pathChanged(const QString& text)
{
    PathLabel->setText(text);
    PathLabel->repaint();
}

void TMainForm::viewLabelChanged(const QString& text)
{
    ViewLabel->setText(text);
    ViewLabel->repaint();
}

void TMainForm::programCleared()
{
    ViewMemo->clear();
    if (ViewPath)
        ViewPath->clear();
}

void TMainForm::programReady(ProgramText program)
{
    ViewMemo->setProgram(std::move(program));
    if (ViewPath)
        ViewPath->setProgram(ViewMemo->program());
}

void TMainForm::viewReady()
{
    setPageIndex(TabControl1->indexOf(ViewTab));
}

void TMainForm::busyChanged(bool busy)
{
    if (busy)
        lockButtons();
    else
        unlockButtons();
}

void TMainForm::rowsCleared()
{
    FileListRows->clear();
}

void TMainForm::rowsAppended(const ListRows& rows, int first)
{
    FileListRows->rowsAppended(rows, first);
    FileListView->selectionModel()->clearSelection();
    FileListView->setCurrentIndex(QModelIndex());
    FileListView->viewport()->update();
}

void TMainForm::listingDone()
{
    FileListView->viewport()->repaint();
}

void TMainForm::machinesChanged(const QStringList& machines, int selected)
{
    // The session's own list: filling the box is no pick of the operator's.
    const QSignalBlocker quiet(MachineComboBox);
    MachineComboBox->clear();
    MachineComboBox->addItems(machines);
    MachineComboBox->setCurrentIndex(selected);
}

void TMainForm::addressChanged(const QString& text)
{
    IPAddressCombo->setAddressText(text);
}

void TMainForm::addressHistoryChanged(const QStringList& history)
{
    QStringList items;
    for (int i = 0; i < IPAddressCombo->count(); ++i)
        items.append(IPAddressCombo->itemText(i));
    if (items == history)
        return;
    // The list grows at its end, or loses one address.
    if (history.size() > items.size() && history.mid(0, items.size()) == items) {
        IPAddressCombo->addItems(history.mid(items.size()));
        return;
    }
    for (int i = 0; i < items.size(); ++i) {
        if (items.size() == history.size() + 1 && items.mid(0, i) + items.mid(i + 1) == history) {
            IPAddressCombo->removeItem(i);
            return;
        }
    }
    const QString text = IPAddressCombo->currentText();
    IPAddressCombo->clear();
    IPAddressCombo->addItems(history);
    IPAddressCombo->setCurrentIndex(-1);
    IPAddressCombo->setEditText(text);
}

void TMainForm::addressPickChanged(int index)
{
    if (index >= 0)
        IPAddressCombo->setAddressIndex(index);
    else
        IPAddressCombo->setCurrentIndex(-1);
}

void TMainForm::portChanged(const QString& port)
{
    PortNumber->setText(port);
}

void TMainForm::ShowMessage(const QString& text)
{
    m_prompt->ShowMessage(text);
}

bool TMainForm::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    return m_prompt->InputQuery(caption, prompt, value);
}

int TMainForm::pageIndex() const
{
    return TabControl1->currentIndex();
}

void TMainForm::setPageIndex(int index)
{
    TabControl1->showPage(index);
}

void TMainForm::setKeyboardOrder()
{
    const QList<QList<QWidget*>> pages{
        {StatusButton, SendButton, ReceiveButton, MachineComboBox, FolderButton, ViewFileButton, FileNameButton,
         ResetButton, SettingsButton, HelpButton},
        {HelpBackButton, VertScrollBox1},
        {SettingsBackButton, IPAddressCombo, PortNumber, ConnectionButton},
        {FolderBackButton, FolderSearchButton, FileListView, UpLevelButton, HomeFolderButton, RefreshFoldersButton},
        {ViewBackButton, ViewPathButton, ViewFindButton, ViewFindBar->field(), ViewFindBar->previousButton(),
         ViewFindBar->nextButton()},
    };
    for (const QList<QWidget*>& order : pages) {
        for (qsizetype i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(order.at(i - 1), order.at(i));
    }
    // Each page takes the keyboard at its first control, so Tab walks the page that is shown from its top.
    connect(TabControl1, &SlidingTabControl::pageShown, this, [this, pages](int index) {
        if (index >= 0 && index < pages.size() && isActiveWindow())
            pages.at(index).first()->setFocus(Qt::OtherFocusReason);
    });
}

void TMainForm::keyPressEvent(QKeyEvent* event)
{
    // The view page's find: Ctrl+F opens the bar, and its keys work wherever the keyboard is on the page.
    if (TabControl1->currentWidget() == ViewTab && !TabControl1->isSliding()) {
        if (event->matches(QKeySequence::Find)) {
            ViewFindBar->open();
            event->accept();
            return;
        }
        if (ViewFindBar->takeKey(*event)) {
            event->accept();
            return;
        }
    }
    // Buttons take Space by themselves; Return and Enter press the focused button too, as on a desktop form.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button && button->isEnabled() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        button->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TMainForm::keyReleaseEvent(QKeyEvent* event)
{
    FormKeyUp(event);
    if (!event->isAccepted())
        QMainWindow::keyReleaseEvent(event);
}

void TMainForm::FormKeyUp(QKeyEvent* event)
{
    event->ignore();
    if (event->key() != Qt::Key_Back)
        return;
    const QInputMethod* keyboard = QGuiApplication::inputMethod();
    const bool keyboardVisible = keyboard && keyboard->isVisible();
    if (!keyboardVisible && pageIndex() > 0) {
        MainTabAction->trigger();
        event->accept();
    }
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TMainForm::FormResize()
{
    arrainge_text();
}

bool TMainForm::event(QEvent* event)
{
    // A window closed while a request waits closes at once: the request is given up, and the program ends as soon as
    // the command that waited has unwound.
    if (event->type() == QEvent::Close)
        m_session->CancelRequest();
    // Qt 6.4 has no event of its own for a changed pixel ratio; it comes with showing and with a change of screen.
    if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)
        refreshPictures();
    return QMainWindow::event(event);
}

void TMainForm::refreshPictures()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == m_pictureRatio)
        return;
    m_pictureRatio = ratio;
    FolderImage->setPixmap(Theme::FolderPicture(FolderImage->width(), ratio));
    FileListRows->setPicture(Theme::FolderPicture(FileListDelegate::kPictureSide, ratio));
    FileListView->viewport()->update();
}

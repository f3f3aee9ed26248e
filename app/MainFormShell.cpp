// The main window's start-up and its part of the application shell: the running-copy marker, the "About..." item
// and the application's life-cycle events.
#include "app/AboutBox.h"
#include "app/Platform.h"
#include "ui/MainForm.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int kFirstClaimedItemId = 1025;
constexpr int kLastClaimedItemId = 1034;
// The ids above the system's own commands that the platform turns into key-down calls.
constexpr int kFirstRoutedItemId = 1025;
constexpr int kLastRoutedItemId = 1038;

} // namespace

void TMainForm::FormCreate()
{
    m_runningCopyMarker.reset(new RunningCopyMarker(QStringLiteral("FarolinMutex")));
    m_session->setUserFilesPath(ReadProductInfo(m_productInfo));
    const std::pair<QObject*, CommandType> tags[] = {
        {ResetButton, CommandType::Reset},         {ReceiveButton, CommandType::Receive},
        {SendButton, CommandType::Send},           {StatusButton, CommandType::Status},
        {MachineComboBox, CommandType::Machine},   {RefreshFoldersButton, CommandType::Folders},
        {UpLevelButton, CommandType::UpLevel},     {ViewFileButton, CommandType::ViewFile},
        {FolderSearchButton, CommandType::Search}, {HomeFolderButton, CommandType::HomeFolder},
    };
    for (const auto& [control, command] : tags)
        control->setProperty("Tag", static_cast<int>(command));
    // The session made its HTTP client when it was made.
    Image2->setFixedHeight(Image1->height());
    setPageIndex(0);
    if (ApplicationEventService* service = QueryApplicationEventService()) {
        service->SetApplicationEventHandler([this](TApplicationEvent event, QObject* context) {
            HandleAppEvent(event, context);
            return false;
        });
    }
    m_session->LoadSettings();
    // The About box is made when it is first opened (aboutBox()); the values it reads were all read above.
    // The help page's last line is built with the page; its text is settled now.
    m_versionLine = QStringLiteral("ver. ") + GetExeVersion() + QStringLiteral(" More Info at ") + kMakerWebAddress;
    m_session->ClearReply();
}

TAboutBox* TMainForm::aboutBox()
{
    // The first frame never shows the box, and its picture, effect and animations cost start-up time.
    if (!m_aboutBox)
        m_aboutBox = new TAboutBox(m_productInfo, BuiltInVersionResource(), m_timings, this);
    return m_aboutBox;
}

void TMainForm::RunningCopyMarkerRelease::operator()(RunningCopyMarker* marker) const
{
    delete marker;
}

void TMainForm::AddSystemMenuItems()
{
    SystemMenu->addSeparator();
    QAction* about = SystemMenu->addAction(QStringLiteral("About..."));
    about->setObjectName(QStringLiteral("AboutItem"));
    about->setData(AboutItemId);
    connect(about, &QAction::triggered, this, [this] { SystemMenuCommand(AboutItemId); });
}

void TMainForm::SystemMenuCommand(int id)
{
    if (id < kFirstRoutedItemId || id > kLastRoutedItemId)
        return;
    int key = id + MenuCommandKeyOffset;
    QChar keyChar;
    KeyDown(key, keyChar, Qt::NoModifier);
}

bool TMainForm::IsMenuRouteKeyCode(int key)
{
    return key >= kFirstRoutedItemId + MenuCommandKeyOffset && key <= kLastRoutedItemId + MenuCommandKeyOffset;
}

void TMainForm::KeyDown(int& Key, QChar&, Qt::KeyboardModifiers)
{
    if (Key < kFirstClaimedItemId + MenuCommandKeyOffset || Key > kLastClaimedItemId + MenuCommandKeyOffset)
        return;
    Key -= MenuCommandKeyOffset;
    if (Key == AboutItemId)
        aboutBox()->exec();
}

void TMainForm::contextMenuEvent(QContextMenuEvent* event)
{
    // Right-clicks that no control wants end here: those on the window's background and on its title.
    SystemMenu->popup(event->globalPos());
    event->accept();
}

void TMainForm::HandleAppEvent(TApplicationEvent event, QObject*)
{
    if (event != TApplicationEvent::WillTerminate)
        return;
    m_session->DisconnectHttpClient();
    m_session->SaveSettings();
}

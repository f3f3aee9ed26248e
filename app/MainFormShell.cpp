// The main window's part of the application shell: the "About..." item and the application's life-cycle events.
#include "app/AboutBox.h"
#include "app/Platform.h"
#include "ui/MainForm.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

constexpr int kFirstClaimedItemId = 1025;
constexpr int kLastClaimedItemId = 1034;
// The ids above the system's own commands that the platform turns into key-down calls.
constexpr int kFirstRoutedItemId = 1025;
constexpr int kLastRoutedItemId = 1038;

} // namespace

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
        AboutBox->exec();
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

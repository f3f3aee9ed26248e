#include "app/MainWindowShell.h"

#include "app/AboutBox.h"
#include "app/Platform.h"
#include "ui/MainForm.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {

constexpr int kFirstClaimedItemId = 1025;
constexpr int kLastClaimedItemId = 1034;
// The ids above the system's own commands that the platform turns into key-down calls.
constexpr int kFirstRoutedItemId = 1025;
constexpr int kLastRoutedItemId = 1038;

} // namespace

MainWindowShell::MainWindowShell(Prompt* prompt, const Timings& timings)
    : m_runningCopyMarker(std::make_unique<RunningCopyMarker>(QStringLiteral("FarolinMutex")))
{
    // The window reads its settings while it is made, from the folder the product values lead to.
    const QString userFilesPath = ReadProductInfo(m_productInfo);
    if (ApplicationEventService* service = QueryApplicationEventService()) {
        service->SetApplicationEventHandler([this](TApplicationEvent event, QObject* context) {
            HandleAppEvent(event, context);
            return false;
        });
    }
    m_form = std::make_unique<TMainForm>(userFilesPath, prompt, timings);
    // A child of the window, so that it takes the window's style.
    m_systemMenu = new QMenu(m_form.get());
    m_systemMenu->setObjectName(QStringLiteral("SystemMenu"));
    m_form->installEventFilter(this);
}

MainWindowShell::~MainWindowShell()
{
    // The window goes first, and sends nothing here while it goes.
    m_form->removeEventFilter(this);
    m_form.reset();
}

TAboutBox* MainWindowShell::aboutBox()
{
    // The first frame never shows the box, and its picture, effect and animations cost start-up time. The values it
    // reads were all read at start-up.
    if (!m_aboutBox)
        m_aboutBox = new TAboutBox(m_productInfo, BuiltInVersionResource(), m_form->timings(), m_form.get());
    return m_aboutBox;
}

bool MainWindowShell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_form.get())
        return false;
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (!m_activated) {
            m_activated = true;
            AddSystemMenuItems();
        }
        return false;
    case QEvent::KeyPress:
        return KeyPressed(static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu:
        // Right-clicks that no control wants end here: those on the window's background and on its title.
        m_systemMenu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        event->accept();
        return true;
    default:
        return false;
    }
}

void MainWindowShell::AddSystemMenuItems()
{
    m_systemMenu->addSeparator();
    QAction* about = m_systemMenu->addAction(tr("About..."));
    about->setObjectName(QStringLiteral("AboutItem"));
    about->setData(AboutItemId);
    connect(about, &QAction::triggered, this, [this] { SystemMenuCommand(AboutItemId); });
}

void MainWindowShell::SystemMenuCommand(int id)
{
    if (id < kFirstRoutedItemId || id > kLastRoutedItemId)
        return;
    int key = id + MenuCommandKeyOffset;
    QChar keyChar;
    KeyDown(key, keyChar, Qt::NoModifier);
}

bool MainWindowShell::IsMenuRouteKeyCode(int key)
{
    return key >= kFirstRoutedItemId + MenuCommandKeyOffset && key <= kLastRoutedItemId + MenuCommandKeyOffset;
}

bool MainWindowShell::KeyPressed(QKeyEvent* event)
{
    // A character key's code is its code point, and U+2B10 onwards are codes of the system-menu route (U+2B10 would
    // open the About box). Only that route may produce them, so such a key reaches KeyDown as its character alone.
    const int pressed = IsMenuRouteKeyCode(event->key()) ? 0 : event->key();
    int key = pressed;
    QChar keyChar = event->text().isEmpty() ? QChar() : event->text().front();
    KeyDown(key, keyChar, event->modifiers());
    // KeyDown turns a system-menu code into its item id and so claims it; any other key goes on to the window.
    if (key == pressed)
        return false;
    event->accept();
    return true;
}

void MainWindowShell::KeyDown(int& Key, QChar&, Qt::KeyboardModifiers)
{
    if (Key < kFirstClaimedItemId + MenuCommandKeyOffset || Key > kLastClaimedItemId + MenuCommandKeyOffset)
        return;
    Key -= MenuCommandKeyOffset;
    if (Key == AboutItemId)
        aboutBox()->exec();
}

void MainWindowShell::HandleAppEvent(TApplicationEvent event, QObject*)
{
    if (event != TApplicationEvent::WillTerminate)
        return;
    m_form->session().DisconnectHttpClient();
    m_form->session().SaveSettings();
}

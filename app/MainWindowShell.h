#pragma once

#include "settings/ProductInfo.h"
#include "ui/Timings.h"

#include <QObject>

#include <memory>

class Prompt;
class QKeyEvent;
class QMenu;
class RunningCopyMarker;
class TAboutBox;
class TMainForm;
enum class TApplicationEvent;

// The program around its window. Start-up takes the running-copy marker, reads the product values (and from them
// the folder of the settings file the window then reads) and listens to the platform's life-cycle events; the shell
// then makes the window and adds what a desktop window system leaves to the program: the system menu, opened by a
// right-click on the window's background or title, with its "About..." item and the About box, and the route by
// which a picked menu item reaches the key handling. It watches the window through an event filter, so the window
// knows nothing of it.
class MainWindowShell : public QObject
{
    Q_OBJECT

public:
    explicit MainWindowShell(Prompt* prompt = nullptr, const Timings& timings = Timings());
    ~MainWindowShell() override;

    TMainForm& form() { return *m_form; }
    // The product values read at start-up, for the About box.
    const ProductInfo& productInfo() const { return m_productInfo; }
    const RunningCopyMarker& runningCopyMarker() const { return *m_runningCopyMarker; }
    // Linux windows give a program no system menu; this menu, opened from the window's background and title,
    // stands in for it.
    QMenu* systemMenu() const { return m_systemMenu; }
    // The About box, made the first time it is asked for.
    TAboutBox* aboutBox();

    // A picked system-menu item reaches KeyDown as a key code raised by this amount.
    static constexpr int MenuCommandKeyOffset = 9999;
    static constexpr int AboutItemId = 1025;
    // The platform's routing of a picked system-menu item into KeyDown.
    void SystemMenuCommand(int id);
    // Whether a key code is one that only that routing produces.
    static bool IsMenuRouteKeyCode(int key);
    // Claims the key codes of the system-menu items 1025 to 1034 and leaves every other code unchanged for the
    // window's normal key handling.
    void KeyDown(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift);
    void HandleAppEvent(TApplicationEvent event, QObject* context);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddSystemMenuItems();
    // Hands a key that reached the window to KeyDown first; true when KeyDown claimed it.
    bool KeyPressed(QKeyEvent* event);

    // Held from start-up until the program ends.
    std::unique_ptr<RunningCopyMarker> m_runningCopyMarker;
    ProductInfo m_productInfo;
    std::unique_ptr<TMainForm> m_form;
    QMenu* m_systemMenu = nullptr;
    TAboutBox* m_aboutBox = nullptr;
    bool m_activated = false;
};

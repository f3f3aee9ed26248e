#pragma once

#include <QObject>

class QString;

// Tells the desktop that something the operator waits for has happened, through the freedesktop notification
// service on the session bus, for when Farolin's window is not the one in front.
class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotifier(QObject* parent = nullptr);

    // Shows a notification through the freedesktop Notifications service of the session bus. Without a session bus
    // or without the service, nothing happens and nothing is printed.
    void notify(const QString& summary, const QString& body);
};

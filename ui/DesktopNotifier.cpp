#include "ui/DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QString>
#include <QStringList>
#include <QVariantMap>

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {}

void DesktopNotifier::notify(const QString& summary, const QString& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // A session without a bus (a bare X session, a remote shell) has nobody to tell.
    if (!bus.isConnected())
        return;
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Replacing nothing, so that each ended transfer stays a notification of its own; no actions, no hints, and
    // shown for as long as the desktop shows its notifications.
    message << QStringLiteral("Farolin") << 0u << QStringLiteral("farolin") << summary << body << QStringList()
            << QVariantMap() << -1;
    // Sent without waiting for the answer: a slow or hung notification service must not hold the window. Nor is the
    // bus asked first whether the service is there: that question waits for its answer too, and a service the bus
    // starts on demand is not there until called. Without the service the bus answers with an error; nobody holds
    // the pending call, so that answer is dropped unread and nothing is printed.
    bus.asyncCall(message);
}

#include "cli/SettingsNotice.h"

#include "link/ServerNames.h"
#include "session/Session.h"
#include "settings/IniStore.h"

QString SettingsNotice(const IniStore& file, const Session& session)
{
    const IniStore::Damage damage = file.damage();
    if (damage.none())
        return QString();
    // A file that cannot be read gives the built-in address, the public demonstration server, which the operator
    // would not otherwise know the run goes to.
    const QString address = session.address() == kDemonstrationHost
                                ? session.address() + QStringLiteral(" (the demonstration server)")
                                : session.address();
    const QString used = QStringLiteral("the address %1 and port %2").arg(address, session.port());
    if (damage.unreadable)
        return QStringLiteral("cannot read the settings file %1 (%2); using %3 instead")
            .arg(file.fileName(), damage.reason, used);
    return QStringLiteral("the settings file %1 is damaged (%2); using %3").arg(file.fileName(), damage.reason, used);
}

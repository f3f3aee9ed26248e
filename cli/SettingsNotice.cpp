#include "cli/SettingsNotice.h"

#include "link/ServerNames.h"
#include "session/Session.h"
#include "settings/IniStore.h"

#include <QCoreApplication>

QString SettingsNotice(const IniStore& file, const Session& session)
{
    const IniStore::Damage damage = file.damage();
    if (damage.none())
        return QString();
    // A file that cannot be read gives the built-in address, the public demonstration server, which the operator
    // would not otherwise know the run goes to.
    const QString address =
        session.address() == kDemonstrationHost
            //: %1 is the demonstration server's address.
            ? QCoreApplication::translate("SettingsNotice", "%1 (the demonstration server)").arg(session.address())
            : session.address();
    //: The server a run goes to; it ends the notices below as their %3.
    const QString used =
        QCoreApplication::translate("SettingsNotice", "the address %1 and port %2").arg(address, session.port());
    if (damage.unreadable) {
        //: %1 is the settings file's name, %2 what was wrong with it, %3 "the address ... and port ...".
        return QCoreApplication::translate("SettingsNotice", "cannot read the settings file %1 (%2); using %3 instead")
            .arg(file.fileName(), damage.reason, used);
    }
    //: %1 is the settings file's name, %2 what was wrong with it, %3 "the address ... and port ...".
    return QCoreApplication::translate("SettingsNotice", "the settings file %1 is damaged (%2); using %3")
        .arg(file.fileName(), damage.reason, used);
}

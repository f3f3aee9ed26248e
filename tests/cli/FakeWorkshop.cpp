#include "FakeWorkshop.h"

#include <QUrlQuery>

namespace {

QByteArray Body(const QString& text)
{
    return text.toUtf8();
}

} // namespace

FakeServer::Reply FakeWorkshop::answer(const QString& target)
{
    const QUrlQuery query(target.mid(target.indexOf(u'?') + 1));
    const QString command = query.queryItemValue(QStringLiteral("command"));
    const auto decoded = [&](const char* key) { return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded); };
    const auto machineReply = [&](const QString& status) {
        QString text = QStringLiteral("[Brevant]\r\nStatus=%1\r\nMode=1\r\nDefaultExt=.NC\r\nMachineCount=%2\r\n")
                           .arg(status)
                           .arg(machines.size());
        for (int i = 0; i < machines.size(); ++i)
            text += QStringLiteral("Machine%1=%2\r\n").arg(i).arg(machines.at(i));
        text += QStringLiteral("CurrentMachine=%1\r\n").arg(machines.value(current));
        return FakeServer::Reply::Body(Body(text));
    };
    const auto listingReply = [&](const QString& status) {
        QString text = QStringLiteral("[Brevant]\r\nStatus=%1\r\nMode=1\r\nPath=%2\r\nMask=%3\r\nFolderCount=%4\r\n")
                           .arg(status, path, mask)
                           .arg(folders.size());
        for (int i = 0; i < folders.size(); ++i)
            text += QStringLiteral("Folder%1=%2\r\n").arg(i).arg(folders.at(i));
        text += QStringLiteral("FileCount=%1\r\n").arg(files.size());
        for (int i = 0; i < files.size(); ++i)
            text += QStringLiteral("File%1=%2\r\n").arg(i).arg(files.at(i));
        return FakeServer::Reply::Body(Body(text));
    };
    const auto statusReply = [&](const QString& status, int mode) {
        return FakeServer::Reply::Body(
            Body(QStringLiteral("[Brevant]\r\nStatus=%1\r\nMode=%2\r\n").arg(status).arg(mode)));
    };

    if (command == u"status" || command == u"reset")
        return machineReply(QStringLiteral("Ready"));
    if (command == u"machine") {
        const int index = machines.indexOf(decoded("machine"));
        if (index < 0 || refuseMachineSwitch)
            return machineReply(QStringLiteral("Machine busy"));
        current = index;
        return machineReply(QStringLiteral("Ready"));
    }
    if (command == u"folders" || command == u"homefolder")
        return listingReply(QStringLiteral("Ready"));
    if (command == u"uplevel") {
        path = QStringLiteral("C:\\");
        folders = QStringList{QStringLiteral("NC")};
        return listingReply(QStringLiteral("Ready"));
    }
    if (command == u"downlevel") {
        const QString folder = decoded("downfolder");
        if (!folders.contains(folder) || refuseDownLevel)
            return listingReply(QStringLiteral("Folder %1 not found").arg(folder));
        path += folder + u'\\';
        folders.clear();
        return listingReply(QStringLiteral("Ready"));
    }
    if (command == u"search") {
        mask = decoded("mask");
        return listingReply(QStringLiteral("Ready"));
    }
    if (command == u"viewfile") {
        QString name = decoded("filename");
        return FakeServer::Reply::Body("[Brevant]\r\n" + Body(name.replace(u'\\', QStringLiteral("\\\\"))) + "\r\n" +
                                       program);
    }
    if (command == u"send" || command == u"receive")
        return statusReply(QStringLiteral("Starting"), 2);
    if (command == u"notify") {
        if (notifyFailsFrom >= 0 && notifies >= notifyFailsFrom)
            return FakeServer::Reply::WithStatus(400);
        const int index = std::min(notifies++, int(notifyStatuses.size()) - 1);
        return statusReply(notifyStatuses.value(index), 2);
    }
    return FakeServer::Reply::WithStatus(400);
}

void FakeWorkshop::serve(FakeServer& server)
{
    server.setResponder([this](const QString& target) { return answer(target); });
}

#pragma once

#include "support/FakeServer.h"

#include <QStringList>

// A scripted server that keeps a little state the way Brevant does: machines and the current one, the current folder
// and its listing, a program to view, and the statuses a transfer goes through. Tests point a FakeServer's responder
// at it; it is only touched by the server's thread while a request is answered.
struct FakeWorkshop {
    QStringList machines{QStringLiteral("MILL1"), QStringLiteral("LATHE2")};
    int current = 0;
    bool refuseMachineSwitch = false;
    bool refuseDownLevel = false;
    QString path = QStringLiteral("C:\\NC\\");
    QStringList folders{QStringLiteral("JOBS"), QStringLiteral("OLD")};
    QStringList files{QStringLiteral("O1000.NC;(1265) 12/13/26; 3:14"),
                      QStringLiteral("O1001.NC;(977) 12/12/26; 9:02")};
    QString mask = QStringLiteral("*.NC");
    QByteArray program = "%\r\nO1000 (PLATE)\r\nM30\r\n%\r\n";
    // What each notify answers, in turn; the last one repeats.
    QStringList notifyStatuses{QStringLiteral("Sending O1000.NC 10%"), QStringLiteral("Sending O1000.NC 60%"),
                               QStringLiteral("Finished Sending")};
    int notifies = 0;
    // From this notify on (counting from 0) the server answers 400; -1 never.
    int notifyFailsFrom = -1;

    FakeServer::Reply answer(const QString& target);
    // Points the server at this workshop.
    void serve(FakeServer& server);
};

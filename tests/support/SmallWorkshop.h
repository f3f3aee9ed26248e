#pragma once

#include "support/WorkshopServer.h"

#include <QTemporaryDir>

#include <memory>

// The simulator's workshop on a small folder of its own, served as C:\NC: the folder JOBS holding O2000.NC, and the
// program O1000.NC ("%", "O1000", "G0 X0 Y0", "M30"). Two machines, MILL1 (current at start) and LATHE, both at home
// in C:\NC with the filter *.NC and 9600 baud.
class SmallWorkshop
{
public:
    SmallWorkshop(); // ends the test program when the folder cannot be made

    WorkshopServer& workshop() { return *m_workshop; }
    FakeServer& server() { return m_workshop->server(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<WorkshopServer> m_workshop;
};

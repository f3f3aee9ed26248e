#pragma once

#include "session/Failure.h"
#include "session/ListRows.h"

#include <QStringList>

#include <optional>

class IniDocument;

// What the server listed: the folder page's rows, and the machines with the selected one. Rows and machines are read
// from reply documents; what a reply promises and does not hold comes back as a failure, and what it holds is shown
// all the same.
class Listing
{
public:
    const ListRows& rows() const { return m_rows; }
    void clear() { m_rows.clear(); }
    // The reply's folders after the rows there are, or the placeholder row when it names none.
    Failure appendFolders(const IniDocument& reply);
    // The reply's files after the rows there are.
    Failure appendFiles(const IniDocument& reply);

    const QStringList& machines() const { return m_machines; }
    // The selected machine's position (-1 for none) and name (empty for none).
    int selectedMachineIndex() const { return m_selectedMachine; }
    QString selectedMachine() const;
    // The machines a reply names and the one it names current, which is selected and is the server's machine; nothing
    // when the reply names no machines, and the list stays as it was.
    std::optional<Failure> readMachines(const IniDocument& reply);
    // The operator's pick; a position outside the list selects none.
    void pickMachine(int index);
    // The selection goes back to the machine the server named last, whose position this gives.
    int revertMachinePick();
    // The server works with the selected machine now.
    void takeSelectedAsServers() { m_serverMachine = m_selectedMachine; }

private:
    ListRows m_rows;
    QStringList m_machines;
    int m_selectedMachine = -1;
    // The position of the machine the server named last.
    int m_serverMachine = -1;
};

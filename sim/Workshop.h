#pragma once

#include "sim/Machine.h"
#include "sim/PathJail.h"
#include "sim/SimReply.h"
#include "sim/SimRequest.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>

namespace sim {

// The simulated workshop server: its machines, the folder it lists, the file filter in force and the one serial
// line, over which a send or a receive runs at the machine's baud rate. It answers parsed requests with reply bodies
// and knows nothing of HTTP. All state is shared by every client, as on the real workshop PC; each call takes the
// lock, so the object may be used from any number of threads.
class Workshop
{
public:
    static constexpr int kMaxFiles = 100;             // file rows in one listing
    static constexpr qsizetype kMaxViewBytes = 50000; // program text in one view reply
    static constexpr int kBitsPerCharacter = 10;      // start bit, eight data bits, stop bit

    struct Settings {
        QString rootDir;
        QList<Machine> machines;
        double speed = 1.0;            // transfers and the receive's wait take 1/speed of their real time
        bool wholeFiles = false;       // view replies carry whole files, not their first kMaxViewBytes
        int receiveWaitMs = 3000;      // how long a receive waits for the machine to start sending, at speed 1
        std::function<qint64()> clock; // monotonic milliseconds; a steady clock when empty
        int firstMachine = 0;          // the machine current at start; -1: none until a client picks one
        int lineDropsAtPercent = -1;   // a send or receive that gets this far ends cancelled, as when the cable comes
                                       // loose (0 to 100); -1: never
        // Lets a test make the workshop say no: the status text that a machine switch or a change of folder is
        // refused with, or an empty text to let it through. A refused request changes nothing. It is asked while the
        // workshop is locked, so it must not call the workshop.
        std::function<QString(const SimRequest&)> refusal;
    };

    explicit Workshop(Settings settings);

    bool isValid() const { return m_jail.isValid(); }
    QString rootDir() const { return m_jail.rootDir(); }
    // Problems found while setting up that still leave the workshop usable (a home folder that is not there, say).
    QStringList warnings() const { return m_warnings; }

    SimReply handle(const SimRequest& request);

    // Lets a running transfer reach its end without waiting for the next request; the HTTP front calls it a few
    // times a second so that a received file appears on disk on time.
    void tick();

    // Inspection, for tests and the log.
    QString status();
    bool transferRunning();
    QString currentFolder();

private:
    struct Transfer {
        enum class Kind { None, Send, Receive };
        Kind kind = Kind::None;
        QString machine;
        QString fileName;   // the last part of the path, as the status names it
        QStringList parts;  // where the file is, below the top folder
        QByteArray program; // what a receive writes
        qint64 startMs = 0;
        qint64 waitMs = 0; // before the first character moves
        qint64 lineMs = 0; // while the characters move
    };

    qint64 now() const;
    void advanceLocked();
    QString saveReceivedProgram(); // gives the status line that tells how it went
    QString statusLocked() const;
    int modeLocked() const { return m_transfer.kind == Transfer::Kind::None ? 2 : 1; }
    qint64 lineTimeMs(qint64 characters, int baud) const;
    QString refusalOf(const SimRequest& request, const QString& command) const;

    const Machine* machineNamed(const QString& name) const;
    const Machine* currentMachine() const;
    QStringList homeOf(const Machine* machine) const;
    void keepFolderOnDisk();

    SimReply iniReply(const QString& status, const QStringList& lines) const; // Status and Mode, then the lines
    SimReply statusReply(const QString& status) const;
    SimReply machineReply(const QString& status) const;
    SimReply listingReply(const QString& status);
    SimReply viewReply(const SimRequest& request);
    SimReply startTransfer(const SimRequest& request, Transfer::Kind kind);

    PathJail m_jail;
    QList<Machine> m_machines;
    QList<QStringList> m_homes; // each machine's home folder, below the top
    QStringList m_warnings;
    double m_speed;
    bool m_wholeFiles;
    int m_receiveWaitMs;
    int m_lineDropsAtPercent;
    std::function<qint64()> m_clock;
    std::function<QString(const SimRequest&)> m_refusal;
    QElapsedTimer m_steady;

    std::mutex m_mutex;
    int m_current = -1;   // index of the current machine, -1 without machines
    QStringList m_folder; // the folder being listed, below the top
    QString m_mask = QStringLiteral("*");
    QString m_status = QStringLiteral("Ready"); // the status line while no transfer runs
    Transfer m_transfer;
};

} // namespace sim

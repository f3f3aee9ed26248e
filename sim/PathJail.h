#pragma once

#include <QString>
#include <QStringList>

namespace sim {

// The workshop folder on disk, shown to the client as the server PC's folder C:\NC. Every folder and file name that a
// request carries is resolved here, and nothing that resolves outside the folder is handed out: no "..", no other
// drive, no network path, no absolute path outside C:\NC, and no link whose target lies outside the folder.
class PathJail
{
public:
    // The folder the client sees as the top of the workshop.
    static inline const QString kVirtualRoot = QStringLiteral("C:\\NC");

    // rootDir must be an existing folder; it is taken with its links resolved.
    explicit PathJail(const QString& rootDir);

    bool isValid() const { return !m_root.isEmpty(); }
    QString rootDir() const { return m_root; }

    struct Result {
        bool ok = false;
        QString error;     // why the name was refused, when ok is false
        QStringList parts; // the names below the top folder, spelt as on disk where they exist
        QString diskPath;  // where that is on disk; always inside the workshop folder
        bool exists = false;
        bool isDir = false;
        bool isFile = false;
    };

    // Resolves a name as a request carries it: "C:\NC\..." or "\NC\..." from the top folder, anything else relative
    // to the folder `base` (names below the top). "/" counts as "\". Letter case need not match the disk: a name that
    // is not on disk as written is looked up without regard to case, as on Windows.
    Result resolve(const QString& path, const QStringList& base = {}) const;

    // "C:\NC" followed by a backslash and each part.
    static QString virtualPath(const QStringList& parts);
    QString diskPath(const QStringList& parts) const;

    // True when a path that exists on disk, followed through all its links, lies inside the workshop folder.
    bool holds(const QString& existingPath) const;

private:
    QString m_root;
};

} // namespace sim

#include "support/SmallWorkshop.h"

#include <QDir>
#include <QFile>

namespace {

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

SmallWorkshop::SmallWorkshop()
{
    const QString root = m_dir.path();
    if (!m_dir.isValid() || !QDir(root).mkpath(QStringLiteral("JOBS")) ||
        !Write(root + QStringLiteral("/O1000.NC"), "%\r\nO1000\r\nG0 X0 Y0\r\nM30\r\n") ||
        !Write(root + QStringLiteral("/JOBS/O2000.NC"), "%\r\nO2000\r\nM30\r\n"))
        qFatal("cannot make the small workshop's folder");
    sim::Workshop::Settings settings;
    settings.rootDir = root;
    settings.machines = {{QStringLiteral("MILL1"), QString(), QStringLiteral(".NC"), QStringLiteral("*.NC"), 9600},
                         {QStringLiteral("LATHE"), QString(), QStringLiteral(".NC"), QStringLiteral("*.NC"), 9600}};
    m_workshop = std::make_unique<WorkshopServer>(settings);
}

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kWriter = QStringLiteral(SETTINGS_WRITER_PATH);

// What the writer leaves in the file after a complete save of SIZE copies of one letter.
QByteArray SavedContent(char letter, qsizetype size)
{
    return "[Farolin]\nFileMask=" + QByteArray(size, letter) + '\n';
}

} // namespace

class TestSettingsCrash : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void killedSaveLeavesOldOrNewFile();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("Farolin.ini")); }
    QByteArray contents() const;
    void writeFile(const QByteArray& bytes) const;
    // Every name in the folder except the settings file itself.
    QStringList otherFiles() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettingsCrash::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QByteArray TestSettingsCrash::contents() const
{
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void TestSettingsCrash::writeFile(const QByteArray& bytes) const
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList TestSettingsCrash::otherFiles() const
{
    QStringList names = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeOne(QStringLiteral("Farolin.ini"));
    return names;
}

void TestSettingsCrash::killedSaveLeavesOldOrNewFile()
{
    // Large values, so that a save takes long enough to be cut in the middle.
    constexpr qsizetype kValueSize = 4 * 1024 * 1024;
    constexpr int kKills = 30;
    const QByteArray a = SavedContent('A', kValueSize);
    const QByteArray b = SavedContent('B', kValueSize);
    writeFile(a);

    QFileSystemWatcher watcher({m_dir->path()});
    int interruptedSaves = 0;
    int changes = 0;
    QByteArray previous = a;
    for (int kill = 0; kill < kKills; ++kill) {
        // The kill comes when the writer reports that its first, second or third save begins; at the first change to
        // the file or its folder after that (a new file taking the old one's place, or the old one being
        // overwritten), or at the save's end if nothing changed; or when it reports that save ended and goes on to
        // read the file for the next one.
        const QByteArray save = QByteArray::number(1 + kill / 3 % 3);
        const int moment = kill % 3;
        bool begun = false;
        QByteArray lastLine;
        QProcess writer;
        connect(&writer, &QProcess::readyReadStandardOutput, &writer, [&] {
            while (writer.canReadLine()) {
                lastLine = writer.readLine().trimmed();
                begun = begun || lastLine == "writing " + save;
                if ((moment == 0 && lastLine == "writing " + save) || (moment != 0 && lastLine == "saved " + save))
                    writer.kill();
            }
        });
        // A replaced file drops out of the watch, so it is watched afresh for every writer.
        if (!watcher.files().contains(path()))
            watcher.addPath(path());
        const auto killOnChange = [&] {
            if (moment == 1 && begun)
                writer.kill();
        };
        const QMetaObject::Connection folderWatch =
            connect(&watcher, &QFileSystemWatcher::directoryChanged, &writer, killOnChange);
        const QMetaObject::Connection fileWatch =
            connect(&watcher, &QFileSystemWatcher::fileChanged, &writer, killOnChange);
        writer.start(kWriter, {QStringLiteral("alternate"), path(), QString::number(kValueSize)});
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(writer.state(), QProcess::NotRunning, 20000);
        disconnect(folderWatch);
        disconnect(fileWatch);
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        QCOMPARE(writer.readAllStandardError(), QByteArray());
        for (const QByteArray& line : writer.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty())
                lastLine = line;
        }
        interruptedSaves += lastLine.startsWith("writing ") ? 1 : 0;

        const QByteArray now = contents();
        QVERIFY2(now == a || now == b, qPrintable(QStringLiteral("kill %1 left %2 bytes starting \"%3\"")
                                                      .arg(kill)
                                                      .arg(now.size())
                                                      .arg(QString::fromUtf8(now.left(30)))));
        changes += now != previous ? 1 : 0;
        previous = now;
        // A save cut short may leave its temporary file beside the settings file, never in its place.
        for (const QString& name : otherFiles()) {
            QVERIFY2(name.startsWith(QStringLiteral("Farolin.ini.")), qPrintable(name));
            QVERIFY(QFile::remove(m_dir->filePath(name)));
        }
    }
    qInfo("%d kills: %d inside a save, the file changed %d times", kKills, interruptedSaves, changes);
    // Without these the test would pass for a writer that was never killed inside a save, or never saved at all.
    QVERIFY(interruptedSaves > 0);
    QVERIFY(changes > 0);
}

void TestSettingsCrash::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<qsizetype>("valueSize");
    QTest::addColumn<qsizetype>("room");
    QTest::addColumn<bool>("fits");
    // room: the largest file the writer may make, as a difference from the size of the new file.
    constexpr qsizetype kSize = 64 * 1024;
    QTest::newRow("one byte short") << kSize << qsizetype(-1) << false;
    QTest::newRow("far too little") << kSize << qsizetype(-60 * 1024) << false;
    QTest::newRow("new file fits exactly") << kSize << qsizetype(0) << true;
}

void TestSettingsCrash::fullDiskKeepsOldFile()
{
    QFETCH(qsizetype, valueSize);
    QFETCH(qsizetype, room);
    QFETCH(bool, fits);
    const QByteArray old("; written by hand\n[Farolin]\nIPAddress=10.0.0.7\nPort=8081\nFileMask=*.NC\n");
    const QByteArray updated =
        "; written by hand\n[Farolin]\nIPAddress=10.0.0.7\nPort=8081\nFileMask=" + QByteArray(valueSize, 'C') + '\n';
    writeFile(old);

    QProcess writer;
    writer.start(kWriter, {QStringLiteral("limited"), path(), QString::number(updated.size() + room),
                           QString::number(valueSize)});
    QVERIFY2(writer.waitForFinished(20000), qPrintable(writer.errorString()));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    if (fits) {
        QCOMPARE(writer.readAllStandardOutput(), QByteArray("written\n"));
        QCOMPARE(writer.exitCode(), 0);
        QCOMPARE(contents(), updated);
    } else {
        QCOMPARE(QString::fromUtf8(writer.readAllStandardOutput()),
                 QStringLiteral("Unable to write to ") + path() + u'\n');
        QCOMPARE(writer.exitCode(), 1);
        QCOMPARE(contents(), old);
    }
    QCOMPARE(otherFiles(), QStringList());
}

QTEST_GUILESS_MAIN(TestSettingsCrash)
#include "tst_settingscrash.moc"

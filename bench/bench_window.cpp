// Measures how fast the window takes in large replies. Run by hand: build/bench/bench_window -platform offscreen
#include "link/ReplyDocument.h"
#include "state/FileViewer.h"
#include "state/Listings.h"
#include "ui/FileListModel.h"
#include "ui/MainForm.h"
#include "ui/Prompt.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

// Answers every message and question without showing anything, so a benchmark never waits on a
// dialog; each input query reads as declined.
class SilentPrompt : public Prompt
{
public:
    void ShowMessage(const QString&) override {}
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
};

// Builds a program body of exactly the given characters: a name and a path line, then numbered G01
// moves in CRLF lines until the size is reached, with the last line cut at the limit.
QByteArray Program(qsizetype characters)
{
    QByteArray body("O1000\r\nC:\\\\NC\\\\O1000.NC\r\n");
    for (int line = 1; body.size() < characters; ++line)
        body += "N" + QByteArray::number(line * 10) + " G01 X" + QByteArray::number(line % 400) + ".125 Y-" +
                QByteArray::number(line % 97) + ".5 F1200\r\n";
    body.truncate(characters);
    return body;
}

// Builds a folder reply with the given counts of folder and file rows; each file row has a
// numbered name, a bracketed number and the same fixed tail.
QByteArray Listing(int folders, int files)
{
    QByteArray body("[Brevant]\r\nStatus=Ready\r\nMode=2\r\nPath=C:\\NC\\PARTS\r\nMask=*.NC\r\n");
    body += "FolderCount=" + QByteArray::number(folders) + "\r\n";
    for (int i = 0; i < folders; ++i)
        body += "Folder" + QByteArray::number(i) + "=JOB" + QByteArray::number(i) + "\r\n";
    body += "FileCount=" + QByteArray::number(files) + "\r\n";
    for (int i = 0; i < files; ++i)
        body += "File" + QByteArray::number(i) + "=O" + QByteArray::number(10000 + i) + ".NC;(" +
                QByteArray::number(1000 + i) + ") 5/1/24; 9:30\r\n";
    return body;
}

// Reads the process's peak resident size in KiB from the VmHWM line of /proc/self/status; it is -1
// when the file cannot be opened or has no such line.
long PeakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace

class BenchWindow : public QObject
{
    Q_OBJECT

private slots:
    void viewProgram_data();
    void viewProgram();
    void listing_data();
    void listing();
    void cleanupTestCase();

private:
    SilentPrompt m_prompt;
};

void BenchWindow::viewProgram_data()
{
    QTest::addColumn<qsizetype>("characters");
    QTest::newRow("50,000 characters") << qsizetype(50000);
    QTest::newRow("5 MB") << qsizetype(5 * 1000 * 1000);
}

// The form is made and shown once per data row; QBENCHMARK repeats only the showing of the reply.
void BenchWindow::viewProgram()
{
    QFETCH(qsizetype, characters);
    TMainForm form(&m_prompt);
    form.show();
    const QByteArray body = Program(characters);
    QBENCHMARK {
        ShowViewReply(form, body);
    }
    // More than one block shows that the reply was split into lines rather than shown as one.
    QVERIFY(form.ViewMemo->document()->blockCount() > 1);
}

void BenchWindow::listing_data()
{
    QTest::addColumn<int>("folders");
    QTest::addColumn<int>("files");
    QTest::newRow("1,000 folders and 10,000 files") << 1000 << 10000;
    QTest::newRow("100,000 files") << 0 << 100000;
}

void BenchWindow::listing()
{
    QFETCH(int, folders);
    QFETCH(int, files);
    TMainForm form(&m_prompt);
    form.show();
    const QByteArray body = Listing(folders, files);
    QBENCHMARK {
        LoadReplyDocument(form.state().ReplyDocument, body);
        ClearFileList(form);
        LoadFolderList(form);
        LoadFileList(form);
        RefreshPathLabel(form);
    }
    // The check expects one folder row even for a reply that names no folders, plus one row per
    // file.
    QCOMPARE(form.FileListRows->rowCount(), std::max(folders, 1) + files);
}

void BenchWindow::cleanupTestCase()
{
    // Printed once, after every data row has run, so it is the peak of the whole run.
    qInfo("peak resident memory: %ld KiB", PeakResidentKiB());
}

QTEST_MAIN(BenchWindow)
#include "bench_window.moc"

// Measures Farolin's speed, each figure beside a floor measured in the same run on the same machine.
// Run by hand, never by CTest: build/bench/farolin-bench (offscreen unless QT_QPA_PLATFORM says otherwise).
// With --markdown it also writes the README's performance table, machine line included, from the same run.
#include "app/AboutBox.h"
#include "app/FarolinApplication.h"
#include "app/MainWindowShell.h"
#include "base/LargePages.h"
#include "draw/DrawOptions.h"
#include "draw/ToolpathPainter.h"
#include "gcode/GCodeReader.h"
#include "gcode/LargeProgram.h"
#include "link/HttpClient.h"
#include "link/ReplyDocument.h"
#include "link/ReplyText.h"
#include "session/Listings.h"
#include "session/ViewReply.h"
#include "state/ProgramText.h"
#include "state/ViewText.h"
#include "support/Child.h"
#include "ui/AddressComboBox.h"
#include "ui/FileListModel.h"
#include "ui/FindBar.h"
#include "ui/MainForm.h"
#include "ui/ProgramView.h"
#include "ui/Prompt.h"
#include "ui/Theme.h"
#include "ui/ToolpathView.h"

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <curl/curl.h>
#include <httplib.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Set by bench/CMakeLists.txt; a build made some other way names no build type.
#ifndef FAROLIN_BUILD_TYPE
#define FAROLIN_BUILD_TYPE ""
#endif

namespace {

class SilentPrompt : public Prompt
{
public:
    void ShowMessage(const QString&) override {}
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Runs the step the given number of times and returns the median in milliseconds.
double MedianMs(int runs, const std::function<void()>& step)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        step();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return Median(times);
}

// Milliseconds of processor time the calling thread spends in the step, page faults included: on a machine shared
// with other work the wall clock also counts the time the thread waits for a processor, which the step does not
// cause.
double ThreadCpuMs(const std::function<void()>& step)
{
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    step();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
}

struct Figure {
    QString measurement;
    double farolin = 0;
    double floor = 0;
    QString unit;
    QString target;
    bool met = false;
};

// A row of the Markdown table: the figure, and what its floor is where neither its target nor its measurement says
// it after "; floor: " (the plain table keeps its columns as they were).
struct MarkdownRow {
    Figure figure;
    QString floorName;
};

// With --markdown the plain table goes to stderr, line by line as the run goes on, and the figures are kept for the
// Markdown table on stdout at the end, so that stdout can go into README.md as it is.
FILE* plainOut = stdout;
std::vector<MarkdownRow>* markdownRows = nullptr;

QString Ratio(const Figure& figure)
{
    return figure.floor > 0 ? QString::number(figure.farolin / figure.floor, 'f', 2) + u'x' : QStringLiteral("-");
}

void Print(const Figure& figure, const QString& floorName = QString())
{
    std::fprintf(plainOut, "%-66s %12.2f %12.2f %-3s %8s  %-36s %s\n", qPrintable(figure.measurement), figure.farolin,
                 figure.floor, qPrintable(figure.unit), qPrintable(Ratio(figure)), qPrintable(figure.target),
                 figure.target.isEmpty() ? ""
                 : figure.met            ? "met"
                                         : "MISSED");
    std::fflush(plainOut);
    if (markdownRows)
        markdownRows->push_back({figure, floorName});
}

// The plain table names a floor after "; floor: " in the target or in the measurement; the Markdown table gives it a
// column of its own.
const QLatin1String kFloorMark("; floor: ");

QString WithoutFloor(const QString& text)
{
    const qsizetype at = text.indexOf(kFloorMark);
    return at < 0 ? text : text.left(at);
}

QString FloorName(const MarkdownRow& row)
{
    if (!row.floorName.isEmpty())
        return row.floorName;
    const Figure& figure = row.figure;
    for (const QString& text : {figure.target, figure.measurement}) {
        const qsizetype at = text.indexOf(kFloorMark);
        if (at >= 0)
            return text.mid(at + kFloorMark.size());
    }
    return QString();
}

// Three digits or so: a machine shared with other work does not give more, and more would only hide the ratio.
QString Amount(double value, const QString& unit)
{
    const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : 2;
    return QString::number(value, 'f', decimals) + u' ' + unit;
}

// One line about where and with what the figures were measured: they mean nothing without it.
QString MachineLine(const QDateTime& started)
{
    QString model;
    int processors = 0;
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : cpuinfo.readAll().split('\n')) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray key = line.left(colon).trimmed();
            if (key == "processor")
                ++processors;
            else if (key == "model name" && model.isEmpty())
                model = QString::fromUtf8(line.mid(colon + 1).trimmed());
        }
    }
    if (model.isEmpty())
        model = QSysInfo::currentCpuArchitecture();
    if (processors == 0)
        processors = QThread::idealThreadCount();
#if defined(__clang__)
    const QString compiler = QStringLiteral("Clang " __clang_version__).trimmed();
#elif defined(__GNUC__)
    const QString compiler = QStringLiteral("GCC " __VERSION__);
#else
    const QString compiler = QStringLiteral("an unnamed compiler");
#endif
    const QString buildType = QString::fromLatin1(FAROLIN_BUILD_TYPE);
    return QStringLiteral("Measured %1 on %2, %3 cores, %4; %5, %6 build; Qt %7 at run time, built with Qt %8; "
                          "platform %9; ratio = Farolin / floor.")
        .arg(started.toString(Qt::ISODate), model, QString::number(processors), QSysInfo::prettyProductName(), compiler,
             buildType.isEmpty() ? QStringLiteral("no named") : buildType, QString::fromLatin1(qVersion()),
             QStringLiteral(QT_VERSION_STR), QGuiApplication::platformName());
}

// Whether a target is a multiple of the floor ("<= 3x"), where the ratio is what is judged; a fixed time or size is
// judged on the figure alone, and its ratio to the floor would only mislead.
bool RelativeToFloor(const QString& target)
{
    static const QRegularExpression multiple(QStringLiteral("\\d(\\.\\d+)?x\\b"));
    return multiple.match(WithoutFloor(target)).hasMatch();
}

// The README's table: each figure beside its floor, and whether the run met its target, as the plain table decided.
void PrintMarkdown(const QString& machine, const std::vector<MarkdownRow>& rows)
{
    std::printf("%s\n\n", qPrintable(machine));
    std::printf("| Measurement | Farolin | Floor | Target |\n| --- | --- | --- | --- |\n");
    for (const MarkdownRow& row : rows) {
        const Figure& figure = row.figure;
        const QString floorName = FloorName(row);
        QString floor = QStringLiteral("—");
        if (figure.floor > 0)
            floor = Amount(figure.floor, figure.unit) +
                    (floorName.isEmpty() ? QString() : QStringLiteral(" (") + floorName + u')');
        QString target;
        if (!figure.target.isEmpty())
            target = WithoutFloor(figure.target) + (figure.met ? QStringLiteral(": met") : QStringLiteral(": missed")) +
                     (figure.floor > 0 && RelativeToFloor(figure.target) ? QStringLiteral(" (") + Ratio(figure) + u')'
                                                                         : QString());
        else if (figure.floor > 0)
            target = QStringLiteral("none, shown for comparison (%1)").arg(Ratio(figure));
        else
            target = QStringLiteral("none, shown for where the time goes");
        std::printf("| %s | %s | %s | %s |\n", qPrintable(WithoutFloor(figure.measurement).trimmed()),
                    qPrintable(Amount(figure.farolin, figure.unit)), qPrintable(floor), qPrintable(target));
    }
    std::fflush(stdout);
}

QByteArray Program(qsizetype characters)
{
    QByteArray body("O1000\r\nC:\\\\NC\\\\O1000.NC\r\n");
    for (int line = 1; body.size() < characters; ++line)
        body += "N" + QByteArray::number(line * 10) + " G01 X" + QByteArray::number(line % 400) + ".125 Y-" +
                QByteArray::number(line % 97) + ".5 F1200\r\n";
    body.truncate(characters);
    return body;
}

// A program of moves with a tool change every 200 lines, tools 1 to 12 in turn.
QByteArray ToolChangeProgram(qsizetype characters)
{
    QByteArray body("O1000\r\nC:\\\\NC\\\\O1000.NC\r\n");
    for (int line = 1; body.size() < characters; ++line) {
        body += "N" + QByteArray::number(line * 10);
        if (line % 200 == 0)
            body += " T" + QByteArray::number(line / 200 % 12 + 1) + " M06\r\n";
        else
            body +=
                " G01 X" + QByteArray::number(line % 400) + ".125 Y-" + QByteArray::number(line % 97) + ".5 F1200\r\n";
    }
    body.truncate(characters);
    return body;
}

// A folder reply with the given numbers of folder and file rows.
QByteArray Listing(int folders, int files)
{
    QByteArray body("[Brevant]\r\nStatus=Ready\r\nMode=2\r\nPath=C:\\NC\\PARTS\r\nMask=*.NC\r\n");
    body.reserve(qsizetype(folders + files) * 40);
    body += "FolderCount=" + QByteArray::number(folders) + "\r\n";
    for (int i = 0; i < folders; ++i)
        body += "Folder" + QByteArray::number(i) + "=JOB" + QByteArray::number(i) + "\r\n";
    body += "FileCount=" + QByteArray::number(files) + "\r\n";
    for (int i = 0; i < files; ++i)
        body += "File" + QByteArray::number(i) + "=O" + QByteArray::number(10000 + i) + ".NC;(" +
                QByteArray::number(1000 + i) + ") 5/1/24; 9:30\r\n";
    return body;
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void RunEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Milliseconds of CPU time the process spends while its event loop idles for the given time.
double IdleCpuMs(int ms)
{
    const double before = CpuSeconds();
    RunEventLoopFor(ms);
    return (CpuSeconds() - before) * 1000;
}

void ShowAndWait(QWidget* window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("%s was never exposed", window->metaObject()->className());
}

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::unique_ptr<QWidget> BareWindow()
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel(QStringLiteral("Farolin"), window.get()));
    window->resize(397, 596);
    return window;
}

// The child side of the start-up figure: process start to the end of the first frame painted on screen.
int FirstFrame(int argc, char** argv, const QString& kind)
{
    QElapsedTimer clock;
    clock.start();
    FarolinApplication app(argc, argv);
    std::unique_ptr<MainWindowShell> shell;
    std::unique_ptr<QWidget> bare;
    QWidget* window = nullptr;
    if (kind == u"farolin") {
        shell = std::make_unique<MainWindowShell>();
        window = &shell->form();
    } else {
        bare = BareWindow();
        window = bare.get();
    }

    // A frame is painted in one synchronous pass over the window's widgets; it is on screen once control is back
    // in the event loop.
    struct FirstPaint : QObject {
        QWidget* window = nullptr;
        QEventLoop loop;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Paint && widget && widget->window() == window)
                QTimer::singleShot(0, &loop, &QEventLoop::quit);
            return false;
        }
    } firstPaint;
    firstPaint.window = window;
    app.installEventFilter(&firstPaint);
    window->show();
    firstPaint.loop.exec();
    std::printf("%.3f\n", double(clock.nsecsElapsed()) / 1e6);
    return 0;
}

double ChildFirstFrameMs(const QString& kind)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-frame"), kind});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        qFatal("the start-up child failed: %s", child.readAllStandardError().constData());
    return child.readAllStandardOutput().trimmed().toDouble();
}

void MeasureStartUp()
{
    std::vector<double> farolin;
    std::vector<double> bare;
    // Interleaved, so that a burst of load from elsewhere falls on both.
    for (int run = 0; run < 9; ++run) {
        farolin.push_back(ChildFirstFrameMs(QStringLiteral("farolin")));
        bare.push_back(ChildFirstFrameMs(QStringLiteral("bare")));
    }
    Figure figure{QStringLiteral("start-up to first painted frame"),
                  Median(farolin),
                  Median(bare),
                  "ms",
                  QStringLiteral("<= 2x a window with a label"),
                  false};
    figure.met = figure.farolin <= 2 * figure.floor;
    Print(figure, QStringLiteral("a window with a label"));
}

size_t CollectBody(char* data, size_t size, size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// A status server on 127.0.0.1, serving from its own thread. It sends without Nagle's delay, as a server that
// answers in one exchange should; otherwise the client's delayed acknowledgement stalls the body for 40 ms
// under Linux, for Farolin and the bare GET alike, and the figure would measure the network stack only.
class StatusServer
{
public:
    explicit StatusServer(const std::string& reply)
    {
        m_server.set_tcp_nodelay(true);
        m_server.Get("/", [this, reply](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_lastTarget = request.target;
            response.set_content(reply, "text/plain");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~StatusServer()
    {
        m_server.stop();
        m_thread.join();
    }
    StatusServer(const StatusServer&) = delete;
    StatusServer& operator=(const StatusServer&) = delete;

    int port() const { return m_port; }
    std::string lastTarget() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_lastTarget;
    }

private:
    mutable std::mutex m_mutex;
    std::string m_lastTarget;
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
};

void MeasureStatus(SilentPrompt& prompt)
{
    const std::string reply = "[Brevant]\r\nStatus=Ready\r\nMode=2\r\nMachineCount=2\r\nMachine0=LATHE1\r\n"
                              "Machine1=MILL2\r\nCurrentMachine=LATHE1\r\nPath=C:\\NC\r\nMask=*.NC\r\n";
    StatusServer server(reply);
    MainWindowShell shell(&prompt);
    TMainForm& form = shell.form();
    Child<AddressComboBox>(form, "IPAddressCombo")->setAddressText(QStringLiteral("127.0.0.1"));
    Child<QLineEdit>(form, "PortNumber")->setText(QString::number(server.port()));
    ShowAndWait(&form);
    Settle();

    // Found before the clicks, so that finding them is not measured with them.
    QLabel* status = Child<QLabel>(form, "StatusLabel");
    QPushButton* statusButton = Child<QPushButton>(form, "StatusButton");
    auto click = [status, statusButton] {
        status->setText(QStringLiteral("---"));
        QTest::mouseClick(statusButton, Qt::LeftButton);
        if (status->text() != u"Ready")
            qFatal("status not shown: %s", qPrintable(status->text()));
    };
    click();
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + server.lastTarget();

    CURL* curl = curl_easy_init();
    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    auto get = [curl, &body, &reply] {
        body.clear();
        if (curl_easy_perform(curl) != CURLE_OK || body != reply)
            qFatal("the bare GET failed");
    };
    get();

    std::vector<double> farolin;
    std::vector<double> bare;
    for (int run = 0; run < 31; ++run) {
        farolin.push_back(MedianMs(1, click));
        bare.push_back(MedianMs(1, get));
    }
    curl_easy_cleanup(curl);
    Figure figure{QStringLiteral("Status: click to shown status"),
                  Median(farolin),
                  Median(bare),
                  "ms",
                  QStringLiteral("<= 2x a bare libcurl GET"),
                  false};
    figure.met = figure.farolin <= 2 * figure.floor;
    Print(figure, QStringLiteral("a bare libcurl GET"));
}

long ResidentKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Starts a new peak: the kernel sets the high-water mark back to the current resident size. The peak before is
// kept in highestKiB, so that the run's own peak can still be told at the end.
void ResetPeakResident(long& highestKiB)
{
    highestKiB = std::max(highestKiB, ResidentKiB("VmHWM:"));
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        qFatal("cannot reset the peak resident size");
}

// The least any reader of a reply does: decode the body and split each line at its first "=" into two views, kept
// in one block sized for them.
qsizetype DecodeAndSplit(const QByteArray& body)
{
    const QString text = DecodeReplyBody(body);
    const QStringView all(text);
    std::vector<std::pair<QStringView, QStringView>> pairs;
    pairs.reserve(size_t(all.count(u'\n')) + 1);
    AdviseLargePages(pairs.data(), qsizetype(pairs.capacity() * sizeof(pairs.front())));
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = all.size();
        const QStringView line = all.sliced(start, end - start);
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0)
            pairs.emplace_back(line.first(eq), line.sliced(eq + 1));
        start = end + 1;
    }
    return qsizetype(pairs.size());
}

struct ListingFigures {
    double shownMs = 0;
    double floorMs = 0;
    double peakAboveIdleMiB = 0;
    double decodedMiB = 0;
};

// Shows a folder reply in the folder page, as a refresh does, several times over; the peak resident size is the
// highest of all the runs, each of which drops the previous listing only once the new reply has arrived.
ListingFigures MeasureListing(SilentPrompt& prompt, int folders, int files, int runs, long& highestKiB)
{
    const int rows = folders + files;
    const QByteArray body = Listing(folders, files);
    ListingFigures figures;
    figures.decodedMiB = double(body.size()) * sizeof(QChar) / (1024 * 1024);
    {
        MainWindowShell shell(&prompt);
        TMainForm& form = shell.form();
        form.setPageIndex(3);
        ShowAndWait(&form);
        Settle();
        const long idleKiB = ResidentKiB("VmRSS:");
        ResetPeakResident(highestKiB);
        figures.shownMs = MedianMs(runs, [&form, &body] { form.session().ShowFolderReply(body); });
        figures.peakAboveIdleMiB = double(ResidentKiB("VmHWM:") - idleKiB) / 1024;
        const int shownRows = Child<FileListModel>(form, "FileListRows")->rowCount();
        if (shownRows != rows)
            qFatal("listing shows %d rows, not %d", shownRows, rows);
    }
    figures.floorMs = MedianMs(runs, [&body, rows] {
        if (DecodeAndSplit(body) < rows)
            qFatal("the floor split too few lines");
    });
    return figures;
}

void MeasureListings(SilentPrompt& prompt, long& highestKiB)
{
    const QString name = QStringLiteral("folder reply of %L1 folders and %L2 files parsed and shown");
    const ListingFigures small = MeasureListing(prompt, 1000, 10000, 9, highestKiB);
    // A few thousand rows cost what painting the page costs; their figure is held to a time, not to the floor.
    Print({name.arg(1000).arg(10000), small.shownMs, small.floorMs, "ms",
           QStringLiteral("< 50 ms; floor: decode + split"), small.shownMs < 50});
    const ListingFigures large = MeasureListing(prompt, 10000, 90000, 5, highestKiB);
    Print({name.arg(10000).arg(90000), large.shownMs, large.floorMs, "ms",
           QStringLiteral("<= 5x; floor: decode + split"), large.shownMs <= 5 * large.floorMs});
    const int million = kMaxListRows;
    const ListingFigures huge = MeasureListing(prompt, million / 10, million - million / 10, 5, highestKiB);
    Print({name.arg(million / 10).arg(million - million / 10), huge.shownMs, large.shownMs, "ms",
           QStringLiteral("<= 11x; floor: the 100,000 rows"), huge.shownMs <= 11 * large.shownMs});
    // Shown for comparison only; the million rows are held to the 100,000 rows' time.
    Print({QStringLiteral("  the same: decode + split"), huge.shownMs, huge.floorMs, "ms", QString(), false},
          QStringLiteral("decode + split"));
    Print({QStringLiteral("  the same: peak resident above the idle window"), huge.peakAboveIdleMiB, huge.decodedMiB,
           "MiB", QStringLiteral("<= 3x; floor: decoded body size"), huge.peakAboveIdleMiB <= 3 * huge.decodedMiB});
}

void MeasureView(SilentPrompt& prompt, qsizetype characters, const QString& name, double limitMs)
{
    const QByteArray body = Program(characters);
    MainWindowShell shell(&prompt);
    TMainForm& form = shell.form();
    form.setPageIndex(4);
    ShowAndWait(&form);
    Settle();
    QWidget* textArea = Child<ProgramView>(form, "ViewMemo")->viewport();
    const double shown = MedianMs(7, [&form, &body, textArea] {
        ShowViewReply(form.session(), body);
        textArea->repaint();
    });
    const double split = MedianMs(7, [&body] { ViewText::FromText(DecodeAnsi(body)); });
    Figure figure{name + QStringLiteral(" program shown in the view page"),        shown,          split, "ms",
                  QStringLiteral("< %1 ms; floor: decode and split").arg(limitMs), shown < limitMs};
    Print(figure);
}

// A query typed into the view page's find bar over a 5 MB program: from the field's change to every hit counted, the
// first one highlighted and the view painted. The floor counts the same hits with a plain case-sensitive scan. Both
// in processor time of this thread, which on a machine shared with other work is what a quiet machine's wall clock
// would show.
void MeasureFind(SilentPrompt& prompt, const QString& query)
{
    MainWindowShell shell(&prompt);
    TMainForm& form = shell.form();
    form.setPageIndex(4);
    ShowAndWait(&form);
    ShowViewReply(form.session(), ToolChangeProgram(5 * 1000 * 1000));
    FindBar& bar = *Child<FindBar>(form, "FindBar");
    bar.open();
    Settle();
    const ProgramView* view = Child<ProgramView>(form, "ViewMemo");
    const QStringView text(view->toPlainText());
    std::vector<double> shown;
    std::vector<double> floor;
    qsizetype floorCount = 0;
    // Interleaved, so that a burst of load from elsewhere falls on both.
    for (int run = 0; run < 7; ++run) {
        bar.field()->clear();
        shown.push_back(ThreadCpuMs([view, &bar, &query] {
            bar.field()->setText(query);
            while (bar.counting())
                QCoreApplication::processEvents();
            view->viewport()->repaint();
        }));
        floor.push_back(ThreadCpuMs([&text, &query, &floorCount] {
            floorCount = 0;
            for (qsizetype at = text.indexOf(query); at >= 0; at = text.indexOf(query, at + query.size()))
                ++floorCount;
        }));
    }
    if (floorCount == 0 || bar.hitCount() != floorCount || bar.hitLine() < 0)
        qFatal("the find bar counted %lld hits, the floor %lld", qlonglong(bar.hitCount()), qlonglong(floorCount));
    Print({QStringLiteral("find \"%1\" in a 5 MB program (%2 hits): counted and shown").arg(query).arg(floorCount),
           Median(shown), Median(floor), "ms", QStringLiteral("< 16 ms (a frame); floor: indexOf scan"),
           Median(shown) < 16});
}

// The largest view reply the exchange accepts, in its worst shape: two-byte lines, each a string of its own if
// the view kept them so.
void MeasureLargestView(SilentPrompt& prompt, long& highestKiB)
{
    const QByteArray body = QByteArray("A\n").repeated(qsizetype(HttpClient::kMaxBodyBytes / 2));
    const double decodedMiB = double(body.size()) * sizeof(QChar) / (1024 * 1024);
    double shownMs = 0;
    double peakMiB = 0;
    {
        MainWindowShell shell(&prompt);
        TMainForm& form = shell.form();
        form.setPageIndex(4);
        ShowAndWait(&form);
        Settle();
        // The body has arrived before the view starts; what the page adds is measured from here.
        const ProgramView* view = Child<ProgramView>(form, "ViewMemo");
        const long idleKiB = ResidentKiB("VmRSS:");
        ResetPeakResident(highestKiB);
        QElapsedTimer clock;
        clock.start();
        ShowViewReply(form.session(), body);
        view->viewport()->repaint();
        shownMs = double(clock.nsecsElapsed()) / 1e6;
        peakMiB = double(ResidentKiB("VmHWM:") - idleKiB) / 1024;
        if (view->verticalScrollBar()->maximum() < qsizetype(HttpClient::kMaxBodyBytes / 2) - 100)
            qFatal("the view does not hold every line");
    }
    const double decodeMs = MedianMs(3, [&body] { DecodeAnsi(body); });
    Print({QStringLiteral("64 MiB view reply of two-byte lines shown"), shownMs, decodeMs, "ms",
           QStringLiteral("< 1000 ms; floor: decode alone"), shownMs < 1000});
    Print({QStringLiteral("64 MiB view reply: peak resident above the idle window"), peakMiB, decodedMiB, "MiB",
           QStringLiteral("<= 3x; floor: decoded text size"), peakMiB <= 3 * decodedMiB});
}

// The worst query in the largest view reply: "A" in 64 MiB of "A" lines, a hit at every other character. Counting
// runs in slices on the window's thread; what counts is the longest the window is held at once, and what the count
// adds to memory. Times in processor time of this thread, one turn of the event loop at a time.
void MeasureLargestFind(SilentPrompt& prompt, long& highestKiB)
{
    const QByteArray body = QByteArray("A\n").repeated(qsizetype(HttpClient::kMaxBodyBytes / 2));
    MainWindowShell shell(&prompt);
    TMainForm& form = shell.form();
    form.setPageIndex(4);
    ShowAndWait(&form);
    ShowViewReply(form.session(), body);
    FindBar& bar = *Child<FindBar>(form, "FindBar");
    bar.open();
    Settle();
    const long shownKiB = ResidentKiB("VmRSS:");
    ResetPeakResident(highestKiB);
    double longestMs = ThreadCpuMs([&bar] { bar.field()->setText(QStringLiteral("a")); });
    double countedMs = longestMs;
    while (bar.counting()) {
        const double turnMs = ThreadCpuMs([] { QCoreApplication::processEvents(); });
        longestMs = std::max(longestMs, turnMs);
        countedMs += turnMs;
    }
    const double addedMiB = double(ResidentKiB("VmHWM:") - shownKiB) / 1024;
    const QStringView text(Child<ProgramView>(form, "ViewMemo")->toPlainText());
    qsizetype floorCount = 0;
    const double floor = ThreadCpuMs([&] {
        for (qsizetype at = text.indexOf(u'A'); at >= 0; at = text.indexOf(u'A', at + 1))
            ++floorCount;
    });
    if (bar.hitCount() != floorCount)
        qFatal("the find bar counted %lld hits, the floor %lld", qlonglong(bar.hitCount()), qlonglong(floorCount));
    Print({QStringLiteral("find \"a\" in the 64 MiB view reply (%1 hits): all counted").arg(floorCount), countedMs,
           floor, "ms", QString(), false},
          QStringLiteral("one scan of it all"));
    Print({QStringLiteral("  the same: longest the window is held at once"), longestMs, floor, "ms",
           QStringLiteral("< 16 ms; floor: one scan of it all"), longestMs < 16});
    Print({QStringLiteral("  the same: peak resident added by the count"), addedMiB,
           double(body.size()) * sizeof(QChar) / (1024 * 1024), "MiB", QStringLiteral("~0 (< 1 MiB); floor: the text"),
           addedMiB < 1});
}

// The generated program cut by six tools, as a shop's program shares a plate out: each tool takes its sixth of the
// 400 cells, at every depth. The changes go on the lines that end a cell's holes ("G80"), so that the lines stay a
// million, and the picture draws six colours.
QByteArray WithToolChanges(const QByteArray& program)
{
    constexpr int kCellsPerLayer = 400;
    constexpr int kTools = 6;
    QByteArray changed;
    changed.reserve(program.size() + program.size() / 100);
    int tool = 1;
    qsizetype from = 0;
    int cell = 0;
    for (qsizetype at = program.indexOf("G80\r\n"); at >= 0; at = program.indexOf("G80\r\n", from), ++cell) {
        changed.append(program.constData() + from, at - from);
        const int next = (cell + 1) % kCellsPerLayer * kTools / kCellsPerLayer + 1;
        if (next != tool)
            changed.append("G80 T").append(QByteArray::number(next)).append(" M06\r\n");
        else
            changed.append("G80\r\n");
        tool = next;
        from = at + 5;
    }
    changed.append(program.constData() + from, program.size() - from);
    return changed;
}

// The generated program of a million lines (G1 contours and pockets, G2/G3 arcs, G81/G83 holes, six tools) read from
// its bytes
// into segments, beside the least any reader does: decode the bytes and split the text into lines. Both in processor
// time of this thread, the median of interleaved runs.
void MeasureGCodeReading()
{
    constexpr int kLines = 1000000;
    const QByteArray bytes = WithToolChanges(MakeLargeProgram(kLines));
    std::vector<double> reading;
    std::vector<double> floor;
    std::vector<double> decoding;
    std::vector<double> readingAlone;
    size_t segments = 0;
    size_t capacity = 0;
    // Interleaved, so that a burst of load from elsewhere falls on both.
    for (int run = 0; run < 7; ++run) {
        reading.push_back(ThreadCpuMs([&bytes, &segments, &capacity] {
            const Toolpath path = GCodeReader().read(DecodeAnsi(bytes));
            segments = path.segments().size();
            capacity = path.segments().capacity();
            if (path.skippedCount() != 0 || path.lineCount() < kLines)
                qFatal("the large program was not read whole");
        }));
        floor.push_back(ThreadCpuMs([&bytes] {
            if (ProgramText(DecodeAnsi(bytes)).lineCount() < kLines)
                qFatal("the floor split too few lines");
        }));
        QString text;
        decoding.push_back(ThreadCpuMs([&bytes, &text] { text = DecodeAnsi(bytes); }));
        readingAlone.push_back(ThreadCpuMs([&text] {
            if (GCodeReader().read(text).lineCount() < kLines)
                qFatal("the large program was not read whole");
        }));
    }
    const QString name = QStringLiteral("%L1-line program (%2 MB) read into %L3 segments")
                             .arg(kLines)
                             .arg(double(bytes.size()) / 1e6, 0, 'f', 1)
                             .arg(segments);
    Print({name, Median(reading), Median(floor), "ms", QStringLiteral("<= 3x; floor: decode + line split"),
           Median(reading) <= 3 * Median(floor)});
    // Shown for comparison only: the reading of the decoded text beside its decoding.
    Print({QStringLiteral("  the same: reading the decoded text alone; floor: decode alone"), Median(readingAlone),
           Median(decoding), "ms", QString(), false});
    // Every byte the segments hold, the vector's spare room included; they need no side table. The floor is the
    // decoded text the segments came from, per segment.
    const double bytesPerSegment = double(capacity * sizeof(PathSegment)) / double(segments);
    const double textPerSegment = double(bytes.size() * qsizetype(sizeof(QChar))) / double(segments);
    Print({QStringLiteral("  the same: bytes per segment; floor: decoded text per segment"), bytesPerSegment,
           textPerSegment, "B", QStringLiteral("<= 32 B per segment"), bytesPerSegment <= 32});
}

void MeasureIdle(SilentPrompt& prompt)
{
    constexpr int kIdleMs = 3000;
    double farolin = 0;
    {
        MainWindowShell shell(&prompt);
        TMainForm& form = shell.form();
        ShowAndWait(&form);
        // The About box animates while shown; once closed it must leave nothing running.
        ShowAndWait(shell.aboutBox());
        RunEventLoopFor(200);
        shell.aboutBox()->close();
        Settle();
        farolin = IdleCpuMs(kIdleMs);
    }
    double bare = 0;
    {
        const std::unique_ptr<QWidget> window = BareWindow();
        ShowAndWait(window.get());
        Settle();
        bare = IdleCpuMs(kIdleMs);
    }
    Figure figure{QStringLiteral("CPU time over 3 s idle, window shown"),
                  farolin,
                  bare,
                  "ms",
                  QStringLiteral("~0 (<= 30 ms in 3 s)"),
                  farolin <= 30};
    Print(figure, QStringLiteral("a window with a label"));
}

// The floor of a picture's frame: a widget of the same size that only fills itself with the picture's background.
class FilledWidget : public QWidget
{
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Theme::ToolpathStyle().background);
        painted = true;
    }
};

// Runs the event loop, sleeping between looks, until the condition holds; fails the run after ten seconds.
void WaitFor(const std::function<bool()>& done)
{
    if (!QTest::qWaitFor(done, 10000))
        qFatal("waited ten seconds in vain");
}

// The toolpath picture of a million-line program, as large as the view page shows it: the first complete picture
// on screen after the reading, and one frame while the operator zooms or pans; each beside a widget of the same size
// that only fills itself, shown and repainted the same way.
void MeasureToolpath()
{
    constexpr int kLines = 1000 * 1000;
    const QSize size(397, 380);
    const ProgramText program(QString::fromLatin1(WithToolChanges(MakeLargeProgram(kLines))));
    const auto path = std::make_shared<const Toolpath>(GCodeReader().read(program.text()));
    if (path->tools().size() != 6)
        qFatal("the large program's six tools were not read");

    ToolpathView view;
    view.setDrawStyle(Theme::ToolpathStyle());
    view.resize(size);
    ShowAndWait(&view);
    FilledWidget filled;
    filled.resize(size);
    ShowAndWait(&filled);

    // The event loop sleeps while the picture is drawn, as the window's does: a loop that spun would take the
    // drawing thread's processor.
    const double firstMs = MedianMs(5, [&view, &path] {
        QEventLoop loop;
        const QMetaObject::Connection shown =
            QObject::connect(&view, &ToolpathView::pictureShown, &loop, &QEventLoop::quit);
        view.setToolpath(path, ViewDirection::Top);
        loop.exec();
        QObject::disconnect(shown);
    });
    const double fillMs = MedianMs(5, [&filled] {
        filled.painted = false;
        filled.update();
        WaitFor([&filled] { return filled.painted; });
    });
    Print({QStringLiteral("1,000,000-line toolpath, six tools in their colours: first picture shown after the reading"),
           firstMs, fillMs, "ms", QStringLiteral("<= 100 ms; floor: a plain fill shown"), firstMs <= 100});
    // Where that time goes, on this thread: the flattening for the view, and one drawing of the picture.
    std::unique_ptr<ProjectedPath> projected;
    const double flattenMs =
        MedianMs(3, [&] { projected = std::make_unique<ProjectedPath>(*path, ViewDirection::Top); });
    Print({QStringLiteral("  the same: flattening %1 moves for the view").arg(path->segments().size()), flattenMs, 0,
           "ms", QString(), false});
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    const ViewTransform fit = ViewTransform::Fit(projected->bounds(), QRectF(picture.rect()), 12);
    DrawStyle plain = Theme::ToolpathStyle();
    plain.antialiased = false;
    const double drawMs = MedianMs(3, [&] {
        QPainter painter(&picture);
        ToolpathPainter(*projected, fit, plain).paint(painter, QRectF(picture.rect()));
    });
    Print({QStringLiteral("  the same: drawing the whole picture once"), drawMs, 0, "ms", QString(), false});

    // Zoom in and out about points of the picture and pan between, each frame painted at once, as the wheel and a
    // drag make them; the picture drawn sharp again afterwards comes off the window's thread.
    std::vector<double> frames;
    for (int i = 0; i < 60; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (i % 3 == 2) {
            view.pan(QPointF(7, -5));
        } else {
            const QPointF at(size.width() * (0.3 + 0.02 * (i % 10)), size.height() * 0.4);
            QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(0, i % 6 < 3 ? 120 : -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&view, &wheel);
        }
        view.repaint();
        frames.push_back(double(clock.nsecsElapsed()) / 1e6);
        // Now and then the operator pauses and the sharp picture arrives.
        if (i % 10 == 9)
            WaitFor([&view] { return view.isPictureCurrent(); });
    }
    const double frameMs = Median(frames);
    const double worstMs = *std::max_element(frames.begin(), frames.end());
    const double floorMs = MedianMs(60, [&filled] { filled.repaint(); });
    Print({QStringLiteral("  the same: a zoom or pan frame (median)"), frameMs, floorMs, "ms",
           QStringLiteral("<= 16 ms; floor: a plain fill repainted"), frameMs <= 16});
    Print({QStringLiteral("  the same: a zoom or pan frame (worst of 60)"), worstMs, floorMs, "ms",
           QStringLiteral("<= 16 ms; floor: a plain fill repainted"), worstMs <= 16});
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::string(argv[1]) == "--first-frame")
        return FirstFrame(argc, argv, QString::fromLocal8Bit(argv[2]));

    // The window reads and writes its settings under here, never the user's own.
    const QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    FarolinApplication app(argc, argv);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    SilentPrompt prompt;

    QStringList arguments = app.arguments().mid(1);
    const QDateTime started = QDateTime::currentDateTimeUtc();
    std::vector<MarkdownRow> rows;
    if (arguments.removeAll(QStringLiteral("--markdown")) > 0) {
        plainOut = stderr;
        markdownRows = &rows;
    }
    std::fprintf(plainOut, "platform %s; medians of several runs; ratio = Farolin / floor\n",
                 qPrintable(QGuiApplication::platformName()));
    std::fprintf(plainOut, "%-66s %12s %12s %-3s %8s  %-36s %s\n", "measurement", "Farolin", "floor", "", "ratio",
                 "target", "");
    // Naming measurements (idle, startup, status, view, find, largeview, largefind, listing, gcode, toolpath) runs only
    // those.
    auto wanted = [&arguments](const char* name) {
        return arguments.isEmpty() || arguments.contains(QLatin1String(name));
    };
    if (wanted("idle"))
        MeasureIdle(prompt);
    if (wanted("startup"))
        MeasureStartUp();
    if (wanted("status"))
        MeasureStatus(prompt);
    if (wanted("view")) {
        MeasureView(prompt, 50 * 1000, QStringLiteral("50,000-character"), 200);
        MeasureView(prompt, 5 * 1000 * 1000, QStringLiteral("5 MB"), 200);
    }
    if (wanted("find")) {
        MeasureFind(prompt, QStringLiteral("T5"));
        MeasureFind(prompt, QStringLiteral("N20"));
    }
    long highestKiB = 0;
    if (wanted("largeview"))
        MeasureLargestView(prompt, highestKiB);
    if (wanted("largefind"))
        MeasureLargestFind(prompt, highestKiB);
    if (wanted("listing"))
        MeasureListings(prompt, highestKiB);
    if (wanted("gcode"))
        MeasureGCodeReading();
    if (wanted("toolpath"))
        MeasureToolpath();
    std::fprintf(plainOut, "peak resident memory: %ld MiB\n", std::max(highestKiB, ResidentKiB("VmHWM:")) / 1024);
    if (markdownRows)
        PrintMarkdown(MachineLine(started), rows);
    curl_global_cleanup();
    return 0;
}

// A server that misbehaves in every way the network allows must leave the window usable, report the failure in the
// status and path labels, and keep the last good reply readable.
#include "link/HttpClient.h"
#include "link/ReplyDocument.h"
#include "support/Child.h"
#include "support/FakeServer.h"
#include "support/ScriptedPrompt.h"
#include "support/SessionProbe.h"
#include "support/SilentListener.h"
#include "support/TestSettingsFolder.h"
#include "support/WindowFixture.h"
#include "ui/AddressComboBox.h"
#include "ui/MainForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A loopback port that was free a moment ago: nothing listens there, so a connection is refused.
int UnusedPort()
{
    // Binding a zeroed loopback address with port 0 lets the kernel choose a free port.
    // getsockname reads back the number it chose, and closing the socket leaves nothing listening
    // there.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    // sin_port is in network byte order, so ntohs turns it into the plain number that goes into
    // the port field.
    return ntohs(address.sin_port);
}

// Server queues the hostile reply on the FakeServer. The other two leave the server alone and
// point the port field at a refusing port or at the SilentListener, whose row expects a connect
// time-out.
enum class Target { Server, RefusingPort, SilentPort };

FakeServer::Reply Body(const QByteArray& body, int status = 200)
{
    // Status defaults to 200, so a row names a status only when it tests one.
    return FakeServer::Reply::WithStatus(status, body);
}

// Writes a byte-order mark, then each UTF-16 code unit in the chosen order. For example, U+20AC
// gives 20 AC big-endian and AC 20 little-endian, after FE FF or FF FE.
QByteArray Utf16Body(const QString& text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char hi = static_cast<char>(c.unicode() >> 8);
        const char lo = static_cast<char>(c.unicode() & 0xFF);
        bytes.append(bigEndian ? hi : lo);
        bytes.append(bigEndian ? lo : hi);
    }
    return bytes;
}

// Makes 4096 bytes from a fixed seed and a linear congruential step, so every run sends the same
// bytes. Unsigned overflow wraps modulo 2^32, and the top byte of each state is kept.
QByteArray Garbage()
{
    QByteArray bytes;
    quint32 seed = 0x2545F491;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1664525u + 1013904223u;
        bytes.append(static_cast<char>(seed >> 24));
    }
    return bytes;
}

// Names two machines with LATHE2 current. After every failure, the test checks that both are still
// listed and LATHE2 is still selected.
const QByteArray kGoodStatus = CrLf("[Brevant]\nStatus=Ready\nMode=2\nDefaultExt=.NC\nMachineCount=2\n"
                                    "Machine0=MILL1\nMachine1=LATHE2\nCurrentMachine=LATHE2\n");
const QString kMaskShown = QStringLiteral("*.NC");

} // namespace

// QTest::addColumn and QFETCH can carry only types registered with the meta-type system.
Q_DECLARE_METATYPE(FakeServer::Reply)
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(HttpTimeouts)

class tst_HostileServer : public QObject
{
    Q_OBJECT

private slots:
    void statusAgainstHostileServer_data();
    void statusAgainstHostileServer();
};

// statusShown and pathShown are the label texts after the failing command. statusKept is the
// Status still read from the reply document afterwards.
void tst_HostileServer::statusAgainstHostileServer_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<FakeServer::Reply>("reply");
    QTest::addColumn<QString>("statusShown");
    QTest::addColumn<QString>("pathShown");
    QTest::addColumn<QString>("statusKept");
    QTest::addColumn<HttpTimeouts>("timeouts");

    // Rows aimed at a port other than the server never queue this reply.
    const FakeServer::Reply none;
    // Judging by the rows that override it, the second field allows a gap between bytes and the
    // third bounds the whole exchange. These short values keep the failing rows quick.
    const HttpTimeouts shortened{500, 1500, 5000};
    const QString readTimeOut = QStringLiteral("*Error: Read timed out.");

    QTest::newRow("refused connection") << Target::RefusingPort << none
                                        << QStringLiteral("*Error: Socket Error # 111\nConnection refused.")
                                        << QStringLiteral("*Error: Socket Error # 111\nConnection refused.")
                                        << QStringLiteral("Ready") << shortened;
    QTest::newRow("connect time-out") << Target::SilentPort << none << QStringLiteral("*Server Not Found")
                                      << QStringLiteral("*Server Not Found") << QStringLiteral("Ready") << shortened;
    // A 60 s stall is far past the 1500 ms read bound, so the time-out must end the exchange.
    QTest::newRow("read time-out before any byte")
        << Target::Server << FakeServer::Reply::Stalled(kGoodStatus, 60000) << readTimeOut << readTimeOut
        << QStringLiteral("Ready") << shortened;
    QTest::newRow("read time-out inside the body")
        << Target::Server << FakeServer::Reply::Stalled(kGoodStatus, 60000, 12) << readTimeOut << readTimeOut
        << QStringLiteral("Ready") << shortened;
    // Every byte comes well within the read time-out, and the whole body would take 30 s: only the bound on the
    // whole exchange can end it, and a broken bound shows as the body arriving in full.
    QTest::newRow("one byte per second for ever")
        << Target::Server << FakeServer::Reply::Trickled(QByteArray(30, 'x'), 1000) << readTimeOut << readTimeOut
        << QStringLiteral("Ready") << HttpTimeouts{500, 5000, 3000};

    const struct {
        int status;
        const char* line;
    } errors[] = {{400, "HTTP/1.1 400 Bad Request"},
                  {404, "HTTP/1.1 404 Not Found"},
                  {500, "HTTP/1.1 500 Internal Server Error"}};
    // Each row's expected report is "*Error: " followed by the status line, for example "*Error:
    // HTTP/1.1 404 Not Found".
    for (const auto& error : errors) {
        const QString report = QStringLiteral("*Error: ") + QLatin1String(error.line);
        QTest::addRow("status %d", error.status) << Target::Server << Body(kGoodStatus, error.status) << report
                                                 << report << QStringLiteral("Ready") << shortened;
    }
    // The Location points at loopback port 1. The expected report is the 302 status line itself,
    // which shows that the client stopped at the redirect.
    FakeServer::Reply redirect = Body(CrLf("[Brevant]\nStatus=Moved\n"), 302);
    redirect.headers.append(std::make_pair(QByteArray("Location"), QByteArray("http://127.0.0.1:1/")));
    QTest::newRow("redirect is not followed")
        << Target::Server << redirect << QStringLiteral("*Error: HTTP/1.1 302 Found")
        << QStringLiteral("*Error: HTTP/1.1 302 Found") << QStringLiteral("Ready") << shortened;

    // An empty body is a failure without a message of its own, yet it has emptied the reply document.
    QTest::newRow("empty body") << Target::Server << Body(QByteArray()) << QStringLiteral("Connecting...") << kMaskShown
                                << QStringLiteral("---") << shortened;
    // The row sends one byte past HttpClient::kMaxBodyBytes, the smallest body that goes over the
    // limit.
    const QString tooLarge = QStringLiteral("*Error: Reply larger than 67108864 bytes; the rest was not read.");
    // Moving 64 MiB takes a few seconds on a loaded machine; the whole-exchange bound must not end it first.
    QTest::newRow("64 MiB and one byte") << Target::Server << Body(QByteArray(HttpClient::kMaxBodyBytes + 1, 'A'))
                                         << tooLarge << tooLarge << QStringLiteral("Ready")
                                         << HttpTimeouts{500, 5000, 60000};
    QTest::newRow("binary garbage") << Target::Server << Body(Garbage()) << QStringLiteral("---") << kMaskShown
                                    << QStringLiteral("---") << shortened;
    const QString noMapping =
        QStringLiteral("*Error: No mapping for the Unicode character exists in the target multi-byte code page");
    // After the UTF-8 mark, 0xC3 starts a two-byte sequence, but '(' is not a continuation byte,
    // so decoding has to fail.
    QTest::newRow("UTF-8 mark before invalid bytes")
        << Target::Server << Body(QByteArray("\xEF\xBB\xBF[Brevant]\r\nStatus=Caf\xC3(\r\n")) << noMapping << noMapping
        << QStringLiteral("Ready") << shortened;
    // Å and € check that characters outside ASCII survive both byte orders. The same text is
    // expected in the status label and in the kept document.
    const QString utf16Status = QStringLiteral("[Brevant]\r\nStatus=Ready \u00C5\u20AC\r\nMode=1\r\n");
    QTest::newRow("UTF-16 LE") << Target::Server << Body(Utf16Body(utf16Status, false))
                               << QStringLiteral("Ready \u00C5\u20AC") << kMaskShown
                               << QStringLiteral("Ready \u00C5\u20AC") << shortened;
    QTest::newRow("UTF-16 BE") << Target::Server << Body(Utf16Body(utf16Status, true))
                               << QStringLiteral("Ready \u00C5\u20AC") << kMaskShown
                               << QStringLiteral("Ready \u00C5\u20AC") << shortened;
}

void tst_HostileServer::statusAgainstHostileServer()
{
    QFETCH(Target, target);
    QFETCH(FakeServer::Reply, reply);
    QFETCH(QString, statusShown);
    QFETCH(QString, pathShown);
    QFETCH(QString, statusKept);
    QFETCH(HttpTimeouts, timeouts);

    // Built for every row, though only the SilentPort row aims at it.
    SilentListener silent;
    int hostilePort = 0;
    if (target == Target::RefusingPort)
        hostilePort = UnusedPort();
    if (target == Target::SilentPort)
        hostilePort = silent.port();

    Timings timings;
    timings.http = timeouts;
    // No modal dialog may appear in any of these cases.
    ScriptedPrompt prompt;
    FakeServer server;
    // Emptied before the form is built, so no earlier run's settings reach it.
    TestSettingsFolder::clear();
    TMainForm form(UserFilesFolder(), &prompt, timings);
    Child<AddressComboBox>(form, "IPAddressCombo")->setAddressText(server.address());
    Child<QLineEdit>(form, "PortNumber")->setText(QString::number(server.port()));
    // The mask chosen here is what PathLabel shows in the rows that expect kMaskShown.
    ChooseMask(form, prompt, kMaskShown);

    // A good exchange first fills the reply document and the machine list, so the later checks can
    // tell whether the failure kept them.
    server.enqueueBody(kGoodStatus);
    form.session().MyCommand(CommandType::Status);
    QCOMPARE(Child<QLabel>(form, "StatusLabel")->text(), QStringLiteral("Ready"));
    QCOMPARE(Child<QComboBox>(form, "MachineComboBox")->currentText(), QStringLiteral("LATHE2"));

    // The same Status command goes either to the server with the hostile reply queued or, through
    // the changed port field, to the hostile port.
    if (target == Target::Server)
        server.enqueue(reply);
    else
        Child<QLineEdit>(form, "PortNumber")->setText(QString::number(hostilePort));
    form.session().MyCommand(CommandType::Status);

    QCOMPARE(Child<QLabel>(form, "StatusLabel")->text(), statusShown);
    QCOMPARE(Child<QLabel>(form, "PathLabel")->text(), pathShown);
    int mode = 0;
    // ReadServerStatus also reports the mode through its out parameter, which this test ignores.
    QCOMPARE(ReadServerStatus(SessionProbe::state(form.session()).ReplyDocument, mode), statusKept);
    // Two entries are Machine0 and Machine1 from kGoodStatus; a failure must not empty or refill
    // the list.
    QCOMPARE(Child<QComboBox>(form, "MachineComboBox")->count(), 2);
    QCOMPARE(Child<QComboBox>(form, "MachineComboBox")->currentText(), QStringLiteral("LATHE2"));
    QVERIFY(!form.session().busy());
    // Each button the session unlocks must be both enabled and able to take mouse presses again.
    for (QPushButton* button : form.unlockSet()) {
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        QVERIFY2(!button->testAttribute(Qt::WA_TransparentForMouseEvents), qPrintable(button->objectName()));
    }
    // On failure, every prompt text shown is joined with '|' into the message.
    QVERIFY2(prompt.messages.isEmpty() && prompt.queries.isEmpty(),
             qPrintable((prompt.messages + prompt.queries).join(u'|')));

    // Whatever the failure did to the connection, the next exchange with a sound server works.
    Child<QLineEdit>(form, "PortNumber")->setText(QString::number(server.port()));
    // Restoring the server's port and queueing a fresh reply shows that the failed exchange left
    // nothing that blocks the next one.
    server.enqueueBody(CrLf("[Brevant]\nStatus=Ready again\n"));
    form.session().MyCommand(CommandType::Status);
    QCOMPARE(Child<QLabel>(form, "StatusLabel")->text(), QStringLiteral("Ready again"));
}

QTEST_MAIN(tst_HostileServer)
#include "tst_hostileserver.moc"

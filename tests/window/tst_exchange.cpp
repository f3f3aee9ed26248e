/*
 * Drives the main window's exchange with a server and checks what each request leaves behind. Each
 * test builds a WindowFixture and, where needed, a local FakeServer, RawReplyServer or
 * SilentListener. It then sets the form's address, port, machine, mask or file, calls SendRequest
 * for one command and reads back three things: the request line the server saw, the status and
 * path labels, and the reply status the session parsed. The server must be set up before the
 * window is pointed at it. Data rows cover how request fields are encoded and what text each kind
 * of failure reports.
 */
#include "link/ServerNames.h"
#include "support/Child.h"
#include "support/RawReplyServer.h"
#include "support/SessionProbe.h"
#include "support/SilentListener.h"
#include "support/WindowFixture.h"
#include "ui/AddressComboBox.h"
#include "ui/ProgramView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestExchange : public QObject
{
    Q_OBJECT

private slots:
    void requestLine_data();
    void requestLine();
    void emptyAddressSendsNothing();
    void emptyPortBecomes80();
    void failuresReportInBothLabels_data();
    void failuresReportInBothLabels();
    void notImplementedMeansServerNotFound_data();
    void notImplementedMeansServerNotFound();
    void emptyBody();
    void viewReplyGoesToViewer();
    void onlyTheCommandRoutesToViewer();
};

// Each row gives the machine list, the selected index (-1 for none), the mask, the chosen file and
// the exact request line expected.
void TestExchange::requestLine_data()
{
    QTest::addColumn<QStringList>("machines");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("line");

    // Query values are percent-encoded: "C:\NC\O1000.NC" becomes "C%3A%5CNC%5CO1000.NC".
    QTest::newRow("send example")
        << QStringList{"LATHE", "MILL1"} << 1 << "*.NC"
        << "C:\\NC\\O1000.NC"
        << "GET /?command=send&version=1&machine=MILL1&mask=*.NC&filename=C%3A%5CNC%5CO1000.NC";
    QTest::newRow("no machine selected") << QStringList{"MILL1"} << -1 << ""
                                         << ""
                                         << "GET /?command=send&version=1&machine=&mask=&filename=";
    // A blank is sent as '+' and 'Ä' as its UTF-8 bytes "%C3%84".
    QTest::newRow("blank and non-ASCII in the file name")
        << QStringList{} << -1 << "*" << QString::fromUtf8("C:\\NC\\O1000 Ä.NC")
        << "GET /?command=send&version=1&machine=&mask=*&filename=C%3A%5CNC%5CO1000+%C3%84.NC";
    // The '&' goes out as "%26", so the server cannot read it as the start of a new query field.
    QTest::newRow("machine name with an ampersand stays one value")
        << QStringList{"A&B"} << 0 << "*"
        << ""
        << "GET /?command=send&version=1&machine=A%26B&mask=*&filename=";
}

void TestExchange::requestLine()
{
    QFETCH(QStringList, machines);
    QFETCH(int, selected);
    QFETCH(QString, mask);
    QFETCH(QString, fileName);
    QFETCH(QString, line);
    FakeServer server;
    server.enqueueBody("[Brevant]\r\nStatus=Sending\r\n");
    WindowFixture window;
    window.connectTo(server);
    window.setMachines(machines, selected);
    // An empty mask skips chooseMask, which is how the "mask=" row gets an empty value.
    if (!mask.isEmpty()) // a window starts without a mask
        window.chooseMask(mask);
    window.form->session().ChooseFilePath(fileName);

    QVERIFY(window.form->session().SendRequest(CommandType::Send));
    // Exactly one request line, so SendRequest sends nothing else first.
    QCOMPARE(server.requestLines(), QStringList{line});
    QCOMPARE(window.replyStatus(), QStringLiteral("Sending"));
}

// No server exists here; a blank address must stop SendRequest before any connection is tried.
void TestExchange::emptyAddressSendsNothing()
{
    WindowFixture window;
    Child<AddressComboBox>(*window.form, "IPAddressCombo")->setAddressText(QString());
    window.loadReply("[Brevant]\nStatus=Ready\n");
    emit window.form->session().busyChanged(true);
    QVERIFY(!window.form->session().SendRequest(CommandType::Status));
    QCOMPARE(Child<QLabel>(*window.form, "StatusLabel")->text(), QStringLiteral("Need IP Address in Settings"));
    QCOMPARE(Child<QLabel>(*window.form, "PathLabel")->text(), QStringLiteral("Need IP Address in Settings"));
    QVERIFY(!ButtonsUsable(*window.form));
    QCOMPARE(window.replyStatus(), QStringLiteral("Ready"));
}

// The return value is ignored; only the port field's rewrite to "80" is checked.
void TestExchange::emptyPortBecomes80()
{
    WindowFixture window;
    Child<AddressComboBox>(*window.form, "IPAddressCombo")->setAddressText(QStringLiteral("127.0.0.1"));
    Child<QLineEdit>(*window.form, "PortNumber")->setText(QString());
    window.form->session().SendRequest(CommandType::Status);
    QCOMPARE(Child<QLineEdit>(*window.form, "PortNumber")->text(), QStringLiteral("80"));
}

// Each scenario maps to the exact text both labels must show, starting with '*'.
void TestExchange::failuresReportInBothLabels_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("report");
    QTest::newRow("refused") << "refused"
                             << "*Error: Socket Error # 111\nConnection refused.";
    QTest::newRow("connect time-out") << "silent"
                                      << "*Server Not Found";
    QTest::newRow("rejected") << "400"
                              << "*Error: HTTP/1.1 400 Bad Request";
    QTest::newRow("read time-out") << "stall"
                                   << "*Error: Read timed out.";
    QTest::newRow("undecodable") << "badutf8"
                                 << "*Error: No mapping for the Unicode character exists in the target multi-byte "
                                    "code page";
}

// The port is chosen per scenario: the queued reply on the FakeServer, a listener that never
// answers, or a closed port.
void TestExchange::failuresReportInBothLabels()
{
    QFETCH(QString, scenario);
    QFETCH(QString, report);
    FakeServer server;
    SilentListener silent;
    int port = server.port();
    if (scenario == QLatin1String("400"))
        server.enqueue(FakeServer::Reply::WithStatus(400));
    else if (scenario == QLatin1String("stall"))
        server.enqueue(FakeServer::Reply::Stalled("[Brevant]", 3000));
    else if (scenario == QLatin1String("badutf8"))
        server.enqueueBody("\xEF\xBB\xBF[Brevant]\r\nStatus=\xFF\r\n");
    else if (scenario == QLatin1String("silent"))
        port = silent.port();
    WindowFixture window;
    // The scoped server is destroyed at the closing brace, so its port is closed by the time the
    // request goes out.
    if (scenario == QLatin1String("refused")) {
        FakeServer gone;
        port = gone.port();
    }
    Child<AddressComboBox>(*window.form, "IPAddressCombo")->setAddressText(QStringLiteral("127.0.0.1"));
    Child<QLineEdit>(*window.form, "PortNumber")->setText(QString::number(port));
    window.loadReply("[Brevant]\nStatus=Ready\n");
    window.startWatch("[Brevant]\r\nStatus=Ready\r\n");
    emit window.form->session().busyChanged(true);

    QVERIFY(!window.form->session().SendRequest(CommandType::Status));

    QCOMPARE(Child<QLabel>(*window.form, "StatusLabel")->text(), report);
    QCOMPARE(Child<QLabel>(*window.form, "PathLabel")->text(), report);
    QVERIFY(ButtonsUsable(*window.form));
    // A failure leaves the notification timer stopped.
    QVERIFY(!window.form->session().notificationTimer().isActive());
    // The failed exchange keeps the Ready reply loaded earlier.
    QCOMPARE(window.replyStatus(), QStringLiteral("Ready"));
}

// Only a 501 status with the reason in exactly lower case counts as "Server Not Found"; any other
// case reports the status line as an error.
void TestExchange::notImplementedMeansServerNotFound_data()
{
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QString>("report");
    QTest::newRow("in exactly that letter case") << QByteArray("HTTP/1.1 501 not implemented") << "Server Not Found";
    QTest::newRow("in other letter case")
        << QByteArray("HTTP/1.1 501 Not Implemented") << "Error: HTTP/1.1 501 Not Implemented";
}

void TestExchange::notImplementedMeansServerNotFound()
{
    QFETCH(QByteArray, statusLine);
    QFETCH(QString, report);
    // The server sends this status line word for word, with an empty body, and closes the
    // connection.
    RawReplyServer server(statusLine + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    WindowFixture window;
    TMainForm& form = *window.form;
    Child<AddressComboBox>(form, "IPAddressCombo")->setAddressText(QStringLiteral("127.0.0.1"));
    Child<QLineEdit>(form, "PortNumber")->setText(QString::number(server.port()));
    // The window must be shown and active for the mouse clicks to reach its buttons.
    ShowActive(form);

    QTest::mouseClick(Child<QPushButton>(form, "StatusButton"), Qt::LeftButton);
    QCOMPARE(Child<QLabel>(form, "StatusLabel")->text(), u'*' + report);
    QCOMPARE(Child<QLabel>(form, "PathLabel")->text(), u'*' + report);

    // Page 2 holds the connection check and its label.
    form.setPageIndex(2);
    QTest::mouseClick(Child<QPushButton>(form, "ConnectionButton"), Qt::LeftButton);
    // "Error: " is added only when it is missing, so it never appears twice: "Server Not Found"
    // becomes "\r\nError: Server Not Found\r\nCannot Connect to Brevant".
    const QString checkReport =
        report.startsWith(QLatin1String("Error: ")) ? report : QStringLiteral("Error: ") + report;
    QCOMPARE(Child<QLabel>(form, "ConnectionLabel")->text(),
             QStringLiteral("\r\n") + checkReport + QStringLiteral("\r\nCannot Connect to Brevant"));
    // One request per button click: two in all.
    QCOMPARE(server.requestCount(), 2);
}

void TestExchange::emptyBody()
{
    FakeServer server;
    server.enqueueBody(QByteArray());
    WindowFixture window;
    window.connectTo(server);
    window.loadReply("[Brevant]\nStatus=Ready\n");
    emit window.form->session().statusChanged(QStringLiteral("Connecting..."), 0);
    QVERIFY(!window.form->session().SendRequest(CommandType::Status));
    QCOMPARE(Child<QLabel>(*window.form, "StatusLabel")->text(), QStringLiteral("Connecting..."));
    // After the empty body, the session's reply document is empty.
    QVERIFY(SessionProbe::state(window.form->session()).ReplyDocument.isEmpty());
}

void TestExchange::viewReplyGoesToViewer()
{
    FakeServer server;
    // The body holds a blank line, the program name, the path with doubled backslashes, then the
    // program lines; the byte 0x80 is expected to show as '€'.
    server.enqueueBody("\r\nO1000\r\nC:\\\\NC\\\\O1000.NC\r\nG0 X0 \x80\r\nM30\r\n");
    WindowFixture window;
    window.connectTo(server);
    window.loadReply("[Brevant]\nStatus=Ready\n");
    QVERIFY(window.form->session().SendRequest(CommandType::ViewFile));
    QCOMPARE(Child<ProgramView>(*window.form, "ViewMemo")->toPlainText(), QString::fromUtf8("G0 X0 €\nM30"));
    // Each backslash in the path is shown followed by a space.
    QCOMPARE(Child<QLabel>(*window.form, "ViewLabel")->text(), QStringLiteral("C:\\ NC\\ O1000.NC"));
    // The view reply does not overwrite the status reply.
    QCOMPARE(window.replyStatus(), QStringLiteral("Ready"));
}

// A file name containing "view" still routes a Send reply to the status, and the viewer's label
// keeps "---".
void TestExchange::onlyTheCommandRoutesToViewer()
{
    FakeServer server;
    server.enqueueBody("[Brevant]\r\nStatus=Sending\r\n");
    WindowFixture window;
    window.connectTo(server);
    window.form->session().ChooseFilePath(QStringLiteral("C:\\NC\\viewfile.NC"));
    QVERIFY(window.form->session().SendRequest(CommandType::Send));
    QCOMPARE(window.replyStatus(), QStringLiteral("Sending"));
    QCOMPARE(Child<QLabel>(*window.form, "ViewLabel")->text(), QStringLiteral("---"));
}

QTEST_MAIN(TestExchange)
#include "tst_exchange.moc"

/*
 * Drives the window's connection check (ConnectionButtonClick) against a fake server, a port left
 * closed, a listener that gets no reply, and empty fields, and checks the exact text in
 * ConnectionLabel. Each test builds its own WindowFixture. The reply tests first load a reply
 * whose status is "Earlier", so the stored status after the click shows whether the check replaced
 * the reply or left it. Every network case also asserts that the buttons are usable again
 * afterwards.
 */
#include "link/ReplyDocument.h"
#include "link/ServerNames.h"
#include "support/Child.h"
#include "support/SilentListener.h"
#include "support/WindowFixture.h"
#include "ui/AddressComboBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class TestConnectionCheck : public QObject
{
    Q_OBJECT

private slots:
    void reports_data();
    void reports();
    void missingAddressOrPort_data();
    void missingAddressOrPort();
    void serverWordGoesToDemonstrationHost();
    void refused();
    void connectTimeoutIsServerNotFound();
};

// Each row gives the server's status code and body, the whole label text expected, and the stored
// status after the check. The failing rows expect "Earlier", the value loaded before the click.
void TestConnectionCheck::reports_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("statusAfter");

    QTest::newRow("connected") << 200 << QByteArray("[Brevant]\r\nStatus=Ready\r\nMode=2\r\n")
                               << "\r\nConnected to 127.0.0.1\r\nStatus: Ready"
                               << "Ready";
    // A 200 with no body still reports "Connected"; the missing status shows as "---", and that
    // also becomes the stored status.
    QTest::newRow("empty body counts as connected")
        << 200 << QByteArray() << "\r\nConnected to 127.0.0.1\r\nStatus: ---"
        << "---";
    QTest::newRow("rejected request") << 400 << QByteArray("no")
                                      << "\r\nError: HTTP/1.1 400 Bad Request\r\nCannot Connect to Brevant"
                                      << "Earlier";
    // A 200 whose body cannot be decoded is reported like a rejected request: an error line, then
    // "Cannot Connect", with the earlier status kept.
    QTest::newRow("undecodable body") << 200 << QByteArray("\xEF\xBB\xBF\xFF")
                                      << "\r\nError: No mapping for the Unicode character exists in the target "
                                         "multi-byte code page\r\nCannot Connect to Brevant"
                                      << "Earlier";
}

void TestConnectionCheck::reports()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, report);
    QFETCH(QString, statusAfter);
    FakeServer server;
    server.enqueue(FakeServer::Reply::WithStatus(status, body));
    WindowFixture window;
    window.connectTo(server);
    // Loaded before the click so that statusAfter can tell a replaced reply from one left
    // untouched.
    window.loadReply("[Brevant]\nStatus=Earlier\n");

    window.form->ConnectionButtonClick();

    QCOMPARE(Child<QLabel>(*window.form, "ConnectionLabel")->text(), report);
    // The check sends exactly one request, the status command, whatever the server answers.
    QCOMPARE(server.requestLines(), QStringList{QStringLiteral("GET /?command=status")});
    QVERIFY(ButtonsUsable(*window.form));
    QCOMPARE(window.replyStatus(), statusAfter);
}

// With either field empty, the check must stop at a prompt before any connection is tried. The
// last row shows that even the server word needs a port.
void TestConnectionCheck::missingAddressOrPort_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::newRow("no address") << ""
                                << "8081";
    QTest::newRow("no port") << "127.0.0.1"
                             << "";
    QTest::newRow("server word without port") << "brevant"
                                              << "";
}

void TestConnectionCheck::missingAddressOrPort()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    WindowFixture window;
    Child<AddressComboBox>(*window.form, "IPAddressCombo")->setAddressText(address);
    Child<QLineEdit>(*window.form, "PortNumber")->setText(port);

    window.form->ConnectionButtonClick();

    QCOMPARE(window.prompt.messages, QStringList{QStringLiteral("Need Address and Port Number")});
    QCOMPARE(Child<QLabel>(*window.form, "ConnectionLabel")->text(), QString());
    // The port field keeps what was typed, including an empty one.
    QCOMPARE(Child<QLineEdit>(*window.form, "PortNumber")->text(), port);
}

void TestConnectionCheck::serverWordGoesToDemonstrationHost()
{
    WindowFixture window;
    Child<AddressComboBox>(*window.form, "IPAddressCombo")->setAddressText(QStringLiteral("Shop-BREVANT-pc"));
    Child<QLineEdit>(*window.form, "PortNumber")->setText(QStringLiteral("8081"));

    window.form->ConnectionButtonClick();

    // The word inside a longer, differently cased name is enough for the address to be replaced by
    // the demonstration host.
    QCOMPARE(Child<AddressComboBox>(*window.form, "IPAddressCombo")->currentText(), kDemonstrationHost);
    // The reserved name never resolves, so the check reports a failure naming no local address.
    QVERIFY2(Child<QLabel>(*window.form, "ConnectionLabel")
                 ->text()
                 .endsWith(QStringLiteral("\r\nCannot Connect to Brevant")),
             qPrintable(Child<QLabel>(*window.form, "ConnectionLabel")->text()));
}

void TestConnectionCheck::refused()
{
    // The server lives only inside the block, so the port it held has no listener by the time of
    // the click.
    int port = 0;
    {
        FakeServer gone;
        port = gone.port();
    }
    WindowFixture window;
    Child<AddressComboBox>(*window.form, "IPAddressCombo")->setAddressText(QStringLiteral("127.0.0.1"));
    Child<QLineEdit>(*window.form, "PortNumber")->setText(QString::number(port));
    window.form->ConnectionButtonClick();
    QCOMPARE(Child<QLabel>(*window.form, "ConnectionLabel")->text(),
             QStringLiteral("\r\nError: Socket Error # 111\nConnection refused.\r\nCannot Connect to Brevant"));
    QVERIFY(ButtonsUsable(*window.form));
}

void TestConnectionCheck::connectTimeoutIsServerNotFound()
{
    // The connect to this listener's port is expected to end as "Server Not Found" rather than as
    // a socket error number.
    SilentListener listener;
    WindowFixture window;
    Child<AddressComboBox>(*window.form, "IPAddressCombo")->setAddressText(QStringLiteral("127.0.0.1"));
    Child<QLineEdit>(*window.form, "PortNumber")->setText(QString::number(listener.port()));
    window.form->ConnectionButtonClick();
    QCOMPARE(Child<QLabel>(*window.form, "ConnectionLabel")->text(),
             QStringLiteral("\r\nError: Server Not Found\r\nCannot Connect to Brevant"));
    QVERIFY(ButtonsUsable(*window.form));
}

QTEST_MAIN(TestConnectionCheck)
#include "tst_connectioncheck.moc"

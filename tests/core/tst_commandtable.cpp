// The command table against the session that walks it and the simulator that answers its words: every command has
// a row, every word is one the server side knows, and a value without a row is caught rather than run as something.

#include "link/CommandWords.h"
#include "link/QueryText.h"
#include "session/CommandTable.h"
#include "session/Session.h"
#include "sim/SimRequest.h"
#include "sim/Workshop.h"
#include "support/FakeServer.h"
#include "support/RecordingView.h"
#include "support/ShortTimings.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(CommandType)

class TestCommandTable : public QObject
{
    Q_OBJECT

private slots:
    void everyCommandHasARow_data();
    void everyCommandHasARow();
    void wordsAreDistinct();
    void unknownCommandIsCaught();
};

void TestCommandTable::everyCommandHasARow_data()
{
    // Every value of the enumeration, listed here by hand: a command added there without a row fails below.
    QTest::addColumn<CommandType>("command");
    QTest::newRow("reset") << CommandType::Reset;
    QTest::newRow("receive") << CommandType::Receive;
    QTest::newRow("send") << CommandType::Send;
    QTest::newRow("status") << CommandType::Status;
    QTest::newRow("machine") << CommandType::Machine;
    QTest::newRow("folders") << CommandType::Folders;
    QTest::newRow("uplevel") << CommandType::UpLevel;
    QTest::newRow("downlevel") << CommandType::DownLevel;
    QTest::newRow("viewfile") << CommandType::ViewFile;
    QTest::newRow("search") << CommandType::Search;
    QTest::newRow("homefolder") << CommandType::HomeFolder;
}

void TestCommandTable::everyCommandHasARow()
{
    QFETCH(CommandType, command);
    const CommandRow* row = FindCommand(command);
    QVERIFY(row);
    QCOMPARE(row->type, command);
    QCOMPARE(QString(row->request.word), QString::fromLatin1(QTest::currentDataTag()));
    // The folder page's list is refilled exactly by the commands that load a listing.
    QCOMPARE(row->folderList, row->after == AfterStep::LoadListing);
    // What the after-step reads is what the reply is.
    const std::pair<AfterStep, ReplyKind> fits[] = {{AfterStep::LoadMachines, ReplyKind::Machines},
                                                    {AfterStep::WatchTransfer, ReplyKind::Status},
                                                    {AfterStep::ShowView, ReplyKind::Program},
                                                    {AfterStep::LoadListing, ReplyKind::Listing}};
    for (const auto& [after, reply] : fits) {
        if (row->after == after)
            QCOMPARE(row->request.reply, reply);
    }

    // The simulator answers the word as a command of its own, not as an unknown one.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    sim::Workshop::Settings settings;
    settings.rootDir = root.path();
    sim::Workshop workshop(settings);
    // The query as the client spells it, read as the simulator reads it.
    const QString query = QStringLiteral("/?") + BuildQuery({{QueryKey::Command, row->request.word}});
    const sim::SimRequest request = sim::ParseRequestTarget(query.toUtf8());
    QCOMPARE(request.command, QString(row->request.word));
    const sim::SimReply reply = workshop.handle(request);
    QVERIFY2(!reply.status.startsWith(QLatin1String("unknown command")), qPrintable(reply.status));
}

void TestCommandTable::wordsAreDistinct()
{
    QSet<QString> words;
    for (const CommandRow& row : kCommandTable)
        words.insert(row.request.word);
    words.insert(CommandWord::Notify);
    QCOMPARE(words.size(), int(std::size(kCommandTable)) + 1);
}

void TestCommandTable::unknownCommandIsCaught()
{
    QCOMPARE(FindCommand(static_cast<CommandType>(1)), nullptr);
#ifndef QT_NO_DEBUG
    QSKIP("A debug build stops at the assertion; this checks what a release build does in its place.");
#else
    FakeServer server;
    RecordingView view;
    Session session(view, ShortTimings(), &view);
    view.attach(session);
    session.setServer(server.address(), QString::number(server.port()));
    // Caught and reported, and nothing runs: no request, no listing, nothing shown.
    QTest::ignoreMessage(QtCriticalMsg, "Session::MyCommand: command 1 has no row in the command table");
    session.CommandClick(static_cast<CommandType>(1));
    QCOMPARE(server.requestCount(), 0);
    QCOMPARE(view.take(true), QStringList());
    QVERIFY(!session.busy());
#endif
}

QTEST_GUILESS_MAIN(TestCommandTable)
#include "tst_commandtable.moc"

#include "support/WindowFixture.h"

#include "link/ReplyDocument.h"
#include "settings/ProductInfo.h"
#include "support/Child.h"
#include "support/SessionProbe.h"
#include "support/TestSettingsFolder.h"
#include "ui/AddressComboBox.h"
#include "ui/FileListModel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

WindowFixture::WindowFixture(const Timings& timings)
{
    TestSettingsFolder::clear();
    form = std::make_unique<TMainForm>(UserFilesFolder(), &prompt, timings);
}

WindowFixture::~WindowFixture()
{
    form.reset();
}

void WindowFixture::connectTo(const FakeServer& server)
{
    Child<AddressComboBox>(*form, "IPAddressCombo")->setAddressText(server.address());
    Child<QLineEdit>(*form, "PortNumber")->setText(QString::number(server.port()));
}

namespace {

// Points the window's session at a server of its own that gives this reply, runs the steps, and points the session at
// its server again. The connection to the own server is closed, so that it stops at once.
void WithOwnServer(TMainForm& form, const FakeServer::Reply& reply, const std::function<void(Session&)>& steps)
{
    FakeServer own;
    own.setDefaultReply(reply);
    Session& session = form.session();
    const QString address = session.address();
    const QString port = session.port();
    session.setServer(own.address(), QString::number(own.port()));
    steps(session);
    session.setServer(address, port);
    session.DisconnectHttpClient();
}

QByteArray ListingReply(const QStringList& folders, const QStringList& files)
{
    QString reply = QStringLiteral("[Brevant]\r\nStatus=Ready\r\nFolderCount=%1\r\nFileCount=%2\r\n")
                        .arg(folders.size())
                        .arg(files.size());
    for (int i = 0; i < folders.size(); ++i)
        reply += QStringLiteral("Folder%1=%2\r\n").arg(i).arg(folders.at(i));
    for (int i = 0; i < files.size(); ++i)
        reply += QStringLiteral("File%1=%2\r\n").arg(i).arg(files.at(i));
    return reply.toUtf8();
}

// Rows that the folder page's list shows without the session's listing; they live as long as the window.
class ShownRows : public QObject
{
public:
    explicit ShownRows(QObject* window) : QObject(window) { setObjectName(QStringLiteral("ShownRows")); }
    ListRows rows;
    QStringList texts;
};

} // namespace

void WindowFixture::setMachines(const QStringList& machines, int selected)
{
    QString reply = QStringLiteral("[Brevant]\r\nStatus=Ready\r\nMachineCount=%1\r\n").arg(machines.size());
    for (int i = 0; i < machines.size(); ++i)
        reply += QStringLiteral("Machine%1=%2\r\n").arg(i).arg(machines.at(i));
    if (selected >= 0)
        reply += QStringLiteral("CurrentMachine=%1\r\n").arg(machines.at(selected));
    AnswerOnce(*form, CommandType::Status, reply.toUtf8());
    QCOMPARE(form->session().selectedMachineIndex(), selected);
}

void WindowFixture::loadReply(const QByteArray& body)
{
    WithOwnServer(*form, FakeServer::Reply::Body(body), [](Session& session) { session.CheckConnection(); });
}

QString WindowFixture::replyStatus()
{
    int mode = 0;
    return ReadServerStatus(SessionProbe::state(form->session()).ReplyDocument, mode);
}

void WindowFixture::chooseMask(const QString& mask)
{
    ChooseMask(*form, prompt, mask);
}

void WindowFixture::list(const QStringList& folders, const QStringList& files)
{
    AnswerOnce(*form, CommandType::Folders, ListingReply(folders, files));
}

void WindowFixture::startWatch(const QByteArray& firstPoll)
{
    WithOwnServer(*form, FakeServer::Reply::Body(firstPoll), [](Session& session) { session.WatchTransfer(); });
    QVERIFY(form->session().watching());
}

void WindowFixture::duringACommand(const std::function<void()>& action)
{
    bool ranWhileBusy = false;
    QMetaObject::invokeMethod(
        form.get(),
        [this, &ranWhileBusy, &action] {
            ranWhileBusy = form->session().busy();
            action();
        },
        Qt::QueuedConnection);
    AnswerOnce(*form, CommandType::Reset, "[Brevant]\r\nStatus=Ready\r\n");
    QVERIFY(ranWhileBusy);
}

void AnswerOnce(TMainForm& form, CommandType command, const QByteArray& reply)
{
    WithOwnServer(form, FakeServer::Reply::Body(reply), [command](Session& session) { session.MyCommand(command); });
}

void ChooseMask(TMainForm& form, ScriptedPrompt& prompt, const QString& mask)
{
    prompt.answers.enqueue({true, mask});
    WithOwnServer(form, FakeServer::Reply::WithStatus(500),
                  [](Session& session) { session.MyCommand(CommandType::Search); });
    prompt.queries.removeLast();
    QCOMPARE(form.session().fileMask(), mask);
}

QString UserFilesFolder()
{
    ProductInfo product;
    return ReadProductInfo(product);
}

void ClickThroughTheWindow(QWidget* control)
{
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(window, control->rect().center()));
}

bool ButtonsUsable(const TMainForm& form)
{
    for (const QPushButton* button : form.unlockSet()) {
        if (!button->isEnabled() || button->testAttribute(Qt::WA_TransparentForMouseEvents))
            return false;
    }
    return true;
}

void AddListRows(TMainForm& form, const QStringList& folders, const QStringList& files)
{
    auto* shown = static_cast<ShownRows*>(form.findChild<QObject*>(QStringLiteral("ShownRows")));
    if (!shown)
        shown = new ShownRows(&form);
    const int first = shown->rows.size();
    // Each text is kept, and a row is a position in it.
    for (const QString& folder : folders) {
        shown->texts.append(folder);
        shown->rows.useText(shown->texts.last());
        shown->rows.appendFolder(shown->texts.last());
    }
    for (const QString& file : files) {
        shown->texts.append(file);
        shown->rows.useText(shown->texts.last());
        shown->rows.appendFile(shown->texts.last());
    }
    emit form.session().rowsAppended(shown->rows, first);
}

void ShowActive(QWidget& window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
}

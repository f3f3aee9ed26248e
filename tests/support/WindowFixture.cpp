#include "support/WindowFixture.h"

#include "link/ReplyDocument.h"
#include "settings/ProductInfo.h"
#include "support/Child.h"
#include "support/SessionProbe.h"
#include "support/TestSettingsFolder.h"
#include "ui/AddressComboBox.h"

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

void WindowFixture::setMachines(const QStringList& machines, int selected)
{
    SessionProbe::setMachines(form->session(), machines, selected);
}

void WindowFixture::loadReply(const QByteArray& body)
{
    LoadReplyDocument(SessionProbe::state(form->session()).ReplyDocument, body);
}

QString WindowFixture::replyStatus()
{
    int mode = 0;
    return ReadServerStatus(SessionProbe::state(form->session()).ReplyDocument, mode);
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
    const WorkingState saved = SessionProbe::state(form.session());
    const QString pathLabel = Child<QLabel>(form, "PathLabel")->text();
    QString reply = QStringLiteral("[Brevant]\nFolderCount=%1\nFileCount=%2\n").arg(folders.size()).arg(files.size());
    for (int i = 0; i < folders.size(); ++i)
        reply += QStringLiteral("Folder%1=%2\n").arg(i).arg(folders.at(i));
    for (int i = 0; i < files.size(); ++i)
        reply += QStringLiteral("File%1=%2\n").arg(i).arg(files.at(i));
    LoadReplyDocument(SessionProbe::state(form.session()).ReplyDocument, reply.toUtf8());
    if (!folders.isEmpty())
        SessionProbe::loadFolderList(form.session());
    SessionProbe::loadFileList(form.session());
    SessionProbe::state(form.session()) = saved;
    Child<QLabel>(form, "PathLabel")->setText(pathLabel);
}

void ShowActive(QWidget& window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
}

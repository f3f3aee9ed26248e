#include "support/SessionProbe.h"
#include "support/WindowFixture.h"
#include "ui/FileListModel.h"
#include "ui/FileRowsView.h"
#include "ui/ProgramView.h"
#include "ui/SlidingTabControl.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <QUrlQuery>

namespace {

// A small workshop answering as the server does, enough for an operator's whole session.
FakeServer::Reply Workshop(const QString& target, int& notifyCount)
{
    const QUrlQuery query(target.mid(target.indexOf(u'?') + 1));
    const QString command = query.queryItemValue(QStringLiteral("command"));
    const QString machine = query.queryItemValue(QStringLiteral("machine"), QUrl::FullyDecoded);
    QString reply = QStringLiteral("[Brevant]\r\nMode=2\r\n");
    const auto listing = [&reply](const QString& path, const QString& folders, const QString& files) {
        reply +=
            QStringLiteral("Status=Ready\r\nPath=%1\r\n").arg(path) + folders + QStringLiteral("Mask=*.NC\r\n") + files;
    };
    if (command == QLatin1String("status") || command == QLatin1String("machine")) {
        reply +=
            QStringLiteral("Status=Ready\r\nMachineCount=2\r\nMachine0=MILL1\r\nMachine1=LATHE\r\nDefaultExt=.NC\r\n"
                           "CurrentMachine=%1\r\n")
                .arg(command == QLatin1String("machine") ? machine : QStringLiteral("MILL1"));
    } else if (command == QLatin1String("downlevel")) {
        listing(QStringLiteral("C:\\NC\\JOBS"), QString(),
                QStringLiteral("FileCount=1\r\nFile0=O2000.NC;(80) 1/2/24; 8:00\r\n"));
    } else if (command == QLatin1String("folders") || command == QLatin1String("uplevel") ||
               command == QLatin1String("homefolder") || command == QLatin1String("search")) {
        listing(QStringLiteral("C:\\NC"), QStringLiteral("FolderCount=1\r\nFolder0=JOBS\r\n"),
                QStringLiteral("FileCount=1\r\nFile0=O1000.NC;(120) 5/1/24; 9:30\r\n"));
    } else if (command == QLatin1String("viewfile")) {
        return FakeServer::Reply::Body("O1000\r\nC:\\\\NC\\\\O1000.NC\r\n%\r\nO1000\r\nG0 X0 Y0\r\nM30\r\n");
    } else if (command == QLatin1String("send") || command == QLatin1String("receive")) {
        notifyCount = 0;
        reply = QStringLiteral("[Brevant]\r\nMode=1\r\nStatus=Starting\r\n");
    } else if (command == QLatin1String("notify")) {
        ++notifyCount;
        reply = notifyCount < 3 ? QStringLiteral("[Brevant]\r\nMode=1\r\nStatus=Busy %1%\r\n").arg(notifyCount * 30)
                                : QStringLiteral("[Brevant]\r\nMode=2\r\nStatus=Finished\r\n");
    } else if (command == QLatin1String("reset")) {
        reply += QStringLiteral("Status=Canceled\r\n");
    } else {
        return FakeServer::Reply::WithStatus(400);
    }
    return FakeServer::Reply::Body(reply.toUtf8());
}

QString Suffix(const QString& machine, const QString& mask, const QString& file = QString())
{
    return QStringLiteral("&version=1&machine=%1&mask=%2&filename=%3").arg(machine, mask, file);
}

// The scripted workshop and a shown window pointed at it.
struct WorkshopSession {
    WorkshopSession()
    {
        server.setResponder([this](const QString& target) { return Workshop(target, notifyCount); });
        window.connectTo(server);
        window.form->show();
    }

    FakeServer server;
    int notifyCount = 0;
    WindowFixture window;
};

} // namespace

class TestWorkflow : public QObject
{
    Q_OBJECT

private slots:
    void operatorSession();
    void keyboardOnly();
};

void TestWorkflow::operatorSession()
{
    WorkshopSession session;
    FakeServer& server = session.server;
    WindowFixture& window = session.window;
    TMainForm& form = *window.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTest::mouseClick(form.StatusButton, Qt::LeftButton);
    QCOMPARE(form.MachineComboBox->currentText(), QStringLiteral("MILL1"));
    form.MachineComboBox->setCurrentIndex(1);
    QCOMPARE(form.MachineComboBox->currentText(), QStringLiteral("LATHE"));

    QTest::mouseClick(form.FolderButton, Qt::LeftButton);
    QTRY_COMPARE(form.pageIndex(), 3);
    QTest::mouseClick(form.RefreshFoldersButton, Qt::LeftButton);
    QCOMPARE(form.PathLabel->text(), QStringLiteral("C:\\ NC\\ *.NC"));
    form.FileListViewItemClick(0);
    QTRY_COMPARE(form.PathLabel->text(), QStringLiteral("C:\\ NC\\ JOBS\\ *.NC"));
    QTest::mouseClick(form.UpLevelButton, Qt::LeftButton);
    QTest::mouseClick(form.HomeFolderButton, Qt::LeftButton);
    window.prompt.answers.enqueue({true, QStringLiteral("O1")});
    QTest::mouseClick(form.FolderSearchButton, Qt::LeftButton);
    QCOMPARE(form.FileListRows->rowCount(), 2);
    form.FileListViewItemClick(1);
    QTRY_COMPARE(form.pageIndex(), 0);
    QCOMPARE(form.FilenameLabel->text(), QStringLiteral("C:\\ NC\\ O1000.NC"));

    QTest::mouseClick(form.ViewFileButton, Qt::LeftButton);
    QCOMPARE(form.pageIndex(), 4);
    QCOMPARE(form.ViewMemo->toPlainText(), QStringLiteral("%\nO1000\nG0 X0 Y0\nM30"));
    QTest::mouseClick(form.ViewBackButton, Qt::LeftButton);
    QTRY_COMPARE(form.pageIndex(), 0);

    QTest::mouseClick(form.SendButton, Qt::LeftButton);
    QTRY_COMPARE(form.StatusLabel->text(), QStringLiteral("Finished"));
    QTRY_VERIFY(!form.NotificationTimer->isActive());
    QTest::mouseClick(form.ReceiveButton, Qt::LeftButton);
    QVERIFY(form.NotificationTimer->isActive());
    QTest::mouseClick(form.ResetButton, Qt::LeftButton);
    QCOMPARE(form.StatusLabel->text(), QStringLiteral("Canceled"));
    QVERIFY(!form.NotificationTimer->isActive());

    const QString file = QStringLiteral("C%3A%5CNC%5CO1000.NC");
    const QStringList expected{
        "GET /?command=status" + Suffix("", ""),
        "GET /?command=machine" + Suffix("LATHE", ""),
        "GET /?command=folders" + Suffix("LATHE", ""),
        "GET /?command=downlevel&downfolder=JOBS" + Suffix("LATHE", "*.NC"),
        "GET /?command=uplevel" + Suffix("LATHE", "*.NC"),
        "GET /?command=homefolder" + Suffix("LATHE", "*.NC"),
        "GET /?command=search" + Suffix("LATHE", "O1*"),
        "GET /?command=viewfile" + Suffix("LATHE", "*.NC", file),
        "GET /?command=send" + Suffix("LATHE", "*.NC", file),
        "GET /?command=notify" + Suffix("LATHE", "*.NC", file),
        "GET /?command=notify" + Suffix("LATHE", "*.NC", file),
        "GET /?command=notify" + Suffix("LATHE", "*.NC", file),
        "GET /?command=receive" + Suffix("LATHE", "*.NC", file),
        "GET /?command=notify" + Suffix("LATHE", "*.NC", file),
        "GET /?command=reset" + Suffix("LATHE", "*.NC", file),
    };
    QCOMPARE(server.requestLines(), expected);
}

void TestWorkflow::keyboardOnly()
{
    WorkshopSession session;
    WindowFixture& window = session.window;
    TMainForm& form = *window.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QTRY_VERIFY(form.isActiveWindow());
    form.StatusButton->setFocus();

    QStringList mainOrder;
    for (int i = 0; i < 10; ++i) {
        mainOrder.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(mainOrder,
             (QStringList{"StatusButton", "SendButton", "ReceiveButton", "MachineComboBox", "FolderButton",
                          "ViewFileButton", "FileNameButton", "ResetButton", "SettingsButton", "HelpButton"}));

    form.StatusButton->setFocus();
    QTest::keyClick(form.StatusButton, Qt::Key_Return);
    QCOMPARE(form.MachineComboBox->count(), 2);

    form.FolderButton->setFocus();
    QTest::keyClick(form.FolderButton, Qt::Key_Space);
    QTRY_COMPARE(form.pageIndex(), 3);
    QTRY_COMPARE(QApplication::focusWidget(), form.FolderBackButton);
    QStringList folderOrder;
    for (int i = 0; i < 6; ++i) {
        folderOrder.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(folderOrder, (QStringList{"FolderBackButton", "FolderSearchButton", "FileListView", "UpLevelButton",
                                       "HomeFolderButton", "RefreshFoldersButton"}));

    form.RefreshFoldersButton->setFocus();
    QTest::keyClick(form.RefreshFoldersButton, Qt::Key_Enter);
    QCOMPARE(form.FileListRows->rowCount(), 2);
    form.FileListView->setFocus();
    form.FileListView->setCurrentIndex(form.FileListRows->index(1));
    QTest::keyClick(form.FileListView, Qt::Key_Return);
    QTRY_COMPARE(form.pageIndex(), 0);
    QCOMPARE(SessionProbe::state(form.session()).GetFileName(), QStringLiteral("C:\\NC\\O1000.NC"));
}

QTEST_MAIN(TestWorkflow)
#include "tst_workflow.moc"

// Every page and dialog of the window in every language the program has: each text the operator sees fits its box
// with the window's own fonts, every character is drawn, and no text of the program's own is left in English.
#include "app/AboutBox.h"
#include "app/MainWindowShell.h"
#include "base/Translations.h"
#include "session/ViewReply.h"
#include "support/Child.h"
#include "support/FakeServer.h"
#include "support/ShortTimings.h"
#include "support/TestSettingsFolder.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"
#include "ui/AddressComboBox.h"
#include "ui/FindBar.h"
#include "ui/MainForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

const QByteArray kStatusReply = "[Brevant]\r\nStatus=Ready\r\nMode=2\r\nMachineCount=2\r\nMachine0=VMC-500\r\n"
                                "Machine1=LATHE-250\r\nCurrentMachine=VMC-500\r\n";
const QByteArray kListing = "[Brevant]\r\nStatus=Ready\r\nPath=C:\\NC\\JOBS\r\nMask=*.NC\r\nFolderCount=1\r\n"
                            "Folder0=OLD\r\nFileCount=2\r\nFile0=O1000.NC;(1200) 5/1/24; 9:30\r\nFile1=O2000.NC\r\n";
// A mill program with two tools and a drilling cycle, and a lathe program with a roughing cycle: between them every
// caption, note and legend the picture has.
const QByteArray kMill = "O1000\r\nC:\\\\NC\\\\O1000.NC\r\n%\r\nO1000\r\nG90 G17 G21\r\nT1 M6\r\nS2000 M3\r\n"
                         "G0 X0 Y0 Z5\r\nG1 Z-2 F200\r\nX100\r\nY50\r\nG2 X0 Y50 I-50 J0\r\nG0 Z5\r\nT2 M6\r\n"
                         "G81 X20 Y20 Z-10 R2 F100\r\nX40\r\nG80\r\nG5.1 Q1\r\nM30\r\n%\r\n";
const QByteArray kLathe = "O2000\r\nC:\\\\NC\\\\O2000.NC\r\n%\r\nO2000\r\nG50 S3000\r\nT0101\r\nG96 S180 M3\r\n"
                          "G0 X52 Z2\r\nG71 U2 R1\r\nG71 P10 Q20 U0.5 W0.1 F0.25\r\nN10 G0 X20\r\nG1 Z-20\r\n"
                          "X40 Z-30\r\nN20 X52\r\nG0 X100 Z100\r\nM30\r\n%\r\n";

// The walk's translations: the program's own and Qt's, as start-up loads them.
QString TsFile(const QString& language)
{
    return QStringLiteral(FAROLIN_SOURCE_DIR "/translations/farolin_%1.ts").arg(language);
}

// Runs the check on the modal dialog that the step opens, then closes the dialog. The step may let events run before
// its dialog opens, so the dialog is looked for until it is there.
void CheckDialog(TextFit& fit, const std::function<void()>& opensDialog)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&fit, &seen, &poll] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        fit.check(dialog);
        seen = true;
        dialog->close();
    });
    poll.start();
    opensDialog();
    QVERIFY(seen);
}

} // namespace

class TestLanguageFit : public QObject
{
    Q_OBJECT

private slots:
    void everyPageAndDialog_data();
    void everyPageAndDialog();
    void reportsWhatAnOperatorWouldSeeWrong_data();
    void reportsWhatAnOperatorWouldSeeWrong();
};

void TestLanguageFit::everyPageAndDialog_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString& language : Translations::available())
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguageFit::everyPageAndDialog()
{
    QFETCH(QString, language);
    const Translations translations(language);
    QCOMPARE(translations.language(), language == QLatin1String("en") ? QString() : language);
    TextFit fit(language == QLatin1String("en") ? QHash<QString, QString>()
                                                : TextFit::TranslatedTexts(TsFile(language)));

    TestSettingsFolder::clear();
    Timings timings = ShortTimings();
    timings.aboutSlideMs = 100;
    // The real dialogs, as the operator gets them.
    MainWindowShell shell(nullptr, timings);
    TMainForm& form = shell.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    FakeServer server;
    server.setDefaultReply(FakeServer::Reply::Body(kStatusReply));
    Child<AddressComboBox>(form, "IPAddressCombo")->setAddressText(server.address());
    Child<QLineEdit>(form, "PortNumber")->setText(QString::number(server.port()));

    // The main page, with machines and a status; the help page.
    AnswerOnce(form, CommandType::Status, kStatusReply);
    form.setPageIndex(0);
    fit.check(&form);
    form.setPageIndex(1);
    fit.check(&form);

    // The settings page, with a check's report.
    form.setPageIndex(2);
    form.ConnectionButtonClick();
    QTRY_VERIFY(Child<QLabel>(form, "ConnectionLabel")->text().contains(server.address()));
    fit.check(&form);

    // The folder page, with a listing.
    AnswerOnce(form, CommandType::Folders, kListing);
    form.setPageIndex(3);
    fit.check(&form);

    // The view page with each kind of program drawn, and the find bar with hits counted.
    for (const QByteArray& program : {kMill, kLathe}) {
        ShowViewReply(form.session(), program);
        form.setPageIndex(4);
        QPushButton* path = Child<QPushButton>(form, "ViewPathButton");
        if (!path->isChecked())
            path->click();
        QTRY_VERIFY(!Child<QLabel>(form, "PathCaption")->text().isEmpty() &&
                    !Child<QLabel>(form, "PathCaption")->text().endsWith(QLatin1String("...")));
        fit.check(&form);
    }
    Child<QPushButton>(form, "ViewFindButton")->click();
    FindBar* find = Child<FindBar>(form, "FindBar");
    QTest::keyClicks(find->field(), QStringLiteral("X"));
    QTRY_VERIFY(!find->counting());
    fit.check(&form);
    find->field()->clear();
    QTest::keyClicks(find->field(), QStringLiteral("QQQ"));
    QTRY_VERIFY(!find->counting());
    fit.check(&form);

    // The dialogs: a message, the file name prompt, the filter prompt, the window menu and the About box.
    form.setPageIndex(0);
    form.session().ClearReply();
    CheckDialog(fit, [&form] { Child<QPushButton>(form, "SendButton")->click(); });
    CheckDialog(fit, [&form] { form.FileNameButtonClick(); });
    form.setPageIndex(3);
    CheckDialog(fit, [&form] { Child<QPushButton>(form, "FolderSearchButton")->click(); });
    for (const QAction* action : shell.systemMenu()->actions())
        fit.checkShownText(&form, action->text().remove(u'&'));
    TAboutBox* about = shell.aboutBox();
    about->show();
    QTRY_COMPARE(about->FloatAnimation3->state(), QAbstractAnimation::Stopped);
    fit.check(about);
    about->close();

    for (const QString& problem : fit.problems())
        qWarning().noquote() << problem;
    QVERIFY2(fit.problems().isEmpty(),
             qPrintable(QStringLiteral("%1 texts do not show right").arg(fit.problems().size())));
}

void TestLanguageFit::reportsWhatAnOperatorWouldSeeWrong_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a translation three times as long") << "long"
                                                       << "StatusButton";
    QTest::newRow("a text left in English") << "english"
                                            << "not translated";
    QTest::newRow("a character no font has") << "glyph"
                                             << "a character no font draws";
}

// The walk is only as good as what it can see: each fault, made on purpose, is reported.
void TestLanguageFit::reportsWhatAnOperatorWouldSeeWrong()
{
    QFETCH(QString, fault);
    QFETCH(QString, expected);

    // Every text three times over, as an overlong translation would be.
    class Stretching : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char*, const char* source, const char*, int) const override
        {
            return QString::fromUtf8(source).repeated(3);
        }
    } stretching;
    if (fault == QLatin1String("long"))
        QCoreApplication::installTranslator(&stretching);
    QHash<QString, QString> translated;
    if (fault == QLatin1String("english"))
        translated.insert(QStringLiteral("Status"), QStringLiteral("Zustand"));

    WindowFixture window;
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    if (fault == QLatin1String("glyph"))
        Child<QLabel>(*window.form, "FilenameLabel")->setText(QString(QChar(0x0378)));
    TextFit fit(translated);
    fit.check(window.form.get());
    QCoreApplication::removeTranslator(&stretching);

    QVERIFY2(fit.problems().join(u'\n').contains(expected), qPrintable(fit.problems().join(u'\n')));
}

QTEST_MAIN(TestLanguageFit)
#include "tst_languagefit.moc"

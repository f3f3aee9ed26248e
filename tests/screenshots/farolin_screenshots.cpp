// Makes a picture of every page and every dialog of the real window, connected to a running brevant-sim:
//     farolin-screenshots FOLDER PORT
// The pictures are what the window draws itself (no title bar), so the program runs offscreen as well as on a screen.
#include "app/AboutBox.h"
#include "app/FarolinApplication.h"
#include "app/MainWindowShell.h"
#include "base/Translations.h"
#include "gcode/LargeProgram.h"
#include "session/ViewReply.h"
#include "support/Child.h"
#include "support/ModalDialog.h"
#include "ui/AddressComboBox.h"
#include "ui/FileListModel.h"
#include "ui/FileRowsView.h"
#include "ui/FindBar.h"
#include "ui/MainForm.h"
#include "ui/Prompt.h"
#include "ui/SlidingTabControl.h"
#include "ui/ToolpathPanel.h"
#include "ui/ToolpathView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

class Shooter
{
public:
    Shooter(const QDir& folder, TMainForm& form) : m_folder(folder), m_form(form) {}

    bool save(const QImage& picture, const QString& name)
    {
        const QString path = m_folder.filePath(name + QStringLiteral(".png"));
        const bool saved = !picture.isNull() && picture.save(path);
        QTextStream(saved ? stdout : stderr) << (saved ? "wrote " : "could not write ") << path << Qt::endl;
        m_failed = m_failed || !saved;
        return saved;
    }

    void page(int index, const QString& name)
    {
        if (m_form.pageIndex() != index)
            m_form.setPageIndex(index);
        QTest::qWait(50);
        save(m_form.grab().toImage(), name);
    }

    // Runs an action that opens a modal dialog and takes its picture from inside the dialog's own event loop; an
    // entry gets a typed answer first, and the dialog is cancelled afterwards.
    void modal(const QString& name, const QString& typed, const std::function<void()>& open)
    {
        QImage picture;
        WhileModalDialogShows(open, typed, [&](QDialog* dialog) { picture = dialog->grab().toImage(); });
        save(picture, name);
    }

    // A step that did not happen spoils the pictures after it; say so and carry on with the rest.
    void expect(bool happened, const char* what)
    {
        if (!happened)
            QTextStream(stderr) << "did not happen: " << what << Qt::endl;
        m_failed = m_failed || !happened;
    }

    bool failed() const { return m_failed; }

private:
    QDir m_folder;
    TMainForm& m_form;
    bool m_failed = false;
};

bool SlideEnded(TMainForm& form)
{
    return QTest::qWaitFor([&] { return !Child<SlidingTabControl>(form, "TabControl1")->isSliding(); });
}

// The view page showing a program's toolpath: the program as a view reply of the whole file, Path pressed, and the
// picture waited for.
void ShootPath(Shooter& shooter, TMainForm& form, const QByteArray& program, const QString& name)
{
    ShowViewReply(form.session(), "O1000\r\nC:\\\\NC\\\\" + name.toLatin1() + "\r\n" + program);
    form.setPageIndex(4);
    if (!Child<QPushButton>(form, "ViewPathButton")->isChecked())
        Child<QPushButton>(form, "ViewPathButton")->click();
    const ToolpathPanel* panel = form.findChild<ToolpathPanel*>(QStringLiteral("ToolpathPanel"));
    shooter.expect(panel && QTest::qWaitFor([&] { return panel->view()->isPictureCurrent(); }, 60000),
                   "the toolpath was drawn");
    shooter.page(4, QStringLiteral("path-") + name.section(u'.', 0, 0).toLower());
}

// A plate faced, drilled and contoured: three tools, for the legend beside the picture.
const QByteArray kThreeTools =
    "%\r\nO1003 (PLATE - FACE, DRILL, CONTOUR)\r\nG21 G17 G40 G49 G80 G90\r\nT1 M06 (D50 FACE MILL)\r\nS1200 M03\r\n"
    "G00 X-30. Y10.\r\nG43 H01 Z5.\r\nG01 Z0. F300.\r\nX150.\r\nY50.\r\nX-30.\r\nY90.\r\nX150.\r\nG00 Z25.\r\n"
    "T2 M06 (D8.5 DRILL)\r\nS1500 M03\r\nG43 H02 Z25.\r\nG81 X20. Y20. Z-10. R2. F120.\r\nX100.\r\nY80.\r\nX20.\r\n"
    "G80\r\nG00 Z25.\r\nT3 M06 (D10 END MILL)\r\nS3200 M03\r\nG00 X-8. Y-8.\r\nG43 H03 Z5.\r\nG01 Z-5. F150.\r\n"
    "G41 D03 X0. Y0. F600.\r\nX120.\r\nY100.\r\nX0.\r\nY0.\r\nG40 X-8. Y-8.\r\nG00 Z25.\r\nM30\r\n%\r\n";

// The ruler laid across the pocket of O1100, corner to corner (X10 Y10 to X70 Y32), by two taps.
void ShootRuler(Shooter& shooter, TMainForm& form, const QByteArray& program)
{
    ShootPath(shooter, form, program, QStringLiteral("O1100.NC"));
    auto* panel = form.findChild<ToolpathPanel*>(QStringLiteral("ToolpathPanel"));
    if (!panel)
        return;
    ToolpathView* view = panel->view();
    QPushButton* measure = panel->rulerButton();
    measure->click();
    for (const QPointF& corner : {QPointF(10, 10), QPointF(70, 32)})
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                          view->transform().map(corner.x(), corner.y()).toPoint());
    shooter.expect(!view->rulerText().isEmpty(), "the ruler was laid");
    shooter.page(4, QStringLiteral("path-ruler"));
    measure->click();
}

QByteArray DemoProgram(const QString& name)
{
    QFile file(QStringLiteral(FAROLIN_DEMO_WORKSHOP "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char* argv[])
{
    FarolinApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    // The pictures in the language the program would speak with --lang, as it loads it at start-up.
    const Translations translations(Translations::askedIn(arguments));
    const qsizetype lang = arguments.indexOf(QStringLiteral("--lang"));
    if (lang > 0)
        arguments.remove(lang, 2);
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: farolin-screenshots FOLDER PORT (of a running brevant-sim on 127.0.0.1) "
                               "[--lang CODE]\n";
        return 2;
    }
    QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot make " << arguments.at(1) << '\n';
        return 1;
    }
    // A settings folder of its own, so that the pictures never touch the settings of a real installation.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    MainWindowShell shell;
    TMainForm& form = shell.form();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    Shooter shooter(folder, form);
    AddressComboBox* address = Child<AddressComboBox>(form, "IPAddressCombo");
    address->setAddressText(QStringLiteral("127.0.0.1"));
    Child<QLineEdit>(form, "PortNumber")->setText(arguments.at(2));

    // What an operator does first: ask for the status, look at the machine's folder, pick a program from it.
    Child<QPushButton>(form, "StatusButton")->click();
    Child<QPushButton>(form, "FolderButton")->click();
    shooter.expect(SlideEnded(form), "the folder page slid in");
    Child<QPushButton>(form, "RefreshFoldersButton")->click();
    shooter.page(3, QStringLiteral("folder-page"));
    FileListModel& rows = *Child<FileListModel>(form, "FileListRows");
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (!rows.row(row).hasPicture) {
            Child<FileRowsView>(form, "FileListView")->setCurrentIndex(rows.index(row));
            form.FileListViewItemClick(row);
            break;
        }
    }
    shooter.expect(SlideEnded(form) && form.pageIndex() == 0, "a file was picked");
    shooter.page(0, QStringLiteral("main-page"));
    shooter.page(1, QStringLiteral("help-page"));
    // The help on the view page, scrolled to its title.
    const QScrollArea* help = Child<QScrollArea>(form, "VertScrollBox1");
    QWidget* helpText = help->widget();
    if (QWidget* viewHelp = helpText->findChild<QWidget*>(QStringLiteral("Label17"))) {
        help->verticalScrollBar()->setValue(viewHelp->mapTo(helpText, QPoint()).y());
        shooter.page(1, QStringLiteral("help-page-view-file"));
    }
    help->verticalScrollBar()->setValue(0);
    shooter.page(2, QStringLiteral("settings-page"));
    address->showPopup();
    QWidget* addressList = address->view()->window();
    shooter.expect(QTest::qWaitFor([&] { return addressList->isVisible(); }), "the address list opened");
    shooter.save(addressList->grab().toImage(), QStringLiteral("address-list"));
    address->hidePopup();
    form.setPageIndex(0);
    Child<QPushButton>(form, "ViewFileButton")->click();
    shooter.expect(form.pageIndex() == 4, "the file was shown");
    shooter.page(4, QStringLiteral("view-page"));
    // The find bar on its second hit, typed as the operator types it.
    Child<QPushButton>(form, "ViewFindButton")->click();
    FindBar* find = Child<FindBar>(form, "FindBar");
    QTest::keyClicks(find->field(), QStringLiteral("T5"));
    QTest::keyClick(find->field(), Qt::Key_Return);
    shooter.expect(find->hitLine() >= 0, "the find bar found its query");
    shooter.page(4, QStringLiteral("view-page-find"));
    find->dismiss();
    // The toolpath of a mill program, a lathe program and the simulator's large generated program.
    ShootPath(shooter, form, DemoProgram(QStringLiteral("MILL/O1001.NC")), QStringLiteral("O1001.NC"));
    ShootPath(shooter, form, DemoProgram(QStringLiteral("LATHE/O2000.MIN")), QStringLiteral("O2000.MIN"));
    ShootPath(shooter, form, DemoProgram(QStringLiteral("LATHE/O2002.MIN")), QStringLiteral("O2002.MIN"));
    ShootPath(shooter, form, kThreeTools, QStringLiteral("O1003.NC"));
    ShootRuler(shooter, form, DemoProgram(QStringLiteral("MILL/FIXTURES/O1100.NC")));
    ShootPath(shooter, form, MakeLargeProgram(1000 * 1000), QStringLiteral("O9000.NC"));
    Child<QPushButton>(form, "ViewPathButton")->click();
    form.setPageIndex(0);

    Prompt& prompt = form.prompt();
    shooter.modal(QStringLiteral("dialog-need-machine"), QString(),
                  [&] { prompt.ShowMessage(QStringLiteral("Need Machine and Filename")); });
    shooter.modal(QStringLiteral("dialog-need-address"), QString(),
                  [&] { prompt.ShowMessage(QStringLiteral("Need Address and Port Number")); });
    shooter.modal(QStringLiteral("dialog-unable-to-write"), QString(), [&] {
        prompt.ShowMessage(QStringLiteral("Unable to write to ") + form.session().SettingsFileName());
    });
    shooter.modal(QStringLiteral("dialog-filename"), QStringLiteral("O1003.NC"),
                  [&] { Child<QPushButton>(form, "FileNameButton")->click(); });
    shooter.modal(QStringLiteral("dialog-filter"), QStringLiteral("O10*"),
                  [&] { Child<QPushButton>(form, "FolderSearchButton")->click(); });

    form.activateWindow();
    shooter.expect(QTest::qWaitForWindowActive(&form), "the window became active");
    shell.systemMenu()->popup(form.mapToGlobal(QPoint(120, 20)));
    shooter.expect(QTest::qWaitFor([&] { return shell.systemMenu()->isVisible(); }), "the menu opened");
    shooter.save(shell.systemMenu()->grab().toImage(), QStringLiteral("context-menu"));
    shell.systemMenu()->close();

    shell.aboutBox()->show();
    shooter.expect(
        QTest::qWaitFor([&] { return shell.aboutBox()->FloatAnimation3->state() == QAbstractAnimation::Stopped; },
                        form.timings().aboutSlideMs + 2000),
        "the About box's lines slid in");
    shooter.save(shell.aboutBox()->grab().toImage(), QStringLiteral("about-box"));
    shell.aboutBox()->close();
    return shooter.failed() ? 1 : 0;
}

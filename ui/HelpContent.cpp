/*
 * Fills the help page's column from top to bottom with red titles, white word-wrapped paragraphs
 * indented from the left, section strips with a rule above and below, and a version line at the
 * end. HelpColumn appends each part to the column's vertical layout in the order its methods are
 * called, so the call order in BuildHelpContent is the order on screen. It also collects the
 * labels whose heights must later follow their text, each with its extra line spacing, and the
 * version line, left empty; end returns them to the caller, which does the fitting and fills in
 * the version. Every text is translated under the HelpPage context.
 */
#include "ui/HelpContent.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kHelpFontSize = 16;
constexpr int kTitleHeight = 26;
constexpr int kParagraphDesignHeight = 60;
// A section strip is 40 high with 3 px rules at top and bottom, leaving 40 - 3 - 3 = 34 between
// them for its 26 px title, which sits centred with 4 px to spare above and below.
constexpr int kSectionHeight = 40;
constexpr int kSectionLineWidth = 3;
constexpr int kVersionLineHeight = 23;
constexpr int kVersionFontSize = 12;

// Plain text keeps quotes and angle brackets in the help from being read as markup, and with no
// text interaction a touch neither selects nor copies text. The font is the application's own with
// only its pixel size changed, and the colour is a style-sheet colour string.
QLabel* MakeHelpLabel(QWidget* parent, const QString& name, const QString& text, const char* colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont font = QApplication::font();
    font.setPixelSize(kHelpFontSize);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    return label;
}

// A strip with a burlywood rule along its top and its bottom edge.
class SectionStrip : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Only the two rules are painted, each the strip's full width and 3 px deep: for the 40 px
    // strip, rows 0 to 2 and 37 to 39. The rest of the strip is left unpainted.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor burlywood(QStringLiteral("burlywood"));
        painter.fillRect(0, 0, width(), kSectionLineWidth, burlywood);
        painter.fillRect(0, height() - kSectionLineWidth, width(), kSectionLineWidth, burlywood);
    }
};

// Appends the help's parts one under another to a column widget, through a vertical layout it
// installs on that column, and gathers the labels the caller must fit later. Parts appear in call
// order, and end must be the last call.
class HelpColumn
{
public:
    // With no margins and no spacing, each part's own fixed height and the paragraphs' left margin
    // set every gap.
    explicit HelpColumn(QWidget* column) : m_column(column), m_layout(new QVBoxLayout(column))
    {
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(0);
    }

    // A title keeps the fixed 26 px height and does not wrap; it is remembered so that a fitTitle
    // right after can pass it on for fitting.
    void title(const char* name, const QString& text)
    {
        QLabel* label = MakeHelpLabel(m_column, QLatin1String(name), text, "#ff0000");
        label->setFixedHeight(kTitleHeight);
        label->setAlignment(Qt::AlignCenter);
        m_layout->addWidget(label);
        m_lastTitle = label;
    }

    // The title just added is fitted to its text like a paragraph.
    void fitTitle() { m_labels.fitted.append({m_lastTitle, 0}); }

    // The label sits in a row layout of its own so that the left margin indents paragraphs while
    // titles and strips stay full width. Each paragraph goes to the fitted list with its line
    // spacing, which is 0 unless given.
    void paragraph(const char* name, const QString& text, int lineSpacing = 0)
    {
        QLabel* label = MakeHelpLabel(m_column, QLatin1String(name), text, "#ffffff");
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The designed height holds until the first resize fits the label to its text.
        label->setFixedHeight(kParagraphDesignHeight);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(kHelpParagraphLeftMargin, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(label);
        m_layout->addLayout(row);
        m_labels.fitted.append({label, lineSpacing});
    }

    // The strip is a child of the column and the title a child of the strip, so the rules span the
    // column's full width while the title keeps the given width and the 26 px height, centred in
    // the strip.
    void section(const char* name, const char* titleName, const QString& text, int titleWidth)
    {
        auto* strip = new SectionStrip(m_column);
        strip->setObjectName(QLatin1String(name));
        strip->setFixedHeight(kSectionHeight);
        auto* row = new QHBoxLayout(strip);
        row->setContentsMargins(0, 0, 0, 0);
        QLabel* label = MakeHelpLabel(strip, QLatin1String(titleName), text, "#ff0000");
        label->setFixedSize(titleWidth, kTitleHeight);
        label->setAlignment(Qt::AlignCenter);
        row->addWidget(label, 0, Qt::AlignCenter);
        m_layout->addWidget(strip);
    }

    // The line is created empty and handed back through the labels for the caller to fill in.
    void versionLine(const char* name)
    {
        auto* label = new QLabel(m_column);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        label->setFixedHeight(kVersionLineHeight);
        label->setAlignment(Qt::AlignCenter);
        // The line is as long as the window is wide; it must not widen the column beyond the scroll box, or every
        // paragraph would run out of sight on the right.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        QFont font = QApplication::font();
        font.setPixelSize(kVersionFontSize);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: #ff0000;"));
        m_layout->addWidget(label);
        m_labels.versionLine = label;
    }

    // The stretch after the last part takes any spare height, so that in a column taller than its
    // content the parts stay packed at the top instead of spreading apart. The labels are returned
    // by value.
    HelpLabels end()
    {
        m_layout->addStretch();
        return m_labels;
    }

private:
    QWidget* m_column;
    QVBoxLayout* m_layout;
    QLabel* m_lastTitle = nullptr;
    HelpLabels m_labels;
};

} // namespace

// The column must have no layout yet, since the help's layout is installed on it. The labels
// returned hold every paragraph, the one fitted title and the version line.
HelpLabels BuildHelpContent(QWidget* column)
{
    HelpColumn help(column);
    help.title("Title1", QCoreApplication::translate("HelpPage", "1. Set the Machine: "));
    help.paragraph("Para1",
                   QCoreApplication::translate(
                       "HelpPage", "Press Status first: it brings the machine list, the file list and Brevant's status "
                                   "up to date. Then pick your machine in the Machine drop-down. It offers the same "
                                   "machines as the machine list in Brevant itself, and picking one switches Brevant "
                                   "to that machine's folder and communication settings."));
    help.title("Title2", QCoreApplication::translate("HelpPage", "2. Find the File:"));
    help.paragraph("Para2",
                   QCoreApplication::translate(
                       "HelpPage", "Find File opens the list of folders and files on the Brevant PC. Folders show the "
                                   "folder picture, files show none. Tap a folder to open it, or press Up Level to go "
                                   "back up one level; the path at the top tells you where you are. Tap a file to "
                                   "return to the main page with that file chosen, ready for Send or Receive."));
    help.title("Label5", QCoreApplication::translate("HelpPage", "3. Press Send or Receive"));
    // Only this title is passed on for fitting; every other title keeps its fixed 26 px height.
    help.fitTitle();
    help.paragraph("Label7",
                   QCoreApplication::translate(
                       "HelpPage", "Send tells Brevant to send the chosen file to the machine. Receive tells Brevant "
                                   "to wait for a file from the machine and save it under the chosen file name."));
    // This section title is 120 wide; the later ones are 313.
    help.section("SecButtons", "Label1", QCoreApplication::translate("HelpPage", "Buttons"), 120);
    help.title("Title3", QCoreApplication::translate("HelpPage", "Status"));
    help.paragraph("Para3",
                   QCoreApplication::translate(
                       "HelpPage", "Status connects to Brevant, fills in the machine drop-down and the file list, and "
                                   "shows the message Brevant is currently showing."));
    help.title("Title4", QCoreApplication::translate("HelpPage", "Send"));
    help.paragraph("Para4",
                   QCoreApplication::translate(
                       "HelpPage", "Send has Brevant load the file shown under \"File:\" and get ready to send it to "
                                   "the machine control. When the transfer is over the status reads \"Finished "
                                   "Sending\"."));
    help.title("Title5", QCoreApplication::translate("HelpPage", "Receive"));
    help.paragraph("Para5",
                   QCoreApplication::translate(
                       "HelpPage", "Receive gets Brevant ready to take a file from the machine control and store it "
                                   "under the name shown under \"File:\". When the transfer is over the status reads "
                                   "\"Finished Receiving\". Refresh the file list afterwards to see the new file's "
                                   "size and date, shown as (bytes) m/d/yy; hour:minute."));
    help.title("Title6", QCoreApplication::translate("HelpPage", "Filename"));
    help.paragraph("Para6",
                   QCoreApplication::translate(
                       "HelpPage", "The Filename button lets you type a new file name in the current folder, so you "
                                   "can send or receive a file without browsing for it."));
    help.title("Title7", QCoreApplication::translate("HelpPage", "Reset"));
    help.paragraph("Para7",
                   QCoreApplication::translate(
                       "HelpPage", "Reset works like the Cancel button in Brevant: whatever Brevant is doing stops, "
                                   "and it waits for the next command."),
                   4);
    help.section("SetupButtons", "Title9", QCoreApplication::translate("HelpPage", "Setup"), 313);
    help.paragraph("Para9",
                   QCoreApplication::translate(
                       "HelpPage", "Farolin talks to Brevant over a local network, usually through a wireless router "
                                   "that your mobile device is connected to. The PC and the device must be on the same "
                                   "local network. To try Farolin over the internet, enter demo.brevant.example as the "
                                   "address and 80 as the port."));
    help.title("Title8", QCoreApplication::translate("HelpPage", "Settings"));
    help.paragraph("Para8",
                   QCoreApplication::translate(
                       "HelpPage", "Enter the IP address and the port of the PC that runs Brevant. Brevant shows both "
                                   "in its main menu under Settings, Remote Control. The default port is 8081."));
    help.section("FileButton", "Label11", QCoreApplication::translate("HelpPage", "Files"), 313);
    help.title("Label15", QCoreApplication::translate("HelpPage", "Find File"));
    help.paragraph("Label12",
                   QCoreApplication::translate(
                       "HelpPage", "Find File shows the files and folders on the PC. Tap a folder to open it and use "
                                   "Up Level to go back, then choose the file to send or receive."));
    help.title("Label16", QCoreApplication::translate("HelpPage", "Home"));
    help.paragraph("Label14",
                   QCoreApplication::translate(
                       "HelpPage", "Home goes to the display folder set up in Brevant. Each machine can have a home "
                                   "folder of its own."));
    // A paragraph may follow another with no title between them; it stays under the same heading.
    help.paragraph("Label18",
                   QCoreApplication::translate(
                       "HelpPage", "After a file has been received on the PC, press Refresh to check that it was "
                                   "saved. Every file row shows when the file was last changed and how many characters "
                                   "it holds."));
    help.title("Label17", QCoreApplication::translate("HelpPage", "View File"));
    help.paragraph("Label13",
                   QCoreApplication::translate(
                       "HelpPage", "View File opens the current file in the viewer page. The file cannot be changed "
                                   "there, and only its first 50000 characters are shown. Find, or Ctrl+F, looks for "
                                   "a word in it, such as a tool number: Next and Previous go from one place to the "
                                   "next, and Esc closes the find bar. Path draws the program: rapid moves dashed, "
                                   "cuts solid, each tool in its own colour, holes as circles, with the size of the "
                                   "moves, an estimated run time and the lines that could not be drawn. It opens "
                                   "fitted to the cuts; a double touch, or Fit all, shows every move. Touch a tool "
                                   "under the picture to see only its moves. Press Measure, then touch two points to "
                                   "measure between them; Esc clears the ruler. Touch a move to find its line in the "
                                   "text."));
    help.section("SearchButton", "Title91", QCoreApplication::translate("HelpPage", "Filter"), 313);
    help.paragraph("Para10",
                   QCoreApplication::translate(
                       "HelpPage", "The file list follows the filter set in Brevant, but you can change the filter "
                                   "from here with the Filter dialog."));
    help.paragraph("Label10", QCoreApplication::translate(
                                  "HelpPage",
                                  "Only the first 100 files of a folder are listed. The Filter button asks for a "
                                  "filter: the first characters of a name, or a pattern where \"*\" stands for any run "
                                  "of characters and \"?\" for a single character, for example \"*op20\". The first "
                                  "100 matching files come back, and the filter stays until you remove it."));
    help.title("Title10", QCoreApplication::translate("HelpPage", "File Extensions"));
    help.paragraph("Para11",
                   QCoreApplication::translate(
                       "HelpPage", "Whether the file list shows file extensions follows the setting of the Windows "
                                   "file explorer on the PC. To open the About box, right-click the window's "
                                   "background or its title, and choose About..."));
    // The version line comes last, just before end adds the stretch below it.
    help.versionLine("Label9");
    return help.end();
}

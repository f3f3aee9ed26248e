// The view page's find bar through the real window: opened with Ctrl+F or the Find button, a query typed key by key,
// the count, stepping between the hits, the hit highlighted and in sight, a new program, and Esc beside the command
// cancel.
#include "support/Child.h"
#include "support/Contrast.h"
#include "support/WindowFixture.h"
#include "ui/FindBar.h"
#include "ui/ProgramView.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <QUrlQuery>

#include <atomic>
#include <cmath>

namespace {

// A program holding exactly these lines.
ProgramText Program(const QStringList& lines)
{
    return ProgramText(lines.join(u'\n'));
}

// Lines of plain moves, with the given lines put in at their indexes.
QStringList Moves(int count, const QList<std::pair<int, QString>>& special)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("N%1 G1 X%2 Y%3").arg(i * 10).arg(i % 40).arg(i % 7));
    for (const auto& [index, line] : special)
        lines[index] = line;
    return lines;
}

// The view reply of a program, as the server sends it: a name line and a path line before the program.
QByteArray ViewReply(const QStringList& lines)
{
    return "O1\r\nC:\\\\NC\\\\O1.NC\r\n" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// What the view draws inside a rectangle of its viewport: how many pixels are of the highlight colour, and the
// strongest contrast of any other pixel against it (the core of the glyphs drawn over it).
struct Painted {
    int highlight = 0;
    int pixels = 0;
    double textContrast = 0;
};

Painted PaintedIn(ProgramView& view, const QRect& rect)
{
    const QImage image = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb colour = view.palette().color(QPalette::Highlight).rgb();
    Painted painted;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ++painted.pixels;
            if (pixel == colour)
                ++painted.highlight;
            else
                painted.textContrast = std::max(painted.textContrast, Contrast(pixel, colour));
        }
    }
    return painted;
}

// Types the text key by key; QTest::keyClicks knows the keys of ASCII characters only.
void TypeKeys(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

QString CommandOf(const QString& requestLine)
{
    return QUrlQuery(requestLine.section(u'?', 1).section(u' ', 0, 0)).queryItemValue(QStringLiteral("command"));
}

} // namespace

class TestFindBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensAndCloses_data();
    void opensAndCloses();
    void typedQueryReachesTheHit();
    void reopenedBarFindsItsQueryAgain();
    void stepsWrapAround();
    void matchingRules_data();
    void matchingRules();
    void everyHitOfALargeProgram();
    void newProgramDropsTheHits();
    void escapeDuringACommandGivesTheCommandUp();

private:
    // Shows the program on the view page and opens the bar with Ctrl+F, as the operator does.
    void openOn(const QStringList& lines);
    void type(const QString& query);

    std::unique_ptr<WindowFixture> m_window;
    TMainForm* m_form = nullptr;
    FindBar* m_bar = nullptr;
    ProgramView* m_view = nullptr;
};

void TestFindBar::init()
{
    m_window = std::make_unique<WindowFixture>();
    m_form = m_window->form.get();
    m_bar = Child<FindBar>(*m_form, "FindBar");
    m_view = Child<ProgramView>(*m_form, "ViewMemo");
    ShowActive(*m_form);
    m_form->setPageIndex(4);
    QTRY_VERIFY(Child<QPushButton>(*m_form, "ViewBackButton")->hasFocus());
}

void TestFindBar::cleanup()
{
    m_window.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestFindBar::openOn(const QStringList& lines)
{
    m_view->setProgram(Program(lines));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(m_bar->isVisible());
    QVERIFY(m_bar->field()->hasFocus());
}

void TestFindBar::type(const QString& query)
{
    QTest::keyClicks(m_bar->field(), query);
    QCOMPARE(m_bar->field()->text(), query);
}

void TestFindBar::opensAndCloses_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("closer");
    QTest::addColumn<QString>("focusedAfter");
    QTest::newRow("Ctrl+F, Esc") << "Ctrl+F"
                                 << "Esc"
                                 << "ViewBackButton";
    QTest::newRow("Find button, Esc") << "Find button"
                                      << "Esc"
                                      << "ViewFindButton";
    QTest::newRow("Find button, pressed again") << "Find button"
                                                << "Find button"
                                                << "ViewFindButton";
    // Shift+Tab from the field reaches the tool bar's buttons, and the bar's Esc works from there too, leaving the
    // keyboard where Shift+Tab took it.
    QTest::newRow("Ctrl+F, Esc on the tool bar") << "Ctrl+F"
                                                 << "Shift+Tab, Esc"
                                                 << "";
}

void TestFindBar::opensAndCloses()
{
    QFETCH(QString, opener);
    QFETCH(QString, closer);
    QFETCH(QString, focusedAfter);
    m_view->setProgram(Program(Moves(50, {{30, QStringLiteral("T5 M6")}})));
    QVERIFY(!m_bar->isVisible());
    QPushButton* findButton = Child<QPushButton>(*m_form, "ViewFindButton");
    QVERIFY(Child<QWidget>(*m_form, "ViewTools")->isAncestorOf(findButton));

    if (opener == QLatin1String("Ctrl+F"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    else
        QTest::mouseClick(findButton, Qt::LeftButton);
    QVERIFY(m_bar->isVisible());
    QVERIFY(m_bar->field()->hasFocus());
    QVERIFY(findButton->isChecked());
    // The bar's controls are the window's touch size.
    for (QWidget* control : {static_cast<QWidget*>(m_bar->field()), static_cast<QWidget*>(m_bar->previousButton()),
                             static_cast<QWidget*>(m_bar->nextButton())})
        QCOMPARE(control->height(), 35);
    type(QStringLiteral("T5"));
    QCOMPARE(m_bar->countLabel()->text(), QStringLiteral("1 of 1"));
    QVERIFY(m_view->highlightLength() > 0);

    QSignalSpy lines(m_bar, &FindBar::hitLineChanged);
    QWidget* focusedAtEnd = m_form->findChild<QWidget*>(focusedAfter);
    if (closer == QLatin1String("Esc")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (closer == QLatin1String("Find button")) {
        QTest::mouseClick(findButton, Qt::LeftButton);
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        focusedAtEnd = QApplication::focusWidget();
        QVERIFY(Child<QWidget>(*m_form, "ViewTools")->isAncestorOf(focusedAtEnd));
        QTest::keyClick(focusedAtEnd, Qt::Key_Escape);
    }
    QVERIFY(!m_bar->isVisible());
    QVERIFY(!findButton->isChecked());
    QVERIFY(focusedAtEnd);
    QCOMPARE(QApplication::focusWidget(), focusedAtEnd);
    // The hit goes with the bar, from the text and from whatever shows its line.
    QCOMPARE(m_view->highlightLength(), 0);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).at(0).value<qsizetype>(), qsizetype(-1));

    // Ctrl+F opens the bar on the view page only.
    m_form->setPageIndex(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(m_bar->isHidden());
}

void TestFindBar::typedQueryReachesTheHit()
{
    // The first hit is far down and far to the right, out of sight both ways; a later one is in lower case.
    const QString longLine = QStringLiteral("N3000 (") + QString(200, u'X') + QStringLiteral(") T5 M6");
    const QStringList lines = Moves(400, {{300, longLine}, {380, QStringLiteral("(CHECK t5 OFFSET)")}});
    openOn(lines);
    QSignalSpy hitLines(m_bar, &FindBar::hitLineChanged);

    type(QStringLiteral("t5"));

    QCOMPARE(m_bar->countLabel()->text(), QStringLiteral("1 of 2"));
    const qsizetype hit = m_view->program().lineStart(300) + longLine.indexOf(QStringLiteral("T5"));
    QCOMPARE(m_view->highlightOffset(), hit);
    QCOMPARE(m_view->highlightLength(), 2);
    QCOMPARE(m_bar->hitLine(), 300);
    QVERIFY(!hitLines.isEmpty());
    QCOMPARE(hitLines.constLast().at(0).value<qsizetype>(), qsizetype(300));

    // In sight, whole, and away from the top and left edges, where it could only just be seen.
    const QRect hitRect = m_view->rangeRect(hit, 2);
    QVERIFY(m_view->horizontalScrollBar()->value() > 0);
    QVERIFY2(m_view->viewport()->rect().contains(hitRect), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                          .arg(hitRect.x())
                                                                          .arg(hitRect.y())
                                                                          .arg(hitRect.width())
                                                                          .arg(hitRect.height())));
    QVERIFY(hitRect.top() > 2 * hitRect.height() && hitRect.left() > 2 * hitRect.width());

    // Drawn on the highlight colour with its text readable on it; the character after it is not highlighted.
    for (const qsizetype offset : {hit, hit + 1}) {
        const Painted painted = PaintedIn(*m_view, m_view->characterRect(offset));
        QVERIFY2(painted.highlight > painted.pixels / 3, qPrintable(QString::number(painted.highlight)));
        QVERIFY2(painted.textContrast >= 4.5, qPrintable(QString::number(painted.textContrast)));
    }
    QCOMPARE(PaintedIn(*m_view, m_view->characterRect(hit + 2)).highlight, 0);

    // A screen reader finds the hit as the text's selection.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_view);
    QVERIFY(accessible && accessible->textInterface());
    int start = -1;
    int end = -1;
    QCOMPARE(accessible->textInterface()->selectionCount(), 1);
    accessible->textInterface()->selection(0, &start, &end);
    QCOMPARE(start, int(hit));
    QCOMPARE(end, int(hit + 2));
}

void TestFindBar::reopenedBarFindsItsQueryAgain()
{
    openOn(Moves(50, {}));
    type(QStringLiteral("T5"));
    QTest::keyClick(m_bar->field(), Qt::Key_Escape);
    // The next program has the query on the last line in sight while the bar is closed, a line the open bar covers.
    const int lineHeight = m_view->fontMetrics().lineSpacing();
    QTRY_VERIFY(!m_bar->isVisible());
    const int lastInSight = m_view->viewport()->height() / lineHeight - 1;
    m_view->setProgram(Program(Moves(200, {{lastInSight, QStringLiteral("T5 M6")}})));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);

    QVERIFY(m_bar->field()->hasFocus());
    QCOMPARE(m_bar->field()->selectedText(), QStringLiteral("T5"));
    QCOMPARE(m_bar->countLabel()->text(), QStringLiteral("1 of 1"));
    QCOMPARE(m_bar->hitLine(), lastInSight);
    const QRect hitRect = m_view->rangeRect(m_view->highlightOffset(), m_view->highlightLength());
    QVERIFY2(m_view->viewport()->rect().contains(hitRect),
             qPrintable(QStringLiteral("line at %1 in %2").arg(hitRect.y()).arg(m_view->viewport()->height())));
}

void TestFindBar::stepsWrapAround()
{
    openOn(
        Moves(200, {{2, QStringLiteral("G43 H1")}, {90, QStringLiteral("G43 H2")}, {170, QStringLiteral("G43 H3")}}));
    type(QStringLiteral("g43"));
    QCOMPARE(m_bar->countLabel()->text(), QStringLiteral("1 of 3"));
    QCOMPARE(m_bar->hitLine(), 2);
    QSignalSpy hitLines(m_bar, &FindBar::hitLineChanged);

    struct Step {
        const char* what;
        std::function<void()> press;
        int index;
        int line;
    };
    QLineEdit* field = m_bar->field();
    const QList<Step> steps{
        {"Enter", [&] { QTest::keyClick(field, Qt::Key_Return); }, 2, 90},
        {"F3", [&] { QTest::keyClick(field, Qt::Key_F3); }, 3, 170},
        {"Next wraps", [&] { QTest::mouseClick(m_bar->nextButton(), Qt::LeftButton); }, 1, 2},
        {"Shift+Enter wraps", [&] { QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier); }, 3, 170},
        {"Shift+F3", [&] { QTest::keyClick(field, Qt::Key_F3, Qt::ShiftModifier); }, 2, 90},
        {"Previous", [&] { QTest::mouseClick(m_bar->previousButton(), Qt::LeftButton); }, 1, 2},
        {"keypad Enter", [&] { QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier); }, 2, 90},
        // The bar's keys work while the keyboard is elsewhere on the page.
        {"F3 on the Back button",
         [&] {
             Child<QPushButton>(*m_form, "ViewBackButton")->setFocus(Qt::TabFocusReason);
             QTest::keyClick(Child<QPushButton>(*m_form, "ViewBackButton"), Qt::Key_F3);
         },
         3, 170},
        // Enter on a focused bar button presses that button.
        {"Enter on Previous",
         [&] {
             m_bar->previousButton()->setFocus(Qt::TabFocusReason);
             QTest::keyClick(m_bar->previousButton(), Qt::Key_Return);
         },
         2, 90},
    };
    for (const Step& step : steps) {
        step.press();
        QVERIFY2(m_bar->countLabel()->text() == QStringLiteral("%1 of 3").arg(step.index),
                 qPrintable(QString::fromLatin1(step.what) + QStringLiteral(": ") + m_bar->countLabel()->text()));
        QVERIFY2(m_bar->hitLine() == step.line, step.what);
        QVERIFY2(hitLines.constLast().at(0).value<qsizetype>() == step.line, step.what);
        const QRect hitRect = m_view->rangeRect(m_view->highlightOffset(), m_view->highlightLength());
        QVERIFY2(m_view->viewport()->rect().contains(hitRect), step.what);
    }
    QCOMPARE(hitLines.size(), steps.size());
}

void TestFindBar::matchingRules_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("hit"); // text offset of the hit shown; -1 for none
    QTest::newRow("letters match whatever their case") << QStringList{"N10 T5 M6"} << "t5"
                                                       << "1 of 1" << 4;
    QTest::newRow("lower case in the program") << QStringList{"n10 t5 m6"} << "T5"
                                               << "1 of 1" << 4;
    QTest::newRow("accented letters") << QStringList{"(M\u00dcLLER)", "(m\u00fcller)"} << "\u00fc"
                                      << "1 of 2" << 2;
    QTest::newRow("no hit") << QStringList{"N10 T5 M6"} << "T6"
                            << "No match" << -1;
    QTest::newRow("query longer than the program") << QStringList{"T5"} << "T5 M6"
                                                   << "No match" << -1;
    QTest::newRow("no hit across a line break") << QStringList{"N10 T", "5 M6"} << "T5"
                                                << "No match" << -1;
    // A query typed and rubbed out again finds nothing and says nothing.
    QTest::newRow("empty query") << QStringList{"N10 T5 M6"} << "T\b"
                                 << "" << -1;
    QTest::newRow("hit at the very end") << QStringList{"G0 X0", "M30"} << "m30"
                                         << "1 of 1" << 6;
    // Hits do not overlap: the search goes on after a hit's end, as an editor's find counts them.
    QTest::newRow("overlapping hits count once") << QStringList{"aaa"} << "aa"
                                                 << "1 of 1" << 0;
    QTest::newRow("hits side by side") << QStringList{"aaaa"} << "aa"
                                       << "1 of 2" << 0;
    // The text is scanned in steps of 65,536 places: a hit that starts in one step and ends in the next, where the
    // scan goes on after it.
    QTest::newRow("overlapping hits across a scan step")
        << QStringList{QString(65535, u'x') + QStringLiteral("aaa")} << "aa"
        << "1 of 1" << 65535;
}

void TestFindBar::matchingRules()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, query);
    QFETCH(QString, count);
    QFETCH(int, hit);
    openOn(lines);
    TypeKeys(m_bar->field(), query);
    QTRY_VERIFY(!m_bar->counting());
    QCOMPARE(m_bar->countLabel()->text(), count);
    QCOMPARE(m_view->highlightLength(), hit < 0 ? 0 : m_bar->field()->text().size());
    if (hit >= 0) {
        QCOMPARE(m_view->highlightOffset(), qsizetype(hit));
        QCOMPARE(m_bar->hitLine(), m_view->program().lineAt(hit));
    } else {
        QCOMPARE(m_bar->hitLine(), qsizetype(-1));
    }
}

void TestFindBar::everyHitOfALargeProgram()
{
    // Some 400,000 characters, several of the search's steps of 65,536 places; the first hit starts in the first
    // step and ends in the second. Each hit shown is where a plain case-insensitive scan finds it.
    QStringList lines = Moves(20000, {});
    lines[0] = QStringLiteral("(") + QString(65532, u'X') + QStringLiteral(") T5 M6");
    for (int i = 250; i < lines.size(); i += 500)
        lines[i] = i % 1000 == 250 ? QStringLiteral("T5 M6") : QStringLiteral("(CHANGE TO t5)");
    openOn(lines);
    const QString text = m_view->toPlainText();
    QCOMPARE(text.indexOf(QStringLiteral("T5")), 65535);
    QList<qsizetype> expected;
    for (qsizetype at = text.indexOf(QStringLiteral("t5"), 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(QStringLiteral("t5"), at + 2, Qt::CaseInsensitive))
        expected.append(at);
    QCOMPARE(expected.size(), 41);

    type(QStringLiteral("t5"));
    QTRY_VERIFY(!m_bar->counting());
    for (qsizetype i = 0; i <= expected.size(); ++i) {
        const qsizetype index = i % expected.size();
        QCOMPARE(m_bar->countLabel()->text(), QStringLiteral("%1 of %2").arg(index + 1).arg(expected.size()));
        QCOMPARE(m_view->highlightOffset(), expected.at(index));
        QTest::keyClick(m_bar->field(), Qt::Key_Return);
    }
    QTest::keyClick(m_bar->field(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(m_bar->field(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(m_view->highlightOffset(), expected.constLast());

    // A query typed with the middle of the program at the top of the view is found from there on.
    m_view->verticalScrollBar()->setValue(10000);
    m_bar->field()->clear();
    type(QStringLiteral("t5"));
    QTRY_VERIFY(!m_bar->counting());
    const qsizetype top = m_view->program().lineStart(10000);
    const qsizetype first =
        *std::find_if(expected.cbegin(), expected.cend(), [top](qsizetype at) { return at >= top; });
    QCOMPARE(m_view->highlightOffset(), first);
    QCOMPARE(m_bar->countLabel()->text(),
             QStringLiteral("%1 of %2").arg(expected.indexOf(first) + 1).arg(expected.size()));
}

void TestFindBar::newProgramDropsTheHits()
{
    FakeServer server;
    m_window->connectTo(server);
    m_form->session().ChooseFilePath(QStringLiteral("C:\\NC\\O1.NC"));
    QSignalSpy hitLines(m_bar, &FindBar::hitLineChanged);
    const auto viewProgram = [&](const QStringList& lines) {
        server.enqueueBody(ViewReply(lines));
        m_form->setPageIndex(0);
        QTest::mouseClick(Child<QPushButton>(*m_form, "ViewFileButton"), Qt::LeftButton);
        QCOMPARE(m_form->pageIndex(), 4);
    };

    viewProgram(Moves(100, {{50, QStringLiteral("T5 M6")}}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    type(QStringLiteral("T5"));
    QCOMPARE(m_bar->hitLine(), 50);

    // A program without the query: no hit is left from the one before, and the line hook hears so.
    viewProgram(Moves(100, {}));
    QCOMPARE(m_bar->countLabel()->text(), QStringLiteral("No match"));
    QCOMPARE(m_view->highlightLength(), 0);
    QCOMPARE(m_bar->hitLine(), -1);
    QCOMPARE(hitLines.constLast().at(0).value<qsizetype>(), qsizetype(-1));
    QCOMPARE(PaintedIn(*m_view, m_view->viewport()->rect()).highlight, 0);

    // The bar stays open, and the query is looked for in the next program.
    viewProgram(Moves(100, {{20, QStringLiteral("T5 M6")}}));
    QVERIFY(m_bar->isVisible());
    QCOMPARE(m_bar->countLabel()->text(), QStringLiteral("1 of 1"));
    QCOMPARE(m_bar->hitLine(), 20);
    QCOMPARE(m_view->highlightOffset(), m_view->program().lineStart(20));
}

void TestFindBar::escapeDuringACommandGivesTheCommandUp()
{
    // Esc while a command waits is the window's cancel key: it gives the command up and leaves the bar as it was.
    FakeServer server;
    m_window->connectTo(server);
    openOn(Moves(100, {{50, QStringLiteral("T5 M6")}}));
    type(QStringLiteral("T5"));
    std::atomic<bool> escaped{false};
    QLineEdit* field = m_bar->field();
    server.setResponder([&](const QString& target) {
        if (CommandOf(target) != QLatin1String("status"))
            return FakeServer::Reply::Body("[Brevant]\r\nStatus=Ready\r\n");
        QMetaObject::invokeMethod(
            field,
            [&] {
                escaped = true;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            },
            Qt::QueuedConnection);
        return FakeServer::Reply::Silent();
    });

    // The Status command, as the main page's button runs it, while the view page is on show.
    m_form->StatusButtonClick(Child<QPushButton>(*m_form, "StatusButton"));

    QVERIFY(escaped);
    QCOMPARE(Child<QLabel>(*m_form, "StatusLabel")->text(), QStringLiteral("*Cancelled by the operator"));
    QVERIFY(m_bar->isVisible());
    QVERIFY(field->hasFocus());
    QCOMPARE(m_bar->hitLine(), 50);

    // With no command running, Esc is the bar's again.
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!m_bar->isVisible());
}

QTEST_MAIN(TestFindBar)
#include "tst_findbar.moc"

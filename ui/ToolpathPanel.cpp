/*
 * Holds the toolpath picture, its controls and caption, and reads a G-code program into a toolpath
 * on a background job. setProgram stores the text and marks it unread; reading starts only while
 * the panel is visible, from setProgram or showEvent. Each reading takes a new number from
 * m_reading, and its queued progress and result calls carry that number, so those of an older
 * reading are dropped. readDone hands the shared toolpath to view and legend, and updateControls
 * and updateCaption refresh the buttons and text from m_path, m_machine, m_direction and m_chosen.
 */
#include "ui/ToolpathPanel.h"

#include "ui/PathNumbers.h"
#include "ui/Theme.h"
#include "ui/ToolLegend.h"
#include "ui/ToolpathView.h"

#include "draw/DrawOptions.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Touch-sized, as the window's other buttons.
constexpr int kButtonHeight = 35;
constexpr int kDirectionWidth = 54;
constexpr int kMachineWidth = 118;
constexpr int kFitWidth = 84;
constexpr int kRulerWidth = 84;
constexpr int kCaptionPixels = 13;

// Each entry's enum value is its button's id in m_directions; the words are marked for translation
// here and translated by tr when the buttons are made.
constexpr std::pair<ViewDirection, const char*> kDirections[] = {
    {ViewDirection::Top, QT_TRANSLATE_NOOP("ToolpathPanel", "Top")},
    {ViewDirection::Front, QT_TRANSLATE_NOOP("ToolpathPanel", "Front")},
    {ViewDirection::Side, QT_TRANSLATE_NOOP("ToolpathPanel", "Side")},
    {ViewDirection::Oblique, QT_TRANSLATE_NOOP("ToolpathPanel", "Iso")},
};

// Auto-default is off so Enter in the window does not press it, and strong focus lets it take
// focus by Tab as well as by click.
QPushButton* MakePanelButton(QWidget* parent, const QString& name, const QString& text, int width)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFixedSize(width, kButtonHeight);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

ToolpathPanel::ToolpathPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ToolpathPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    auto* controls = new QHBoxLayout;
    controls->setContentsMargins(4, 3, 4, 3);
    controls->setSpacing(4);
    m_directions = new QButtonGroup(this);
    m_directions->setExclusive(true);
    for (const auto& [direction, text] : kDirections) {
        // The button's name keeps the English word; the operator reads it in the window's language.
        QPushButton* button =
            MakePanelButton(this, QStringLiteral("Path%1Button").arg(QLatin1String(text)), tr(text), kDirectionWidth);
        button->setCheckable(true);
        // m_direction starts as Top, so that button starts checked.
        button->setChecked(direction == m_direction);
        button->setAccessibleDescription(tr("Draws the toolpath in the %1 view").arg(tr(text)));
        m_directions->addButton(button, int(direction));
        controls->addWidget(button);
    }
    controls->addStretch();
    // Names the fit a press gives: the part (the cutting moves) or every move.
    m_fitButton = MakePanelButton(this, QStringLiteral("PathFitButton"), tr("Fit all"), kFitWidth);
    m_fitButton->setAccessibleDescription(tr("Fits the picture to every move, or to the cutting moves only, the part"));

    m_rulerButton = MakePanelButton(this, QStringLiteral("PathRulerButton"), tr("Measure"), kRulerWidth);
    m_rulerButton->setCheckable(true);
    m_rulerButton->setAccessibleDescription(
        tr("While pressed, two taps on the picture measure the distance between them; Esc clears the ruler"));

    m_machineButton = MakePanelButton(this, QStringLiteral("PathMachineButton"), tr("Mill"), kMachineWidth);
    m_machineButton->setAccessibleDescription(
        tr("Shows whether the program is drawn as a mill or a lathe program; press to draw it as the other"));
    controls->addWidget(m_machineButton);
    column->addLayout(controls);

    m_view = new ToolpathView(this);
    m_view->setObjectName(QStringLiteral("PathView"));
    m_view->setAccessibleName(tr("Toolpath picture"));
    m_view->setDrawStyle(Theme::ToolpathStyle());
    m_legend = new ToolLegend(this);
    // The stretch of 1 gives the picture all the spare height.
    column->addWidget(m_view, 1);
    // Below the picture, as the row above it has no room left on a narrow window: the fits, the ruler, the tools.
    auto* measures = new QHBoxLayout;
    measures->setContentsMargins(4, 1, 4, 1);
    measures->setSpacing(4);
    measures->addWidget(m_fitButton);
    measures->addWidget(m_rulerButton);
    measures->addStretch();
    column->addLayout(measures);
    column->addWidget(m_legend);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("PathProgress"));
    // The range matches the percents read() posts, 0 to 100.
    m_progress->setRange(0, 100);
    m_progress->setFormat(tr("Reading the program: %p%"));
    m_progress->setAccessibleName(tr("Reading the program"));
    m_progress->hide();
    column->addWidget(m_progress);

    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("PathCaption"));
    // Plain text, so a program line quoted in the caption is never taken for markup.
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setWordWrap(true);
    m_caption->setContentsMargins(5, 0, 5, 4);
    QFont font = m_caption->font();
    font.setPixelSize(kCaptionPixels);
    m_caption->setFont(font);
    column->addWidget(m_caption);

    connect(m_directions, &QButtonGroup::idClicked, this, [this](int id) { chooseDirection(ViewDirection(id)); });
    connect(m_machineButton, &QPushButton::clicked, this, &ToolpathPanel::switchMachine);
    connect(m_legend, &ToolLegend::toolChosen, m_view, &ToolpathView::showOnlyTool);
    connect(m_rulerButton, &QPushButton::toggled, m_view, &ToolpathView::setMeasuring);
    // The caption quotes the ruler's text, so it is rebuilt whenever the ruler changes.
    connect(m_view, &ToolpathView::rulerChanged, this, &ToolpathPanel::updateCaption);
    // Each press swaps the fit between the cutting moves and every move; fitChanged then names the
    // other one on the button, "Fit all" while the part is fitted.
    connect(m_fitButton, &QPushButton::clicked, this, [this] {
        m_view->setFit(m_view->fitMode() == ToolpathView::Fit::Cuts ? ToolpathView::Fit::Everything
                                                                    : ToolpathView::Fit::Cuts);
    });
    connect(m_view, &ToolpathView::fitChanged, this, [this](ToolpathView::Fit fit) {
        m_fitButton->setText(fit == ToolpathView::Fit::Cuts ? tr("Fit all") : tr("Fit part"));
    });
    // A tap on the picture both highlights and quotes the line here and passes it on to whoever
    // shows the text.
    connect(m_view, &ToolpathView::lineTapped, this, [this](quint32 line) {
        chooseLine(line);
        emit lineTapped(line);
    });
    // No path yet and the machine left to Auto: the machine button reads "Mill" and is disabled.
    updateControls();
}

QPushButton* ToolpathPanel::directionButton(ViewDirection direction) const
{
    return qobject_cast<QPushButton*>(m_directions->button(int(direction)));
}

void ToolpathPanel::setProgram(const ProgramText& program)
{
    m_program = program;
    m_unread = true;
    // A new program's machine kind is guessed afresh, and no line is chosen.
    m_machine = GCodeReader::Machine::Auto;
    m_chosen = 0;
    if (isVisible())
        read();
}

void ToolpathPanel::clear()
{
    // Bumping the count drops any progress or result of a running reading still queued for this
    // thread.
    ++m_reading;
    m_job.stop();
    m_program = ProgramText();
    // Nothing is left to read, so showing the panel again starts no reading.
    m_unread = false;
    m_path.reset();
    m_chosen = 0;
    m_view->setToolpath(nullptr, m_direction);
    m_legend->setToolpath(nullptr, m_view->drawStyle());
    m_progress->hide();
    updateControls();
    updateCaption();
}

void ToolpathPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_unread)
        read();
}

void ToolpathPanel::read()
{
    // The old picture and legend are taken down before the new reading starts, so a stale toolpath
    // is never shown over new text.
    m_unread = false;
    m_path.reset();
    m_view->setToolpath(nullptr, m_direction);
    m_legend->setToolpath(nullptr, m_view->drawStyle());
    const quint64 reading = ++m_reading;
    m_progress->setValue(0);
    m_progress->show();
    updateControls();
    updateCaption();
    GCodeReader::Options options;
    options.machine = m_machine;
    options.receivedLength = m_program.sourceLength();
    // The text is captured by value, so the job reads the program as it was at this call even if
    // m_program changes on the window's thread.
    m_job.start([this, text = m_program.text(), options, reading](const std::atomic<bool>& stop) mutable {
        // The last percent posted; posting only when it changes limits the queued calls to one per
        // percent.
        int shown = -1;
        options.progress = [this, &stop, &shown, reading](qsizetype done, qsizetype total) {
            // 250 of 1000 characters done gives 25; an empty text counts as done.
            const int percent = total > 0 ? int(done * 100 / total) : 100;
            if (percent != shown) {
                shown = percent;
                QMetaObject::invokeMethod(
                    this, [this, reading, percent] { showProgress(reading, percent); }, Qt::QueuedConnection);
            }
            // Returning false asks the reader to stop once the job's stop flag is set.
            return !stop.load(std::memory_order_relaxed);
        };
        auto path = std::make_shared<const Toolpath>(GCodeReader(options).read(text));
        // A stopped reading posts no result.
        if (stop)
            return;
        QMetaObject::invokeMethod(
            this, [this, reading, path] { readDone(reading, path); }, Qt::QueuedConnection);
    });
}

void ToolpathPanel::showProgress(quint64 reading, int percent)
{
    // Only the current reading's progress moves the bar, and only while it has no toolpath yet.
    if (reading == m_reading && !m_path)
        m_progress->setValue(percent);
}

void ToolpathPanel::readDone(quint64 reading, const std::shared_ptr<const Toolpath>& path)
{
    // A result of an older reading, after clear, a new program or a machine switch, is dropped.
    if (reading != m_reading)
        return;
    m_path = path;
    m_progress->hide();
    m_view->setToolpath(m_path, m_direction);
    m_legend->setToolpath(m_path.get(), m_view->drawStyle());
    // Restores the highlight of a line chosen while the program was being read.
    m_view->highlightLine(m_chosen);
    updateControls();
    updateCaption();
}

void ToolpathPanel::switchMachine()
{
    if (!m_path)
        return;
    // The flip is taken from what the read toolpath is, as Auto says nothing; the program is then
    // read again with that kind forced.
    m_machine = m_path->isLathe() ? GCodeReader::Machine::Mill : GCodeReader::Machine::Lathe;
    read();
}

void ToolpathPanel::chooseDirection(ViewDirection direction)
{
    m_direction = direction;
    m_view->setDirection(direction);
    updateControls();
}

void ToolpathPanel::chooseLine(quint32 line)
{
    m_chosen = line;
    m_view->highlightLine(line);
    updateCaption();
}

void ToolpathPanel::updateControls()
{
    // Before a toolpath exists the kind comes from m_machine, with Auto counted as a mill.
    const bool lathe = m_path ? m_path->isLathe() : m_machine == GCodeReader::Machine::Lathe;
    // A lathe's top view is its working plane.
    directionButton(ViewDirection::Top)->setText(lathe ? QStringLiteral("XZ") : tr("Top"));
    QString machine = lathe ? tr("Lathe") : tr("Mill");
    if (m_path && m_path->machineGuessed())
        machine += tr(" (guess)");
    m_machineButton->setText(machine);
    m_machineButton->setEnabled(m_path != nullptr);
    // The oblique view has no plane to measure on.
    const bool measures = PathRuler::measures(m_direction);
    // Unchecking emits toggled, which through the connection made in the constructor turns the
    // view's measuring off.
    if (!measures)
        m_rulerButton->setChecked(false);
    m_rulerButton->setEnabled(measures);
}

void ToolpathPanel::updateCaption()
{
    if (!m_path) {
        // No program gives an empty caption; a program without a toolpath yet is one being read.
        m_caption->setText(m_program.isEmpty() ? QString() : tr("Reading the program..."));
        return;
    }
    const Toolpath& path = *m_path;
    const Extents& extents = path.extents();
    QStringList lines;
    QStringList axes;
    for (int axis = 0; axis < 3; ++axis) {
        const QChar name = QLatin1Char("XYZ"[axis]);
        axes.append(tr("%1 %2 to %3")
                        .arg(name)
                        .arg(PathNumbers::millimetres(extents.min[axis]), PathNumbers::millimetres(extents.max[axis])));
    }
    lines.append(axes.join(QStringLiteral(", ")) + (path.isLathe() ? tr(" mm (X as a radius)") : tr(" mm")));
    if (path.hasNote(PathNote::Kind::MachineUncertain))
        lines.append(QCoreApplication::translate(PathNote::kTranslationContext,
                                                 PathNote::sourceText(PathNote::Kind::MachineUncertain)));
    // Every pass of every cycle is counted; what no program tells is left out, and the caption says so.
    QString summary = tr("Estimated time: %1, without acceleration or tool changes")
                          .arg(PathNumbers::duration(path.estimatedSeconds()));
    if (path.skippedCount() > 0)
        summary += tr("; %1 skipped (first: line %2)")
                       .arg(path.skippedCount() == 1 ? tr("1 line") : tr("%1 lines").arg(path.skippedCount()))
                       .arg(path.skippedLines().front().line);
    else
        summary += tr("; no line skipped");
    lines.append(summary);
    if (path.isCutShort())
        lines.append(tr("Cut short: the text has no program end; a view holds the first 50000 characters "
                        "only"));
    if (!m_view->rulerText().isEmpty())
        lines.append(m_view->rulerText());
    // m_chosen counts lines from 1, 0 being none; a number past the text's end is not quoted, and
    // a quoted line is cut to 80 characters.
    if (m_chosen > 0 && m_chosen <= quint32(m_program.lineCount()))
        lines.append(tr("Line %1: %2").arg(m_chosen).arg(m_program.line(m_chosen - 1).left(80)));
    m_caption->setText(lines.join(u'\n'));
}

#pragma once

#include "draw/ViewDirection.h"
#include "gcode/GCodeReader.h"
#include "state/ProgramText.h"
#include "ui/BackgroundJob.h"

#include <QWidget>

#include <memory>

class QButtonGroup;
class QLabel;
class QProgressBar;
class QPushButton;
class ToolLegend;
class ToolpathView;

// The view page's picture of the program: the view's direction and the machine's kind above it, the picture, the fit
// and ruler buttons and the tools' legend (for a program of several tools) under it, and a caption below with what the
// picture does not tell (extents, estimated time, skipped lines, a text cut short). Nothing is read until the panel is
// first shown; the reading runs off the window's thread, with its progress shown.
class ToolpathPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ToolpathPanel(QWidget* parent = nullptr);

    // The program to draw: read now when the panel is on show, or else the next time it is shown.
    void setProgram(const ProgramText& program);
    void clear();
    // The line chosen in the text or on the picture: highlighted, and quoted in the caption.
    void chooseLine(quint32 line);

    ToolpathView* view() const { return m_view; }
    ToolLegend* legend() const { return m_legend; }
    QLabel* caption() const { return m_caption; }
    QProgressBar* progress() const { return m_progress; }
    QPushButton* machineButton() const { return m_machineButton; }
    QPushButton* fitButton() const { return m_fitButton; }
    QPushButton* rulerButton() const { return m_rulerButton; }
    QPushButton* directionButton(ViewDirection direction) const;
    // The toolpath read from the program; null while it is being read.
    const Toolpath* toolpath() const { return m_path.get(); }

signals:
    // The operator tapped the picture; the line drew the move nearest to the tap.
    void lineTapped(quint32 line);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void read();
    void showProgress(quint64 reading, int percent);
    void readDone(quint64 reading, const std::shared_ptr<const Toolpath>& path);
    void switchMachine();
    void chooseDirection(ViewDirection direction);
    void updateControls();
    void updateCaption();

    ToolpathView* m_view = nullptr;
    ToolLegend* m_legend = nullptr;
    QLabel* m_caption = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_machineButton = nullptr;
    QPushButton* m_fitButton = nullptr;
    QPushButton* m_rulerButton = nullptr;
    QButtonGroup* m_directions = nullptr;
    ProgramText m_program;
    bool m_unread = false;
    GCodeReader::Machine m_machine = GCodeReader::Machine::Auto;
    ViewDirection m_direction = ViewDirection::Top;
    quint32 m_chosen = 0;
    // Counts the readings started: the progress and the result of an older one are dropped.
    quint64 m_reading = 0;
    std::shared_ptr<const Toolpath> m_path;
    BackgroundJob m_job;
};

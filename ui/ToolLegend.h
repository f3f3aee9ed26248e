#pragma once

#include "draw/DrawOptions.h"
#include "gcode/Toolpath.h"

#include <QWidget>

class QButtonGroup;
class QPushButton;
class QGridLayout;

// Under the picture of a program of several tools: each tool in its colour, with its feed length and estimated
// time. A tap on a tool shows only its moves; a tap on it again, all of them. Hidden for a program of one tool.
class ToolLegend : public QWidget
{
    Q_OBJECT

public:
    explicit ToolLegend(QWidget* parent = nullptr);

    void setToolpath(const Toolpath* path, const DrawStyle& style);
    // The tool whose moves alone are shown; -1 for all.
    int chosenTool() const { return m_chosen; }
    QPushButton* button(int tool) const;

signals:
    void toolChosen(int tool);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void choose(int tool);
    // Lays the tools out in as many columns as their words fit in, rows filled evenly.
    void arrange();

    QGridLayout* m_rows = nullptr;
    QButtonGroup* m_buttons = nullptr;
    int m_chosen = -1;
    int m_columns = 0;
};

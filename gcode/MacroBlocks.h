#pragma once

#include <QStringView>

#include <vector>

// The blocks a program's macro statements open and close: o-word if, while, do, repeat and sub blocks, and
// WHILE [...] DOn ... ENDn loops. The reader skips the statements, so it cannot tell whether the lines inside such a
// block run, or how often; it only needs to know whether a line lies inside one.
class MacroBlocks
{
public:
    // Takes in a macro statement's line as written.
    void follow(QStringView line);
    bool inside() const { return m_depth > 0; }
    // Blocks open around the line.
    qsizetype depth() const { return m_depth; }

private:
    // What names a block: an o-word's number (leading zeros dropped) or <name>, or a DO loop's number.
    struct Label {
        QStringView text;
        bool oWord = false;
        bool operator==(const Label& other) const;
    };
    struct Open {
        Label label;
        bool closedByWhile = false; // a do block
    };

    void followOWord(Label label, QStringView keyword);
    void open(Label label, bool closedByWhile);
    void close(Label label);

    std::vector<Open> m_open;
    // Blocks open in all: beyond the most m_open keeps, only counted.
    qsizetype m_depth = 0;
};

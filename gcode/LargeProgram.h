#pragma once

#include <QByteArray>

// A mill program of about the given number of lines, CR LF ended, for trying the toolpath preview and measuring the
// reader at size: a plate of 20 x 20 cells of 50 mm, each cut as a rounded square contour (G1 and G3 corners), a
// zigzag pocket (G1), two waves of half circles (G2/G3 by R and by I/J) and a row of eight drilled holes (G81 or
// G83), layer after layer 0.5 mm deeper. About 25 characters a line; every arc ends on its circle, to the micrometre.
// The same count always gives the same text.
QByteArray MakeLargeProgram(int lines);

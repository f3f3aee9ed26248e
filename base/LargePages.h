#pragma once

#include <QtGlobal>

// A reply of a million lines fills a hundred megabytes that the process has never touched. The system makes each
// small page on its first touch, which costs more than writing what fills it; large pages cost a few hundredths
// of that per byte. Blocks this large, about to be written from start to end, ask for large pages.
constexpr qsizetype kLargeBlockBytes = 4 * 1024 * 1024;

// Advises the system to back the block with large pages if it is at least kLargeBlockBytes; only advice, so a
// system without large pages keeps making small ones.
void AdviseLargePages(void* data, qsizetype bytes);

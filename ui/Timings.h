#pragma once

#include "session/SessionTimings.h"

// Every interval and time-out of the window in one place, so that tests can run them shortened: the session's, and
// the window's own.
struct Timings : SessionTimings {
    int folderTimerMs = 10;
    int slideMs = 250;
    // The About box: one turn of the picture, one swing of its blur, the slide of the lines.
    int aboutTurnMs = 12000;
    int aboutBlurMs = 4000;
    int aboutSlideMs = 2000;
};

#pragma once

#include "link/HttpClient.h"

// Every interval and time-out of the window in one place, so that tests can run them shortened.
struct Timings {
    int notifyIntervalMs = 2000;
    int notifyPollLimit = 20;
    int folderTimerMs = 10;
    int slideMs = 250;
    // The About box: one turn of the picture, one swing of its blur, the slide of the lines.
    int aboutTurnMs = 12000;
    int aboutBlurMs = 4000;
    int aboutSlideMs = 2000;
    HttpTimeouts http;
};

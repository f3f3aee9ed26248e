#pragma once

#include "link/HttpClient.h"

// Every interval and time-out of the window in one place, so that tests can run them shortened.
struct Timings {
    int notifyIntervalMs = 2000;
    int notifyPollLimit = 20;
    int folderTimerMs = 10;
    int slideMs = 250;
    HttpTimeouts http;
};

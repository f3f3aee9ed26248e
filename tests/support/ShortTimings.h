#pragma once

#include "ui/Timings.h"

// The program's time-outs and intervals cut short, so that a test waits milliseconds where the program waits
// seconds, and no page slides.
inline Timings ShortTimings()
{
    Timings timings;
    timings.notifyIntervalMs = 20;
    timings.slideMs = 0;
    timings.http.connectMs = 500;
    timings.http.readMs = 500;
    timings.http.totalMs = 5000;
    return timings;
}

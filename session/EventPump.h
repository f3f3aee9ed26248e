#pragma once

// Lets the events that wait on the session's thread run, at the steps where what was just told has to reach the
// screen before the next step: a window paints there, and takes up the input it held back meanwhile. A driver without
// a screen has nothing to run and gives the session none.
class EventPump
{
public:
    virtual ~EventPump() = default;
    virtual void letEventsRun() = 0;
};

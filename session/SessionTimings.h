#pragma once

#include "link/HttpClient.h"

// The intervals and time-outs of a conversation with the server, so that tests can run them shortened.
struct SessionTimings {
    int notifyIntervalMs = 2000;
    int notifyPollLimit = 20;
    HttpTimeouts http;
};

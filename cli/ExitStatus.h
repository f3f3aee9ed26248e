#pragma once

// How a run ended, as its exit status.
enum class ExitStatus {
    Done = 0,
    Refused = 1,       // the server answered but refused, or the transfer ended cancelled or unfinished
    Usage = 2,         // the command line could not be used
    Unreachable = 3,   // no connection, a time-out, or an HTTP error status
    Interrupted = 130, // Ctrl+C, as a shell reports a program that SIGINT ended
};

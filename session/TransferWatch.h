#pragma once

#include <QString>

// Where a watched transfer stands, by its status text.
enum class TransferEnd {
    Running,    // no end word yet
    Done,       // "Finished", "Ready" or "Saved"
    Cancelled,  // "Canceled"
    Unfinished, // the watch ended before any end word came: at the poll limit, or stopped for another command
};

// The end a status text reports; the words match with their exact letter case, and a cancel outweighs the others.
TransferEnd TransferEndOf(const QString& status);

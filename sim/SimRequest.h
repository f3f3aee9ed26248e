#pragma once

#include <QByteArrayView>
#include <QString>

namespace sim {

// What a client request asks for, with every value decoded.
struct SimRequest {
    bool hasCommand = false; // the query named a command (possibly an empty one)
    QString command;
    QString downFolder;
    QString machine;
    QString mask;
    QString fileName;
    QString version;
};

// Decodes one query value: "+" is a blank, "%XX" is the byte XX (a "%" not followed by two hex digits stays as it
// is), and the bytes are read as UTF-8 (the client sends characters from U+0080 up that way, surrogate halves each on
// its own) or, when they are not valid UTF-8, as single-byte Windows text.
QString DecodeQueryValue(QByteArrayView raw);

// Reads the query part of a request target ("/?command=status&..." or just the query). Keys match without regard to
// letter case; when a key comes twice the first one counts; unknown keys are ignored.
SimRequest ParseRequestTarget(QByteArrayView target);

} // namespace sim

#pragma once

#include <QByteArray>
#include <QString>

namespace sim {

// One answer of the workshop server.
struct SimReply {
    int httpStatus = 200;
    QByteArray body;
    QByteArray contentType;
    QString status; // the status text the reply carries, for the request log
};

// A reply text as bytes: single-byte (Latin-1, which the client's Windows code page agrees with for every character
// it holds) when every character fits, otherwise UTF-8 behind its byte-order mark, which the client also reads.
QByteArray EncodeReplyText(const QString& text, bool* isUtf8 = nullptr);

// Single-byte text for the view reply, which the client always reads in its Windows code page: characters that do not
// fit become "?".
QByteArray EncodeSingleByte(const QString& text);

} // namespace sim

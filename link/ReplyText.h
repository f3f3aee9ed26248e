#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The server is a Windows PC: bodies without a byte-order mark are in its single-byte code page, Windows-1252.
QString DecodeAnsi(QByteArrayView bytes);

// Decodes a reply body: a UTF-8, UTF-16 LE or UTF-16 BE mark selects that encoding and is dropped, anything else is
// Windows-1252. Invalid UTF-8 after a UTF-8 mark throws a FarolinError of the kind Undecodable
// whose message contains "No mapping".
QString DecodeReplyBody(QByteArrayView bytes);

#pragma once

#include "link/IniDocument.h"

#include <QByteArrayView>

// Every INI reply of the server carries its values in this one section.
inline const QString kReplySection = QStringLiteral("Brevant");

// Replaces the whole document by the parsed body. The body is decoded before anything is dropped, so a body that
// cannot be decoded throws and leaves the previous reply in place.
void LoadReplyDocument(IniDocument& document, QByteArrayView body);

// The server's status line ("---" when absent); stores the reply's mode (0 when absent) into serverMode.
QString ReadServerStatus(const IniDocument& document, int& serverMode);

// True when the reply names a status: every reply of the server does, and a body without one is not its reply.
inline bool HasServerStatus(const IniDocument& document)
{
    return document.hasKey(kReplySection, QStringLiteral("Status"));
}

// The entries "<prefix>0" to "<prefix><count - 1>", each the entry a lookup of that key finds, or null where there
// is none; read in one walk over the reply, however the server ordered them. The list stops at the last index the
// reply holds, so a count larger than the reply makes no empty entries past its end.
QVector<const IniDocument::Line*> ReadNumberedEntries(const IniDocument& reply, QStringView prefix, int count);

inline QString ReadReplyString(const IniDocument& document, const QString& key, const QString& defaultValue)
{
    return document.readString(kReplySection, key, defaultValue);
}

inline int ReadReplyInteger(const IniDocument& document, const QString& key, int defaultValue)
{
    return document.readInteger(kReplySection, key, defaultValue);
}

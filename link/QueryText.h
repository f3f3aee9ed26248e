#pragma once

#include <QString>

// Percent-encodes one 16-bit unit at a time: letters, digits and ! $ ' ( ) * - . @ _ stay, a blank becomes "+",
// other ASCII becomes %XX, and anything from U+0080 up becomes the %XX bytes of its UTF-8 form.
QString UrlEncode(const QString& text);

// The command text followed by the suffix every request carries. The machine, the mask and the file name are
// each encoded, so a value holding "&", "#", "+" or "%" stays one value.
QString BuildQuerySuffix(const QString& command, const QString& machine, const QString& mask, const QString& fileName);

// The protocol version this client speaks, sent with every request.
inline const QString kProtocolVersion = QStringLiteral("1");

// True when an address names the demonstration host by the server word, compared without regard to case.
bool AddressNamesServerWord(const QString& address);

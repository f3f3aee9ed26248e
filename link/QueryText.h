#pragma once

#include <QLatin1String>
#include <QString>

#include <initializer_list>

// Percent-encodes one 16-bit unit at a time: letters, digits and ! $ ' ( ) * - . @ _ stay, a blank becomes "+",
// other ASCII becomes %XX, and anything from U+0080 up becomes the %XX bytes of its UTF-8 form.
QString UrlEncode(const QString& text);

// One parameter of a request: its key, as QueryKey spells it, and its value.
struct QueryItem {
    QLatin1String key;
    QString value;
};

// The items as "key=value" joined by "&", each value encoded, so that a value holding "&", "#", "+" or "%" stays one
// value and no value can add parameters of its own.
QString BuildQuery(std::initializer_list<QueryItem> items);

// The command's part of a query followed by the parameters every request carries: the protocol version, the machine,
// the mask and the file name.
QString BuildQuerySuffix(const QString& command, const QString& machine, const QString& mask, const QString& fileName);

// The protocol version this client speaks, sent with every request.
inline const QString kProtocolVersion = QStringLiteral("1");

// True when an address names the demonstration host by the server word, compared without regard to case.
bool AddressNamesServerWord(const QString& address);

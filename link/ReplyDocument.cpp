#include "link/ReplyDocument.h"

#include "link/ReplyText.h"

void LoadReplyDocument(IniDocument& document, QByteArrayView body)
{
    const QString text = DecodeReplyBody(body);
    document.loadText(text);
}

QString ReadServerStatus(const IniDocument& document, int& serverMode)
{
    serverMode = ReadReplyInteger(document, QStringLiteral("Mode"), 0);
    return ReadReplyString(document, QStringLiteral("Status"), QStringLiteral("---"));
}

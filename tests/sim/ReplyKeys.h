#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// The keys of a workshop reply body, section "[Brevant]" only, by name; every line of the body is CR LF terminated.
inline QMap<QString, QString> ReplyKeys(const QByteArray& body, bool* wellFormed = nullptr)
{
    QMap<QString, QString> keys;
    const QString text = body.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(body.mid(3)) : QString::fromLatin1(body);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    bool ok = !lines.isEmpty() && lines.first() == QStringLiteral("[Brevant]") && lines.last().isEmpty();
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const qsizetype equals = lines[i].indexOf(u'=');
        if (equals <= 0 || lines[i].contains(u'\n') || lines[i].contains(u'\r')) {
            ok = false;
            continue;
        }
        keys.insert(lines[i].left(equals), lines[i].mid(equals + 1));
    }
    if (wellFormed)
        *wellFormed = ok;
    return keys;
}

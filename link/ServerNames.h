#pragma once

#include <QString>

// The public demonstration server, reached over TLS whenever the address names the server word.
inline const QString kDemonstrationHost = QStringLiteral("demo.brevant.example");
inline const QString kDemonstrationPath = QStringLiteral("/remote2.php");

inline const QString kUserAgent =
    QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:57.0) Gecko/20100101 Firefox/57.0");

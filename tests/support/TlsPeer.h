#pragma once

#include <QStringList>

#include <memory>

// A TLS server on 127.0.0.1 at an ephemeral port with a certificate of its own making, which no client trusts. It
// records the application protocols (ALPN) that each client offers in its hello, which is where a client asks for
// HTTP/2; the handshake then fails on the certificate, so no request is ever answered.
class TlsPeer
{
public:
    TlsPeer();
    ~TlsPeer();
    TlsPeer(const TlsPeer&) = delete;
    TlsPeer& operator=(const TlsPeer&) = delete;

    int port() const;
    // How many client hellos arrived.
    int helloCount() const;
    // The protocols offered in every hello so far, in order, such as "h2" and "http/1.1".
    QStringList offeredProtocols() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

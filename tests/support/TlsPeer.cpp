#include "support/TlsPeer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <mutex>
#include <thread>

namespace {

// A self-signed certificate for 127.0.0.1, valid for an hour, made afresh so that nothing can expire in the tree.
struct Identity {
    Identity()
    {
        key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
        certificate = X509_new();
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~Identity()
    {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    Identity(const Identity&) = delete;
    Identity& operator=(const Identity&) = delete;

    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
};

// The ALPN extension's body: a two-byte length, then each protocol name with a one-byte length before it.
QStringList ProtocolList(const unsigned char* data, size_t size)
{
    QStringList protocols;
    for (size_t at = 2; size >= 2 && at < size;) {
        const size_t length = data[at];
        if (at + 1 + length > size)
            break;
        protocols.append(QString::fromLatin1(reinterpret_cast<const char*>(data + at + 1), qsizetype(length)));
        at += 1 + length;
    }
    return protocols;
}

} // namespace

struct TlsPeer::Impl {
    Identity identity;
    httplib::SSLServer server{identity.certificate, identity.key};
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    int hellos = 0;
    QStringList offered;

    static int onHello(SSL* ssl, int*, void* self)
    {
        auto* impl = static_cast<Impl*>(self);
        const unsigned char* data = nullptr;
        size_t size = 0;
        const bool hasAlpn =
            SSL_client_hello_get0_ext(ssl, TLSEXT_TYPE_application_layer_protocol_negotiation, &data, &size) == 1;
        std::lock_guard<std::mutex> lock(impl->mutex);
        ++impl->hellos;
        if (hasAlpn)
            impl->offered += ProtocolList(data, size);
        return SSL_CLIENT_HELLO_SUCCESS;
    }
};

TlsPeer::TlsPeer() : m_impl(std::make_unique<Impl>())
{
    SSL_CTX_set_client_hello_cb(m_impl->server.ssl_context(), &Impl::onHello, m_impl.get());
    m_impl->server.Get(".*", [](const httplib::Request&, httplib::Response& response) {
        response.status = 400;
        response.set_content("refused", "text/plain");
    });
    m_impl->port = m_impl->server.bind_to_any_port("127.0.0.1");
    m_impl->thread = std::thread([this] { m_impl->server.listen_after_bind(); });
    // Stopping a server whose accept loop has not begun yet would leave that loop running for ever.
    while (!m_impl->server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TlsPeer::~TlsPeer()
{
    m_impl->server.stop();
    m_impl->thread.join();
}

int TlsPeer::port() const
{
    return m_impl->port;
}

int TlsPeer::helloCount() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->hellos;
}

QStringList TlsPeer::offeredProtocols() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->offered;
}

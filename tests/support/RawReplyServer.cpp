#include "support/RawReplyServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

RawReplyServer::RawReplyServer(const QByteArray& response) : m_response(response)
{
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    listen(m_listener, 8);
    m_thread = std::thread([this] { serve(); });
}

RawReplyServer::~RawReplyServer()
{
    m_stop = true;
    m_thread.join();
    close(m_listener);
}

void RawReplyServer::serve()
{
    while (!m_stop) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0)
            continue;
        const int connection = accept(m_listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        // The whole request head, then the answer.
        QByteArray request;
        char buffer[1024];
        while (!request.contains("\r\n\r\n")) {
            const ssize_t got = recv(connection, buffer, sizeof(buffer), 0);
            if (got <= 0)
                break;
            request.append(buffer, got);
        }
        ++m_requests;
        send(connection, m_response.constData(), static_cast<size_t>(m_response.size()), MSG_NOSIGNAL);
        shutdown(connection, SHUT_RDWR);
        close(connection);
    }
}

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

class HttpClient;
class QEventLoop;

// One request of the HTTP client, run on a thread of its own while the thread that asked for it goes on handling its
// events: a window keeps painting and answering its desktop however long the server keeps it waiting. The asking
// thread either waits for the request in a loop of its own (wait), or goes back to its event loop and is called when
// the request has ended (the ended callback), and may give the request up at any time.
class RequestThread
{
public:
    // Starts the request at once. ended, when given, is called on the asking thread once the request has ended (not
    // when it was given up); result() then gives its outcome.
    RequestThread(HttpClient& client, const QString& url, std::function<void()> ended = {});
    // Gives the request up if it still runs, and waits the moment its thread needs to notice.
    ~RequestThread();
    RequestThread(const RequestThread&) = delete;
    RequestThread& operator=(const RequestThread&) = delete;

    // Handles the calling thread's events until the request has ended; gives its body or throws its failure, which is
    // a Cancelled FarolinError when the request was given up.
    QByteArray wait();
    // The outcome of a request that has ended, as wait() gives it.
    QByteArray result();
    // Ends the request at once; its thread has let go of the client when this returns.
    void cancel();

private:
    void finish();

    HttpClient& m_client;
    std::function<void()> m_ended;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    QByteArray m_body;
    std::exception_ptr m_failure;
    // Receives the request thread's word that it has ended, on the asking thread.
    QObject m_receiver;
    QEventLoop* m_loop = nullptr;
    std::thread m_thread;
};

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <exception>
#include <thread>

class HttpClient;
class QEventLoop;

// One request of the HTTP client, run on a thread of its own while the thread that waits for it goes on handling its
// events: a window keeps painting and answering its desktop however long the server keeps it waiting. The waiting
// thread may give the request up at any time, from an event handler that runs during the wait.
class RequestThread
{
public:
    // Starts the request at once.
    RequestThread(HttpClient& client, const QString& url);
    // Gives the request up if it still runs, and waits the moment its thread needs to notice.
    ~RequestThread();
    RequestThread(const RequestThread&) = delete;
    RequestThread& operator=(const RequestThread&) = delete;

    // Handles the calling thread's events until the request has ended; gives its body or throws its failure, which is
    // a Cancelled FarolinError when the request was given up.
    QByteArray wait();
    // Ends the request at once; its thread has let go of the client when this returns.
    void cancel();

private:
    void finish();

    HttpClient& m_client;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_ended{false};
    QByteArray m_body;
    std::exception_ptr m_failure;
    // Receives the request thread's word that it has ended, on the waiting thread.
    QObject m_receiver;
    QEventLoop* m_loop = nullptr;
    std::thread m_thread;
};

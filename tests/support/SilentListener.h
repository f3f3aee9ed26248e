#pragma once

#include <vector>

// A loopback port whose listening socket never accepts and whose tiny queue is already full, so that a further
// connection attempt hangs until the client's connect time-out.
class SilentListener
{
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return m_port; }

private:
    int m_listener = -1;
    int m_port = 0;
    std::vector<int> m_fillers;
};

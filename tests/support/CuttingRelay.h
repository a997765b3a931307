// A relay on loopback between a client and a server, one connection at a time, that
// can end a connection the moment the client sends its next bytes: the server never
// sees them and the client finds its request met by a closed connection, as when a
// server goes away under a request. Later connections are relayed again.
#pragma once

#include <atomic>
#include <thread>

class CuttingRelay
{
public:
    explicit CuttingRelay(int serverPort);
    ~CuttingRelay();
    CuttingRelay(const CuttingRelay&) = delete;
    CuttingRelay& operator=(const CuttingRelay&) = delete;

    int Port() const { return port_; }
    // The connection relayed now ends at the client's next bytes.
    void CutAtNextRequest() { cut_ = true; }
    // Whether a connection was ended so.
    bool Cut() const { return made_; }

private:
    void Serve();
    void Relay(int client);

    int serverPort_;
    int port_ = 0;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<bool> cut_{false};
    std::atomic<bool> made_{false};
    std::thread thread_;
};

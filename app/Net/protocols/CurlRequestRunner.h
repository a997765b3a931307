// Runs the requests of one easy handle through a multi handle of its own, which
// keeps the server connections between requests as easy_perform does.
//
// libcurl 7.88 waits only on an FTPS data connection while its TLS handshake is
// under way, though the server first answers a command (TYPE, SIZE) on the control
// connection and starts the handshake only after the next one: it then sits out a
// 200 ms timer before it reads that answer. With watchAllSockets the wait also ends
// when any socket of the handle becomes readable, so the answer is read at once,
// and it is never longer than a few milliseconds.
#pragma once

#include "platform/CurlLibrary.h"

#include <vector>

namespace orv {

class CurlRequestRunner
{
public:
    explicit CurlRequestRunner(const CurlLibrary& curl) : curl_(curl) {}
    ~CurlRequestRunner();
    CurlRequestRunner(const CurlRequestRunner&) = delete;
    CurlRequestRunner& operator=(const CurlRequestRunner&) = delete;

    // Lets the runner see the handle's sockets open and close; once per handle,
    // before its first request.
    void Attach(CURL* handle);
    CURLcode Run(CURL* handle, bool watchAllSockets);
    // Ends the kept connections; the runner can run requests again afterwards.
    void Reset();

private:
    static curl_socket_t OpenSocket(void* runner, curlsocktype purpose, curl_sockaddr* address);
    static int CloseSocket(void* runner, curl_socket_t socket);
    // The handle's sockets a wait should also watch: those not readable now. One
    // that stays readable across a perform is one libcurl is not reading yet, and
    // watching it would only spin.
    std::vector<curl_waitfd> QuietSockets() const;
    bool AnyReadable() const;
    // Whether the request's transfer has begun.
    bool Moving(CURL* handle) const;

    const CurlLibrary& curl_;
    CURLM* multi_ = nullptr;
    std::vector<curl_socket_t> sockets_;
};

} // namespace orv

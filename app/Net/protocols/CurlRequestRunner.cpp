#include "Net/protocols/CurlRequestRunner.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace orv {
namespace {

// libcurl's own wait ends sooner whenever its timers say so.
const int kWaitMilliseconds = 1000;
// libcurl 7.88 can also read a control answer within a perform and then set no timer
// to act on it, so a watched request never waits long for nothing.
const int kWatchedWaitMilliseconds = 5;

bool Readable(curl_socket_t socket)
{
    pollfd probe{socket, POLLIN, 0};
    return ::poll(&probe, 1, 0) > 0 && (probe.revents & POLLIN);
}

} // namespace

CurlRequestRunner::~CurlRequestRunner()
{
    Reset();
}

void CurlRequestRunner::Attach(CURL* handle)
{
    void* self = this;
    curl_.easy_setopt(handle, CURLOPT_OPENSOCKETFUNCTION, &CurlRequestRunner::OpenSocket);
    curl_.easy_setopt(handle, CURLOPT_OPENSOCKETDATA, self);
    curl_.easy_setopt(handle, CURLOPT_CLOSESOCKETFUNCTION, &CurlRequestRunner::CloseSocket);
    curl_.easy_setopt(handle, CURLOPT_CLOSESOCKETDATA, self);
}

void CurlRequestRunner::Reset()
{
    // The kept connections close here, through CloseSocket.
    if (multi_)
        curl_.multi_cleanup(multi_);
    multi_ = nullptr;
}

curl_socket_t CurlRequestRunner::OpenSocket(void* runner, curlsocktype, curl_sockaddr* address)
{
    const curl_socket_t made =
        ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (made != CURL_SOCKET_BAD)
        static_cast<CurlRequestRunner*>(runner)->sockets_.push_back(made);
    return made;
}

int CurlRequestRunner::CloseSocket(void* runner, curl_socket_t socket)
{
    std::vector<curl_socket_t>& sockets = static_cast<CurlRequestRunner*>(runner)->sockets_;
    sockets.erase(std::remove(sockets.begin(), sockets.end(), socket), sockets.end());
    return ::close(socket);
}

std::vector<curl_waitfd> CurlRequestRunner::QuietSockets() const
{
    std::vector<curl_waitfd> quiet;
    for (const curl_socket_t socket : sockets_)
        if (!Readable(socket))
            quiet.push_back({socket, CURL_WAIT_POLLIN, 0});
    return quiet;
}

bool CurlRequestRunner::Moving(CURL* handle) const
{
    curl_off_t down = 0, up = 0;
    curl_.easy_getinfo(handle, CURLINFO_SIZE_DOWNLOAD_T, &down);
    curl_.easy_getinfo(handle, CURLINFO_SIZE_UPLOAD_T, &up);
    return down > 0 || up > 0;
}

bool CurlRequestRunner::AnyReadable() const
{
    return std::any_of(sockets_.begin(), sockets_.end(), Readable);
}

CURLcode CurlRequestRunner::Run(CURL* handle, bool watchAllSockets)
{
    if (!multi_)
        multi_ = curl_.multi_init();
    if (!multi_ || curl_.multi_add_handle(multi_, handle) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    CURLcode result = CURLE_OK;
    for (int running = 1; running;) {
        if (curl_.multi_perform(multi_, &running) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        if (!running)
            break;
        // Once bytes move the handshake is over, and libcurl waits on what it needs.
        watchAllSockets = watchAllSockets && !Moving(handle);
        // An answer that came in while libcurl was at work gets one more perform.
        if (watchAllSockets && AnyReadable() && curl_.multi_perform(multi_, &running) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        if (!running)
            break;
        std::vector<curl_waitfd> extra;
        if (watchAllSockets)
            extra = QuietSockets();
        if (curl_.multi_wait(multi_, extra.data(), unsigned(extra.size()),
                             watchAllSockets ? kWatchedWaitMilliseconds : kWaitMilliseconds,
                             nullptr) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
    }
    int left = 0;
    while (CURLMsg* message = curl_.multi_info_read(multi_, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == handle)
            result = message->data.result;
    curl_.multi_remove_handle(multi_, handle);
    return result;
}

} // namespace orv

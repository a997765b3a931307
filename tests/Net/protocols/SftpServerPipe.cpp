#include "Net/protocols/SftpServerPipe.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const char* const kSftpServer = "/usr/lib/openssh/sftp-server";

std::string SystemFailure(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

SftpServerPipe::SftpServerPipe(const std::string& folder, Options options)
    : hideExtensions_(options.hideExtensions)
{
    // A server that has gone must fail a write, not end the test process.
    ::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0)
        throw std::runtime_error(SystemFailure("pipe"));
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        throw std::runtime_error(SystemFailure("pipe"));
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        if (options.beforeExec)
            options.beforeExec();
        ::execl(kSftpServer, "sftp-server", "-d", folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    toServer_ = in[1];
    fromServer_ = out[0];
    if (pid_ < 0) {
        End();
        throw std::runtime_error(SystemFailure("fork"));
    }
    ::fcntl(toServer_, F_SETFL, O_NONBLOCK);
    ::fcntl(fromServer_, F_SETFL, O_NONBLOCK);
}

SftpServerPipe::~SftpServerPipe()
{
    End();
}

void SftpServerPipe::End()
{
    if (toServer_ >= 0)
        ::close(toServer_);
    if (fromServer_ >= 0)
        ::close(fromServer_);
    toServer_ = fromServer_ = -1;
    if (pid_ <= 0)
        return;
    // The closed input ends the server; one that lingers is killed.
    for (int tries = 0; tries < 200; ++tries) {
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void SftpServerPipe::Kill()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

long SftpServerPipe::Send(const char* data, std::size_t size)
{
    const ssize_t n = ::write(toServer_, data, size);
    if (n >= 0)
        return long(n);
    if (errno == EAGAIN || errno == EINTR)
        return 0;
    failure_ = SystemFailure("write to sftp-server");
    return -1;
}

long SftpServerPipe::Receive(char* data, std::size_t size)
{
    if (hideExtensions_ && !greeted_)
        return ReceiveGreeting(data, size);
    const ssize_t n = ::read(fromServer_, data, size);
    if (n > 0)
        return long(n);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return 0;
    failure_ = n == 0 ? "sftp-server ended the stream" : SystemFailure("read from sftp-server");
    return -1;
}

// Holds the greeting back until it is whole, then gives a bare version 3 in its place.
long SftpServerPipe::ReceiveGreeting(char* data, std::size_t size)
{
    char buffer[4096];
    const ssize_t n = ::read(fromServer_, buffer, sizeof buffer);
    if (n <= 0) {
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return 0;
        failure_ = "sftp-server ended the stream";
        return -1;
    }
    greeting_.append(buffer, std::size_t(n));
    if (greeting_.size() < 4)
        return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(greeting_.data());
    const std::size_t length = std::size_t(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
    if (greeting_.size() < length + 4)
        return 0;
    const std::string rest = greeting_.substr(length + 4);
    const std::string bare("\0\0\0\5\2\0\0\0\3", 9);
    if (size < bare.size() + rest.size()) {
        failure_ = "no room for the greeting";
        return -1;
    }
    greeted_ = true;
    std::memcpy(data, bare.data(), bare.size());
    std::memcpy(data + bare.size(), rest.data(), rest.size());
    return long(bare.size() + rest.size());
}

bool SftpServerPipe::Wait(bool sending, int timeoutMs)
{
    pollfd fds[2] = {{fromServer_, POLLIN, 0}, {toServer_, POLLOUT, 0}};
    if (::poll(fds, sending ? 2 : 1, timeoutMs) >= 0 || errno == EINTR)
        return true;
    failure_ = SystemFailure("poll");
    return false;
}

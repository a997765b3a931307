#include "Net/protocols/SftpServerPipe.h"

#include <algorithm>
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
#include <vector>

namespace {

const char* const kSftpServer = "/usr/lib/openssh/sftp-server";

std::string SystemFailure(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

SftpServerPipe::SftpServerPipe(const std::string& folder, Options options) : options_(options)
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
    if (options_.hideExtensions || options_.shortReads || options_.swapAnswers)
        return ReceiveRewritten(data, size);
    const ssize_t n = ::read(fromServer_, data, size);
    if (n > 0)
        return long(n);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return 0;
    failure_ = n == 0 ? "sftp-server ended the stream" : SystemFailure("read from sftp-server");
    return -1;
}

// Takes the server's bytes apart into packets, rewrites them and hands them on.
long SftpServerPipe::ReceiveRewritten(char* data, std::size_t size)
{
    if (ready_.empty()) {
        char buffer[65536];
        const ssize_t n = ::read(fromServer_, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
            failure_ = "sftp-server ended the stream";
            return -1;
        }
        raw_.append(buffer, std::size_t(std::max<ssize_t>(n, 0)));
        std::vector<std::string> packets;
        while (raw_.size() >= 4) {
            const auto* b = reinterpret_cast<const unsigned char*>(raw_.data());
            const std::size_t length =
                std::size_t(b[0]) << 24 | std::size_t(b[1]) << 16 | std::size_t(b[2]) << 8 | b[3];
            if (raw_.size() < length + 4)
                break;
            packets.push_back(Rewritten(raw_.substr(0, length + 4)));
            raw_.erase(0, length + 4);
        }
        // An answer waits for the next one to overtake it; one that no other follows
        // soon goes on alone, so the client is never left waiting for it.
        for (std::string& packet : packets) {
            if (!options_.swapAnswers) {
                ready_ += packet;
            } else if (held_.empty()) {
                held_.swap(packet);
            } else {
                ready_ += packet + held_;
                held_.clear();
            }
        }
        if (packets.empty() && n < 0)
            ready_.swap(held_);
    }
    const std::size_t n = std::min(size, ready_.size());
    std::memcpy(data, ready_.data(), n);
    ready_.erase(0, n);
    return long(n);
}

std::string SftpServerPipe::Rewritten(std::string packet)
{
    const auto type = static_cast<unsigned char>(packet[4]);
    if (type == 2 && options_.hideExtensions && !greeted_) {
        greeted_ = true;
        return std::string("\0\0\0\5\2\0\0\0\3", 9);
    }
    // A data answer: length, type, id, then the bytes' own length and the bytes.
    if (type == 103 && options_.shortReads && packet.size() > 13 + 1) {
        const std::size_t bytes = (packet.size() - 13) / 2;
        packet.resize(13 + bytes);
        const std::uint32_t length = std::uint32_t(packet.size() - 4);
        for (int i = 0; i < 4; ++i) {
            packet[i] = char(length >> (24 - 8 * i));
            packet[9 + i] = char(bytes >> (24 - 8 * i));
        }
    }
    return packet;
}

bool SftpServerPipe::Wait(bool sending, int timeoutMs)
{
    pollfd fds[2] = {{fromServer_, POLLIN, 0}, {toServer_, POLLOUT, 0}};
    if (::poll(fds, sending ? 2 : 1, timeoutMs) >= 0 || errno == EINTR)
        return true;
    failure_ = SystemFailure("poll");
    return false;
}

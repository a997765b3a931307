// A server that answers from a script: each request the client sends earns the
// script's next packet, after a greeting (version 3 without extensions unless given). It ends
// the stream when the script runs out or the client keeps asking for answers it is
// not owed, so no script makes the client wait.
#pragma once

#include "Net/protocols/SftpByteChannel.h"
#include "Net/protocols/SftpPacket.h"

#include <algorithm>
#include <cstring>
#include <string>

class ScriptedSftpServer : public orv::SftpByteChannel
{
public:
    explicit ScriptedSftpServer(const std::string& script,
                                const std::string& greeting = std::string("\0\0\0\5\2\0\0\0\3", 9))
        : stream_(greeting + script)
    {
    }
    long Send(const char* data, std::size_t size) override
    {
        sent_.append(data, size);
        idle_ = 0;
        std::size_t whole = 0;
        while (orv::FrameSftpPacket(sent_.data(), sent_.size(), &whole) == orv::SftpFrame::Whole) {
            sent_.erase(0, whole);
            ++owed_;
        }
        return long(size);
    }
    long Receive(char* data, std::size_t size) override
    {
        if (at_ == stream_.size() || (owed_ == 0 && ++idle_ > 100))
            return -1;
        if (owed_ == 0)
            return 0;
        std::size_t n = stream_.size() - at_;
        if (n >= 4) {
            const auto* b = reinterpret_cast<const unsigned char*>(stream_.data() + at_);
            const std::size_t length =
                std::size_t(b[0]) << 24 | std::size_t(b[1]) << 16 | std::size_t(b[2]) << 8 | b[3];
            n = std::min(n, length + 4);
        }
        n = std::min(n, size);
        std::memcpy(data, stream_.data() + at_, n);
        at_ += n;
        --owed_;
        return long(n);
    }
    bool Wait(bool, int) override { return true; }
    std::string Failure() const override { return "the stream ended"; }

private:
    std::string stream_;
    std::size_t at_ = 0;
    std::string sent_;
    std::size_t owed_ = 0;
    int idle_ = 0;
};

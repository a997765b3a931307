// The moving of SFTP packets over a byte channel: requests queue in a send buffer,
// each remembered by id with what it was for, and each reply goes to the handler
// with that record. A channel failure, a malformed packet or a reply to no request
// ends the wire for good.
#pragma once

#include "Net/protocols/SftpByteChannel.h"
#include "Net/protocols/SftpPacket.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace orv {

// What one request was for, given back with its reply.
struct SftpRequestRecord
{
    std::uint32_t job = 0;
    std::uint8_t step = 0;
    std::uint64_t offset = 0;
    std::uint32_t length = 0;
};

class SftpReplyHandler
{
public:
    virtual ~SftpReplyHandler() = default;
    virtual void OnReply(const SftpRequestRecord& request, const SftpReply& reply) = 0;
};

class SftpWire
{
public:
    explicit SftpWire(SftpByteChannel& channel) : channel_(channel) {}

    // INIT and the server's VERSION.
    bool Start(std::string& failure);
    bool Offers(const std::string& extension) const;

    // A request: its fields go in through the writer, then Finish it.
    SftpRequestWriter Request(SftpType type, const SftpRequestRecord& record);

    // Moves what bytes can move, handing each whole reply to handler; waits up to
    // waitMs when none could. False once the wire failed.
    bool Pump(SftpReplyHandler& handler, int waitMs);

    std::size_t InFlight() const { return inFlight_.size(); }
    std::size_t Unsent() const { return out_.size() - sent_; }
    bool Failed() const { return !failure_.empty(); }
    const std::string& Failure() const { return failure_; }
    // Ends the wire, as for a reply that makes no sense where it came; always false.
    bool Break(const std::string& why);

private:
    bool PumpWith(SftpReplyHandler* handler, int waitMs);
    bool SendSome(bool& moved);
    bool ReceiveSome(bool& moved);
    bool Dispatch(SftpReplyHandler* handler);
    bool TakeVersion(const SftpReply& reply);

    SftpByteChannel& channel_;
    std::string out_;
    std::size_t sent_ = 0;
    std::vector<char> in_;
    std::size_t filled_ = 0;
    std::size_t taken_ = 0;
    std::unordered_map<std::uint32_t, SftpRequestRecord> inFlight_;
    std::uint32_t nextId_ = 1;
    bool versioned_ = false;
    std::vector<std::string> extensions_;
    std::string failure_;
    std::chrono::steady_clock::time_point lastMoved_ = std::chrono::steady_clock::now();
};

} // namespace orv

/*
 * Moves SFTP packets between two buffers and a byte channel that may take or give only part of
 * what is asked. Request appends to the send buffer and files a record under a fresh id; each pump
 * sends, receives, cuts whole packets from the input and passes each reply on with its record.
 * Start must come first, as replies are refused until the server's version is known. Any failure
 * goes through Break, after which pumping returns false.
 */
#include "Net/protocols/SftpWire.h"

#include <algorithm>
#include <cstring>

namespace orv {
namespace {

// Room for the largest packet and a read's worth behind it.
constexpr std::size_t kReceiveBuffer = 2 * kSftpMaxPacket;
// The least free room wanted before a receive; with less, the unread bytes are moved to the front.
constexpr std::size_t kReceiveChunk = 64 * 1024;
// Reads per pump before going back to sending, so replies never starve requests.
constexpr int kReadsPerPump = 8;
// A server that moves no byte for this long while answers are due is taken as gone.
constexpr std::chrono::seconds kStallLimit(120);

} // namespace

bool SftpWire::Start(std::string& failure)
{
    WriteSftpInit(out_);
    lastMoved_ = std::chrono::steady_clock::now();
    // With no handler the pump takes in the greeting alone and leaves any bytes behind it in the
    // buffer for the next pump.
    while (!versioned_ && !Failed())
        if (!PumpWith(nullptr, 50))
            break;
    if (!versioned_ && !Failed())
        Break("The server did not greet the SFTP client.");
    failure = failure_;
    return !Failed();
}

bool SftpWire::Offers(const std::string& extension) const
{
    return std::find(extensions_.begin(), extensions_.end(), extension) != extensions_.end();
}

SftpRequestWriter SftpWire::Request(SftpType type, const SftpRequestRecord& record)
{
    // Restarts the stall clock when the wire was idle. After ten quiet minutes, a first pump that
    // moved nothing would otherwise find the 120 seconds long past and end the wire.
    if (inFlight_.empty() && Unsent() == 0)
        lastMoved_ = std::chrono::steady_clock::now();
    const std::uint32_t id = nextId_++;
    inFlight_[id] = record;
    // Every writer is given the same send buffer, so one request must be finished before the next
    // is begun or the wire is pumped.
    return SftpRequestWriter(out_, type, id);
}

bool SftpWire::Break(const std::string& why)
{
    // The first reason is kept, as later ones tend to follow from it. The text must not be empty,
    // because Failed() tests just that.
    if (failure_.empty())
        failure_ = why;
    return false;
}

bool SftpWire::Pump(SftpReplyHandler& handler, int waitMs)
{
    return PumpWith(&handler, waitMs);
}

bool SftpWire::PumpWith(SftpReplyHandler* handler, int waitMs)
{
    if (Failed())
        return false;
    bool moved = false;
    // Replies left over from the greeting's read come first.
    if (!Dispatch(handler) || !SendSome(moved))
        return false;
    for (int read = 0; read < kReadsPerPump && (handler || !versioned_); ++read) {
        bool got = false;
        if (!ReceiveSome(got) || !Dispatch(handler))
            return false;
        if (!got)
            break;
        moved = true;
    }
    const auto now = std::chrono::steady_clock::now();
    // Traffic in either direction resets the clock, so a slow transfer is not taken for a stall.
    // The wait below is reached when nothing moved at all.
    if (moved) {
        lastMoved_ = now;
        return true;
    }
    if (now - lastMoved_ > kStallLimit)
        return Break("The server did not answer for " + std::to_string(kStallLimit.count()) +
                     " seconds.");
    if (!channel_.Wait(Unsent() > 0, waitMs))
        return Break("The connection to the server failed: " + channel_.Failure());
    return true;
}

bool SftpWire::SendSome(bool& moved)
{
    while (sent_ < out_.size()) {
        const long n = channel_.Send(out_.data() + sent_, out_.size() - sent_);
        if (n < 0)
            return Break("The connection to the server failed: " + channel_.Failure());
        // Zero means the channel takes no more for now. If 60 of 100 bytes went, sent_ is 60 and
        // the next pump goes on from there.
        if (n == 0)
            break;
        sent_ += std::size_t(n);
        moved = true;
    }
    if (sent_ == out_.size()) {
        out_.clear();
        sent_ = 0;
    }
    return true;
}

bool SftpWire::ReceiveSome(bool& moved)
{
    if (in_.empty())
        in_.resize(kReceiveBuffer);
    // Unread input lies between taken_ and filled_. When there is none, both return to the start
    // and no bytes need moving.
    if (taken_ == filled_)
        taken_ = filled_ = 0;
    if (in_.size() - filled_ < kReceiveChunk) {
        // The ranges may overlap, which memmove allows and memcpy does not.
        std::memmove(in_.data(), in_.data() + taken_, filled_ - taken_);
        filled_ -= taken_;
        taken_ = 0;
    }
    const long n = channel_.Receive(in_.data() + filled_, in_.size() - filled_);
    if (n < 0)
        return Break("The connection to the server failed: " + channel_.Failure());
    filled_ += std::size_t(n);
    moved = n > 0;
    return true;
}

bool SftpWire::Dispatch(SftpReplyHandler* handler)
{
    SftpReply reply;
    // The greeting's pump leaves what follows it to the batch that asked for it.
    while (taken_ < filled_ && (handler || !versioned_)) {
        std::size_t size = 0;
        const SftpFrame frame = FrameSftpPacket(in_.data() + taken_, filled_ - taken_, &size);
        // A partial packet stays where it is until a later receive completes it.
        if (frame == SftpFrame::NeedMore)
            return true;
        if (frame == SftpFrame::Malformed)
            return Break("The server sent a malformed SFTP packet: its length is out of range.");
        std::string why;
        if (!DecodeSftpReply(in_.data() + taken_, size, reply, why))
            return Break(why);
        taken_ += size;
        // The version packet carries no request id, so it is dealt with before the lookup.
        if (reply.type == SftpVersion) {
            if (!TakeVersion(reply))
                return false;
            continue;
        }
        const auto request = inFlight_.find(reply.id);
        if (request == inFlight_.end() || !versioned_ || !handler)
            return Break("The server answered a request that was never made (id " +
                         std::to_string(reply.id) + ").");
        // Copied and erased before the handler runs, because OnReply may make new requests, and an
        // insertion into the map can invalidate the iterator.
        const SftpRequestRecord record = request->second;
        inFlight_.erase(request);
        handler->OnReply(record, reply);
        // The handler may have called Break on a reply it could not accept, so no further packet
        // is handed out.
        if (Failed())
            return false;
    }
    return true;
}

bool SftpWire::TakeVersion(const SftpReply& reply)
{
    if (versioned_)
        return Break("The server greeted the SFTP client twice.");
    if (reply.version != 3)
        return Break("The server speaks SFTP version " + std::to_string(reply.version) +
                     "; version 3 is needed.");
    versioned_ = true;
    // Only the names are kept, which is all that Offers compares.
    for (const auto& extension : reply.extensions)
        extensions_.push_back(extension.first);
    return true;
}

} // namespace orv

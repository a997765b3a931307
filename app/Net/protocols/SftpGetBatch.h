// One call's downloads over the wire: many files open on the server at once, each
// read in chunks with several reads in flight, into a private file beside its
// destination that takes the destination's place only when every byte came.
#pragma once

#include "Net/protocols/SftpBatch.h"
#include "platform/AtomicFile.h"

#include <deque>
#include <map>
#include <memory>

namespace orv {

class SftpGetBatch : public SftpBatch
{
public:
    SftpGetBatch(SftpWire& wire, const std::vector<SftpGet>& jobs, const SftpPipeline::Stop& stop,
                 const SftpPipeline::Progress& progress);

    void OnReply(const SftpRequestRecord& request, const SftpReply& reply) override;

private:
    enum Step : std::uint8_t
    {
        Open,
        Fstat,
        Read,
        Close,
    };
    struct Job
    {
        bool failing = false;
        bool opening = false;
        bool statting = false;
        bool closing = false;
        bool sized = false;
        bool committed = false;
        std::unique_ptr<zdPlatform::ReplacementFile> file;
        std::string handle;
        std::uint64_t size = 0;
        std::uint32_t atime = 0;
        std::uint32_t mtime = 0;
        bool timed = false;
        std::uint64_t next = 0; // the next offset to ask for
        std::uint32_t reads = 0;
        std::deque<std::pair<std::uint64_t, std::uint32_t>> gaps; // short reads to ask again
        std::uint64_t digested = 0;
        std::map<std::uint64_t, std::string> early; // bytes ahead of the digest
    };

    void Begin(std::size_t index) override;
    void SendMore(std::size_t index) override;
    void Stop(std::size_t index) override;
    void Drop(std::size_t index) override;
    void SendRead(std::size_t index, std::uint64_t offset, std::uint32_t length);
    void OnOpened(std::size_t index, const SftpReply& reply);
    void OnSized(std::size_t index, const SftpReply& reply);
    void OnData(std::size_t index, const SftpRequestRecord& request, const SftpReply& reply);
    void OnReadStatus(std::size_t index, const SftpRequestRecord& request, const SftpReply& reply);
    void Store(std::size_t index, std::uint64_t offset, const char* data, std::uint32_t size);
    void Digest(std::size_t index, std::uint64_t offset, const char* data, std::uint32_t size);
    void Advance(std::size_t index);
    void Commit(std::size_t index);
    void Abandon(std::size_t index, const std::string& why);
    // Ends the job: its temporary file goes unless it was committed.
    void End(std::size_t index);

    const std::vector<SftpGet>& jobs_;
    std::vector<Job> state_;
    std::uint64_t readsInFlight_ = 0;
};

} // namespace orv

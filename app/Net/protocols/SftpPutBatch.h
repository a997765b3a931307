// One call's uploads over the wire: many files open on the server at once, each
// written in chunks, closed and renamed into place, every step of every file in
// flight together.
#pragma once

#include "Net/protocols/SftpBatch.h"

namespace orv {

class SftpPutBatch : public SftpBatch
{
public:
    SftpPutBatch(SftpWire& wire, const std::vector<SftpPut>& jobs, const SftpPipeline::Stop& stop,
                 const SftpPipeline::Progress& progress);
    ~SftpPutBatch() override;

    void OnReply(const SftpRequestRecord& request, const SftpReply& reply) override;

private:
    enum Step : std::uint8_t
    {
        Open,
        Write,
        Close,
        Rename,
        RemoveOld,
        RenameAgain,
        CloseFailed,
        RemoveFailed,
        SetAttributes,
    };
    struct Job
    {
        bool failing = false;
        bool opening = false;
        int fd = -1;
        std::uint64_t size = 0;
        std::uint64_t next = 0; // the next offset to write
        std::uint32_t writes = 0;
        std::string handle;
        bool closing = false;
    };

    void Begin(std::size_t index) override;
    void SendMore(std::size_t index) override;
    void Stop(std::size_t index) override;
    void Drop(std::size_t index) override;
    bool OpenLocal(std::size_t index);
    void Advance(std::size_t index);
    void SendClose(std::size_t index, Step step);
    void SendRemove(std::size_t index, const std::string& path, Step step);
    void SendRename(std::size_t index, Step step);
    void OnCommitted(std::size_t index, const SftpReply& reply, Step step);
    // The whole file takes the bits and the times asked for, then its name.
    void Settle(std::size_t index);
    void Commit(std::size_t index);
    void Unkept(std::size_t index, const std::string& why);
    void Abandon(std::size_t index, const std::string& why);
    // Ends the job: its local file is closed.
    void End(std::size_t index);
    const std::string& Written(std::size_t index) const;

    const std::vector<SftpPut>& jobs_;
    std::vector<Job> state_;
    std::uint64_t writesInFlight_ = 0;
    std::vector<char> chunk_;
};

} // namespace orv

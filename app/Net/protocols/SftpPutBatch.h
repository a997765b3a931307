// One call's uploads over the wire: many files open on the server at once, each
// written in chunks, closed and renamed into place, every step of every file in
// flight together.
#pragma once

#include "Net/protocols/SftpPipeline.h"
#include "Net/protocols/SftpWire.h"

namespace orv {

class SftpPutBatch : public SftpReplyHandler
{
public:
    SftpPutBatch(SftpWire& wire, const std::vector<SftpPut>& jobs, const SftpPipeline::Stop& stop,
                 const SftpPipeline::Progress& progress);
    ~SftpPutBatch() override;

    std::vector<SftpOutcome> Run();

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
    };
    struct Job
    {
        bool active = false;
        bool failing = false;
        bool opening = false;
        int fd = -1;
        std::uint64_t size = 0;
        std::uint64_t next = 0; // the next offset to write
        std::uint32_t writes = 0;
        std::string handle;
        bool closing = false;
    };

    void CheckStop();
    void Begin(std::size_t index);
    bool OpenLocal(std::size_t index);
    void Advance(std::size_t index);
    void SendWrites(std::size_t index);
    void SendClose(std::size_t index, Step step);
    void SendRemove(std::size_t index, const std::string& path, Step step);
    void SendRename(std::size_t index, Step step);
    void OnCommitted(std::size_t index, const SftpReply& reply, Step step);
    void Fail(std::size_t index, const std::string& why);
    void Finish(std::size_t index);
    void FailAllOpen(const std::string& why);
    const std::string& Written(std::size_t index) const;

    SftpWire& wire_;
    const std::vector<SftpPut>& jobs_;
    const SftpPipeline::Stop& stop_;
    const SftpPipeline::Progress& progress_;
    std::vector<Job> state_;
    std::vector<SftpOutcome> outcomes_;
    std::vector<std::size_t> active_;
    std::size_t begun_ = 0;
    std::uint64_t writesInFlight_ = 0;
    std::uint64_t moved_ = 0;
    bool stopping_ = false;
    std::vector<char> chunk_;
};

} // namespace orv

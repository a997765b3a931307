// The turning of a window of jobs over the wire, shared by uploads and downloads:
// jobs begin in order while fewer than a window's worth are open, each sends what
// it may, replies move them on, and a stop or a lost wire ends the batch.
#pragma once

#include "Net/protocols/SftpPipeline.h"
#include "Net/protocols/SftpWire.h"

namespace orv {

class SftpBatch : public SftpReplyHandler
{
public:
    std::vector<SftpOutcome> Run();

protected:
    SftpBatch(SftpWire& wire, std::size_t jobs, const SftpPipeline::Stop& stop,
              const SftpPipeline::Progress& progress, std::string stopped);
    ~SftpBatch() override = default;

    // Starts a job; it stays open until it calls Finish.
    virtual void Begin(std::size_t index) = 0;
    // Sends the requests the job may have in flight now.
    virtual void SendMore(std::size_t index) = 0;
    // The stop reached an open job: abandon it unless it is about to be whole.
    virtual void Stop(std::size_t index) = 0;
    // The wire is lost: let go of what the job holds locally.
    virtual void Drop(std::size_t index) = 0;

    void Fail(std::size_t index, const std::string& why);
    void Finish(std::size_t index) { open_[index] = false; }
    bool IsOpen(std::size_t index) const { return open_[index]; }
    void Moved(std::size_t index, std::uint64_t bytes);
    const std::string& StoppedText() const { return stopped_; }

    SftpWire& wire_;
    std::vector<SftpOutcome> outcomes_;

private:
    const SftpPipeline::Stop& stop_;
    const SftpPipeline::Progress& progress_;
    std::string stopped_;
    std::vector<bool> open_;
    std::vector<std::size_t> active_;
    std::size_t begun_ = 0;
    std::uint64_t moved_ = 0;
    bool stopping_ = false;
};

} // namespace orv

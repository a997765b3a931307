#include "Net/protocols/SftpPipeline.h"

#include "Net/protocols/SftpPutBatch.h"
#include "Net/protocols/SftpWire.h"

namespace orv {

class SftpPipeline::Impl
{
public:
    explicit Impl(SftpByteChannel& channel) : wire(channel) {}

    // Why a call cannot go over the wire; empty when it can.
    std::string Unusable() const
    {
        if (wire.Failed())
            return wire.Failure();
        return started ? std::string() : "The SFTP session was not started.";
    }

    SftpWire wire;
    bool started = false;
};

namespace {

std::vector<SftpOutcome> AllFailed(std::size_t count, const std::string& why)
{
    SftpOutcome failed;
    failed.failure = why;
    return std::vector<SftpOutcome>(count, failed);
}

} // namespace

SftpPipeline::SftpPipeline(SftpByteChannel& channel) : impl_(std::make_unique<Impl>(channel)) {}

SftpPipeline::~SftpPipeline() = default;

bool SftpPipeline::Start(std::string& failure)
{
    if (impl_->started)
        return Usable();
    impl_->started = impl_->wire.Start(failure);
    return impl_->started;
}

std::vector<SftpOutcome> SftpPipeline::Put(const std::vector<SftpPut>& jobs, const Stop& stop,
                                           const Progress& progress)
{
    const std::string unusable = impl_->Unusable();
    if (!unusable.empty())
        return AllFailed(jobs.size(), unusable);
    return SftpPutBatch(impl_->wire, jobs, stop, progress).Run();
}

std::vector<SftpOutcome> SftpPipeline::Get(const std::vector<SftpGet>& jobs, const Stop&,
                                           const Progress&)
{
    return AllFailed(jobs.size(), "Downloads over the SFTP pipeline are not available yet.");
}

bool SftpPipeline::MakeFolder(const std::string&, bool, std::string& failure)
{
    failure = "Making folders over the SFTP pipeline is not available yet.";
    return false;
}

bool SftpPipeline::Usable() const
{
    return !impl_->wire.Failed();
}

} // namespace orv

#include "Net/protocols/SftpPipeline.h"

#include "Net/protocols/SftpGetBatch.h"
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

    // One request and its reply; false when the wire failed on the way.
    bool Ask(SftpType type, const std::string& path, SftpReply& reply);

    SftpWire wire;
    bool started = false;
};

namespace {

class SingleReply : public SftpReplyHandler
{
public:
    explicit SingleReply(SftpReply& reply) : reply_(reply) {}
    void OnReply(const SftpRequestRecord&, const SftpReply& reply) override
    {
        reply_ = reply;
        answered = true;
    }
    bool answered = false;

private:
    SftpReply& reply_;
};

} // namespace

bool SftpPipeline::Impl::Ask(SftpType type, const std::string& path, SftpReply& reply)
{
    SftpRequestWriter request = wire.Request(type, {});
    request.Text(path);
    if (type == SftpMkdir)
        request.NoAttributes();
    request.Finish();
    SingleReply handler(reply);
    while (!handler.answered && wire.Pump(handler, 50)) {
    }
    return handler.answered;
}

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

std::vector<SftpOutcome> SftpPipeline::Get(const std::vector<SftpGet>& jobs, const Stop& stop,
                                           const Progress& progress)
{
    const std::string unusable = impl_->Unusable();
    if (!unusable.empty())
        return AllFailed(jobs.size(), unusable);
    return SftpGetBatch(impl_->wire, jobs, stop, progress).Run();
}

bool SftpPipeline::MakeFolder(const std::string& path, bool existingIsFine, std::string& failure)
{
    failure = impl_->Unusable();
    if (!failure.empty())
        return false;
    SftpReply made;
    if (!impl_->Ask(SftpMkdir, path, made)) {
        failure = impl_->wire.Failure();
        return false;
    }
    if (made.type != SftpStatus) {
        impl_->wire.Break("The server answered a new folder with a reply of type " +
                          std::to_string(made.type) + ".");
        failure = impl_->wire.Failure();
        return false;
    }
    if (made.status == SftpOk)
        return true;
    // Servers refuse a folder that is there with a bare failure: only a look tells.
    SftpReply there;
    if (existingIsFine && impl_->Ask(SftpStat, path, there) && there.type == SftpAttrs &&
        there.attributes.IsFolder())
        return true;
    failure = impl_->wire.Failed() ? impl_->wire.Failure() : path + ": " + SftpStatusText(made);
    return false;
}

bool SftpPipeline::Usable() const
{
    return !impl_->wire.Failed();
}

} // namespace orv

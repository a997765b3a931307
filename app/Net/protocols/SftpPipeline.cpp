/*
 * Offers blocking SFTP calls over one channel and owns the wire they share. Put and Get hand that
 * wire to a batch object that runs to its end within the call, while the folder and attribute
 * calls send one request at a time through Impl::Ask and pump until its reply is in. Start must
 * succeed first, since the other operations begin by asking Unusable and give its text back as
 * their failure. A wire failure is lasting, so later calls report it again without sending
 * anything.
 */
#include "Net/protocols/SftpPipeline.h"

#include "Net/protocols/SftpGetBatch.h"
#include "Net/protocols/SftpPutBatch.h"
#include "Net/protocols/SftpWire.h"

#include <functional>
#include <initializer_list>

namespace orv {

class SftpPipeline::Impl
{
public:
    explicit Impl(SftpByteChannel& channel) : wire(channel) {}

    // Why a call cannot go over the wire; empty when it can.
    std::string Unusable() const
    {
        // The wire's own failure is tested first, so that after a failed Start the caller reads
        // the real reason and not that the session was not started.
        if (wire.Failed())
            return wire.Failure();
        return started ? std::string() : "The SFTP session was not started.";
    }

    // One request and its reply; false when the wire failed on the way.
    bool Ask(SftpType type, const std::string& path, SftpReply& reply);
    bool Ask(SftpType type, const std::function<void(SftpRequestWriter&)>& fields,
             SftpReply& reply);
    // A reply of another type than expected ends the wire.
    bool Expect(const SftpReply& reply, std::initializer_list<SftpType> types, const char* what);

    SftpWire wire;
    bool started = false;
};

namespace {

// Turns the wire's callback into something a loop can wait on: OnReply copies the reply into the
// caller's object and sets the flag that Ask tests. The handler holds a reference, so that object
// must outlive it.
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
    return Ask(
        type,
        [&](SftpRequestWriter& request) {
            // The path is the first field of these requests. In version 3 a mkdir also carries an
            // attributes block after it, which stat and opendir do not have, so an empty one is
            // added for that type.
            request.Text(path);
            if (type == SftpMkdir)
                request.NoAttributes();
        },
        reply);
}

// Breaks the wire on a mismatch and passes on Break's false, so callers can chain it after Ask
// with one failure branch and read the reason from wire.Failure() in both cases.
bool SftpPipeline::Impl::Expect(const SftpReply& reply, std::initializer_list<SftpType> types,
                                const char* what)
{
    for (SftpType type : types)
        if (reply.type == type)
            return true;
    return wire.Break(std::string("The server answered ") + what + " with a reply of type " +
                      std::to_string(reply.type) + ".");
}

bool SftpPipeline::Impl::Ask(SftpType type, const std::function<void(SftpRequestWriter&)>& fields,
                             SftpReply& reply)
{
    // The record stays empty because one request is waited for at a time here and SingleReply
    // ignores it.
    SftpRequestWriter request = wire.Request(type, {});
    fields(request);
    request.Finish();
    SingleReply handler(reply);
    // Each pump waits up to 50 ms when no byte moves. The loop ends on the reply or when Pump
    // returns false for a failed wire, so a false result here means wire.Failure() has the reason.
    while (!handler.answered && wire.Pump(handler, 50)) {
    }
    return handler.answered;
}

namespace {

// Keeps the promise of one outcome per job when the call cannot begin: three jobs give three
// outcomes with done false and the same reason, and no jobs give an empty list.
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
    // The greeting may be made once per wire, so a repeated call sends nothing and tells whether
    // the wire still works.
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

bool SftpPipeline::MakeFolder(const std::string& path, bool existingIsFine, std::string& failure,
                              bool* made)
{
    // Cleared before the first return, so every failure and the case of a folder already there
    // leave it false.
    if (made)
        *made = false;
    failure = impl_->Unusable();
    if (!failure.empty())
        return false;
    SftpReply reply;
    if (!impl_->Ask(SftpMkdir, path, reply)) {
        failure = impl_->wire.Failure();
        return false;
    }
    // A mkdir is answered by a status alone. Another type means requests and replies no longer
    // match, so the wire is ended and not just this call.
    if (reply.type != SftpStatus) {
        impl_->wire.Break("The server answered a new folder with a reply of type " +
                          std::to_string(reply.type) + ".");
        failure = impl_->wire.Failure();
        return false;
    }
    if (reply.status == SftpOk) {
        if (made)
            *made = true;
        return true;
    }
    // Servers refuse a folder that is there with a bare failure: only a look tells.
    SftpReply there;
    // The refusal's status is not examined: whatever it was, a stat that finds a folder at the
    // path turns it into success, with made left false. A plain file of that name does not pass.
    if (existingIsFine && impl_->Ask(SftpStat, path, there) && there.type == SftpAttrs &&
        there.attributes.IsFolder())
        return true;
    // The stat may itself have broken the wire, and that reason goes first. Otherwise the text
    // comes from the mkdir's reply, not from the stat's.
    failure = impl_->wire.Failed() ? impl_->wire.Failure() : path + ": " + SftpStatusText(reply);
    return false;
}

bool SftpPipeline::SetAttributes(const std::string& path, const SftpAttributes& attributes,
                                 std::string& failure)
{
    failure = impl_->Unusable();
    if (!failure.empty())
        return false;
    SftpReply set;
    if (!impl_->Ask(
            SftpSetstat,
            [&](SftpRequestWriter& request) { request.Text(path).Attributes(attributes); }, set) ||
        !impl_->Expect(set, {SftpStatus}, "a change of attributes")) {
        failure = impl_->wire.Failure();
        return false;
    }
    if (set.status == SftpOk)
        return true;
    failure = path + ": " + SftpStatusText(set);
    return false;
}

bool SftpPipeline::List(const std::string& path, std::vector<SftpNameEntry>& entries,
                        std::string& failure, const Stop& stop)
{
    entries.clear();
    failure = impl_->Unusable();
    if (!failure.empty())
        return false;
    // Listing takes three kinds of request: opendir yields a handle, readdir is repeated on it
    // until the server sends a status, and close gives it back.
    SftpReply opened;
    if (!impl_->Ask(SftpOpendir, path, opened) ||
        !impl_->Expect(opened, {SftpHandle, SftpStatus}, "a folder's opening")) {
        failure = impl_->wire.Failure();
        return false;
    }
    if (opened.type == SftpStatus) {
        failure = path + ": " + SftpStatusText(opened);
        return false;
    }
    // Captures opened by reference, so one closure serves the reads and the final close while
    // opened stays in scope.
    const auto withHandle = [&opened](SftpRequestWriter& request) { request.Text(opened.handle); };
    SftpReply read;
    // The order of the tests matters: the type is checked before names are used, and stop is asked
    // after a reply has come, so read still has type SftpName when a stop ended the loop. The
    // names of that last reply are not added.
    while (impl_->Ask(SftpReaddir, withHandle, read) &&
           impl_->Expect(read, {SftpName, SftpStatus}, "a folder's reading") &&
           read.type == SftpName && !(stop && stop()))
        for (SftpNameEntry& entry : read.names)
            if (entry.name != "." && entry.name != "..")
                entries.push_back(std::move(entry));
    // Checked before the close, as no request can go over a failed wire.
    if (impl_->wire.Failed()) {
        failure = impl_->wire.Failure();
        return false;
    }
    SftpReply closed;
    // The handle is closed after a stop or a read error too, or it would stay open on the server.
    // The close's own result does not change the listing's.
    impl_->Ask(SftpClose, withHandle, closed);
    if (read.type == SftpName) {
        failure = "Stopped.";
        return false;
    }
    // The end of a folder arrives as a status of its own, so SftpEof is the good ending and any
    // other status is an error.
    if (read.status != SftpEof) {
        failure = path + ": " + SftpStatusText(read);
        return false;
    }
    return true;
}

bool SftpPipeline::Usable() const
{
    return !impl_->wire.Failed();
}

} // namespace orv

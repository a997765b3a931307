/*
 * Uploads a list of files as one small state machine per job, with the requests of many jobs mixed
 * on the same wire. A job opens its local file and the remote one, writes chunks, closes, sets
 * attributes and, when it has a staging name, renames. Each request carries its job index and
 * step, and OnReply uses them to choose what that job sends next. A failing job waits for its
 * outstanding writes, then closes and removes what it wrote. The jobs share one count of bytes in
 * flight, which bounds what is sent ahead of the replies.
 */
#include "Net/protocols/SftpPutBatch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

constexpr std::uint32_t kChunk = 32 * 1024;
// Shared by all jobs and equal to 64 full chunks. With at most 16 writes of 32 KiB, one file holds
// up to 512 KiB of it, so four large files fill it.
constexpr std::uint64_t kWriteBudget = 2 * 1024 * 1024;
constexpr std::uint32_t kWritesPerFile = 16;
const char* const kPosixRename = "posix-rename@openssh.com";

std::string LocalFailure(const std::string& what, const std::string& path, const std::string& why)
{
    return what + path + " (" + why + ")";
}

} // namespace

// Keeps a reference to jobs, which must outlive the batch. The state list runs parallel to it by
// index, and the one chunk buffer serves every file in turn.
SftpPutBatch::SftpPutBatch(SftpWire& wire, const std::vector<SftpPut>& jobs,
                           const SftpPipeline::Stop& stop, const SftpPipeline::Progress& progress)
    : SftpBatch(wire, jobs.size(), stop, progress, "Stopped before it was uploaded."), jobs_(jobs),
      state_(jobs.size()), chunk_(kChunk)
{
}

// Jobs that reached End have fd at -1, so this closes just the files of jobs cut short.
SftpPutBatch::~SftpPutBatch()
{
    for (Job& job : state_)
        if (job.fd >= 0)
            ::close(job.fd);
}

void SftpPutBatch::Begin(std::size_t index)
{
    if (!OpenLocal(index)) {
        End(index);
        return;
    }
    // Made with its bits: it is never readable by more than they allow, even while it is
    // written. The server's umask may take some away; they are set whole once it is.
    SftpAttributes made;
    made.hasPermissions = true;
    // Keeps the permission, set-id and sticky bits and drops the file type: 0100644 becomes 0644.
    made.permissions = jobs_[index].mode & 07777;
    // Holds back SendMore and Advance until the reply comes, because writes and the close need the
    // handle it brings.
    state_[index].opening = true;
    wire_.Request(SftpOpen, {std::uint32_t(index), Open})
        .Text(Written(index))
        .U32(kSftpOpenWrite | kSftpOpenCreate | kSftpOpenTruncate)
        .Attributes(made)
        .Finish();
}

bool SftpPutBatch::OpenLocal(std::size_t index)
{
    const std::string& path = jobs_[index].localPath;
    const char* const what = "Unable to open local file: ";
    // Non-blocking, so a fifo in the list cannot hold the batch at its open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        Abandon(index, LocalFailure(what, path,
                                    errno == ELOOP ? "it is a link, which is not uploaded"
                                                   : std::strerror(errno)));
        return false;
    }
    struct stat info;
    // The non-blocking open lets a fifo or a device through, so the type is checked on the open
    // descriptor, which cannot be swapped for another file as a path could.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Abandon(index, LocalFailure(what, path, "it is not a file"));
        return false;
    }
    state_[index].fd = fd;
    // The size is fixed here for the whole upload: bytes appended later are not sent, and a file
    // that shrinks fails in SendMore.
    state_[index].size = std::uint64_t(info.st_size);
    return true;
}

void SftpPutBatch::SendMore(std::size_t index)
{
    Job& job = state_[index];
    if (job.failing || job.opening || job.closing)
        return;
    // The budget is tested before a chunk is added, so the total may pass it by less than one
    // chunk. A file of 70000 bytes goes out as 32768, 32768 and 4464 bytes at offsets 0, 32768 and
    // 65536.
    while (job.next < job.size && writesInFlight_ < kWriteBudget && job.writes < kWritesPerFile) {
        const auto length = std::uint32_t(std::min<std::uint64_t>(kChunk, job.size - job.next));
        std::uint32_t got = 0;
        // pread may return fewer bytes than asked, so it is repeated until the chunk is full. A
        // return of 0 before that means the file ended short of the size taken at opening.
        while (got < length) {
            const ssize_t n =
                ::pread(job.fd, chunk_.data() + got, length - got, off_t(job.next + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                Abandon(index, LocalFailure("Unable to read local file: ", jobs_[index].localPath,
                                            n == 0 ? "it became shorter while it was uploaded"
                                                   : std::strerror(errno)));
                // Closes the remote file now if no write is outstanding; otherwise the reply to
                // the last one gets there.
                Advance(index);
                return;
            }
            got += std::uint32_t(n);
        }
        // The length travels in the record so that the reply can give back exactly what this write
        // took from the budget.
        wire_.Request(SftpWrite, {std::uint32_t(index), Write, job.next, length})
            .Text(job.handle)
            .U64(job.next)
            .Bytes(chunk_.data(), length)
            .Finish();
        job.next += length;
        ++job.writes;
        writesInFlight_ += length;
    }
}

// Files still being written go; those being closed or renamed are whole and finish.
void SftpPutBatch::Stop(std::size_t index)
{
    const Job& job = state_[index];
    if (!job.closing && !job.failing) {
        // A job whose open is still unanswered is just marked here. When its handle arrives,
        // Advance finds it failing and closes and removes the file.
        Abandon(index, StoppedText());
        Advance(index);
    }
}

void SftpPutBatch::Drop(std::size_t index)
{
    // Sends nothing to the server; it just closes the local file and finishes the job.
    End(index);
}

// Decides whether the job can leave the writing stage, and is called after each event that might
// allow it. An empty file passes straight from its open to its close, since next and size are both
// 0.
void SftpPutBatch::Advance(std::size_t index)
{
    Job& job = state_[index];
    if (job.opening || job.writes > 0 || job.closing)
        return;
    if (job.failing) {
        // Nothing was made on the server unless it gave a handle.
        if (job.handle.empty())
            End(index);
        else
            SendClose(index, CloseFailed);
    } else if (job.next == job.size) {
        SendClose(index, Close);
    }
}

void SftpPutBatch::SendClose(std::size_t index, Step step)
{
    // Stays set for the rest of the job, so Advance cannot send a second close and Stop leaves the
    // job to finish.
    state_[index].closing = true;
    wire_.Request(SftpClose, {std::uint32_t(index), step}).Text(state_[index].handle).Finish();
}

void SftpPutBatch::SendRemove(std::size_t index, const std::string& path, Step step)
{
    wire_.Request(SftpRemove, {std::uint32_t(index), step}).Text(path).Finish();
}

void SftpPutBatch::SendRename(std::size_t index, Step step)
{
    const SftpPut& put = jobs_[index];
    // The extension's name goes first, as extended requests require, followed by the old and the
    // new path.
    if (wire_.Offers(kPosixRename))
        wire_.Request(SftpExtended, {std::uint32_t(index), step})
            .Text(kPosixRename)
            .Text(put.stagingPath)
            .Text(put.remotePath)
            .Finish();
    else
        wire_.Request(SftpRename, {std::uint32_t(index), step})
            .Text(put.stagingPath)
            .Text(put.remotePath)
            .Finish();
}

void SftpPutBatch::OnReply(const SftpRequestRecord& request, const SftpReply& reply)
{
    const std::size_t index = request.job;
    // The index is checked before state_ is touched; a reply for a finished job would act on a
    // file already closed.
    if (index >= state_.size() || !IsOpen(index))
        return (void)wire_.Break("The server answered for a file no longer sent.");
    Job& job = state_[index];
    const auto step = static_cast<Step>(request.step);
    // A handle is a valid answer to an open and to no other step, so all that follows may rely on
    // a status.
    if (step == Open && reply.type == SftpHandle) {
        job.opening = false;
        job.handle = reply.handle;
        Advance(index);
        return;
    }
    if (reply.type != SftpStatus)
        return (void)wire_.Break("The server sent a reply of type " + std::to_string(reply.type) +
                                 " to an upload's request.");
    const bool ok = reply.status == SftpOk;
    switch (step) {
    case Open:
        job.opening = false;
        Abandon(index, jobs_[index].remotePath + ": " + SftpStatusText(reply));
        Advance(index);
        break;
    case Write:
        // The counts go down for failed writes too, or the budget would shrink for the other jobs
        // and this one could not reach its close.
        --job.writes;
        writesInFlight_ -= request.length;
        if (ok)
            Moved(index, request.length);
        else
            Abandon(index, jobs_[index].remotePath + ": " + SftpStatusText(reply));
        Advance(index);
        break;
    case Close:
        job.handle.clear();
        // A failed close may mean data was not stored, so the file is treated as broken and
        // removed although each write succeeded.
        if (!ok) {
            Abandon(index, jobs_[index].remotePath + ": " + SftpStatusText(reply));
            SendRemove(index, Written(index), RemoveFailed);
        } else {
            Settle(index);
        }
        break;
    case SetAttributes:
        // The content is already whole, so a refusal here becomes a note on the outcome and the
        // upload still goes on to its commit.
        if (!ok)
            Unkept(index, "its time and permissions could not be set: " + SftpStatusText(reply));
        Commit(index);
        break;
    case CloseFailed:
        job.handle.clear();
        SendRemove(index, Written(index), RemoveFailed);
        break;
    // The reply's status is not looked at: the job has already failed with its first cause, and
    // nothing more can be done for it.
    case RemoveFailed:
        End(index);
        break;
    case Rename:
    case RemoveOld:
    case RenameAgain:
        OnCommitted(index, reply, step);
        break;
    }
}

// Runs after the close, as later writes would move the modification time again, and before the
// rename, so the file gets its final name with its bits and times already set.
void SftpPutBatch::Settle(std::size_t index)
{
    const SftpPut& put = jobs_[index];
    SftpAttributes kept;
    kept.hasPermissions = true;
    kept.permissions = put.mode & 07777;
    kept.hasTimes = put.setTimes;
    kept.atime = put.atime;
    kept.mtime = put.mtime;
    wire_.Request(SftpSetstat, {std::uint32_t(index), SetAttributes})
        .Text(Written(index))
        .Attributes(kept)
        .Finish();
}

void SftpPutBatch::Unkept(std::size_t index, const std::string& why)
{
    std::string& unkept = outcomes_[index].unkept;
    unkept += (unkept.empty() ? jobs_[index].remotePath + ": " : std::string("; ")) + why;
}

void SftpPutBatch::Commit(std::size_t index)
{
    // Without a staging name the file was written in place, so it is done here.
    if (!jobs_[index].stagingPath.empty())
        return SendRename(index, Rename);
    outcomes_[index].done = true;
    End(index);
}

// The rename steps: a plain rename refuses a name in use, so then the old file goes
// and the rename is made again; posix-rename replaces it at once.
void SftpPutBatch::OnCommitted(std::size_t index, const SftpReply& reply, Step step)
{
    const SftpPut& put = jobs_[index];
    const bool ok = reply.status == SftpOk;
    // Only the general failure status leads to the removal; a refusal such as a lack of permission
    // ends the job with the old file untouched. By now the new content is whole under the staging
    // name.
    if (step == Rename && !ok && reply.status == SftpFailure && !wire_.Offers(kPosixRename)) {
        SendRemove(index, put.remotePath, RemoveOld);
        return;
    }
    // An old file that is not there counts as removed, since the name is then free for the second
    // rename.
    if (step == RemoveOld && (ok || reply.status == SftpNoSuchFile)) {
        SendRename(index, RenameAgain);
        return;
    }
    if (ok)
        outcomes_[index].done = true;
    else
        Abandon(index, put.remotePath + ": " + SftpStatusText(reply) +
                           " The whole upload is kept on the server as " + put.stagingPath + ".");
    End(index);
}

void SftpPutBatch::Abandon(std::size_t index, const std::string& why)
{
    state_[index].failing = true;
    Fail(index, why);
}

void SftpPutBatch::End(std::size_t index)
{
    Job& job = state_[index];
    if (job.fd >= 0)
        ::close(job.fd);
    // Marks the descriptor as closed, so the destructor does not close a number that may by then
    // belong to another file.
    job.fd = -1;
    Finish(index);
}

// The name the file has on the server until its rename; open, setstat and the removal of a failed
// upload must all use it.
const std::string& SftpPutBatch::Written(std::size_t index) const
{
    const SftpPut& put = jobs_[index];
    return put.stagingPath.empty() ? put.remotePath : put.stagingPath;
}

} // namespace orv

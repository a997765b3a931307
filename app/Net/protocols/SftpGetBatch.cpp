/*
 * Takes each download through open, fstat, reads and close, with flags in its Job telling which
 * answers are still owed. Begin sends the open; OnReply settles the count for an answer, passes it
 * to the handler of its step and then calls Advance, which decides whether the job can be
 * committed and closed. SendMore asks for the gaps left by short reads first, then for the next
 * offset. Bytes are written at their own offset as they come, while the optional digest gets them
 * in order. A job that fails still waits for its outstanding answers and closes its handle.
 */
#include "Net/protocols/SftpGetBatch.h"

#include "Net/protocols/BackgroundDigest.h"
#include "files/TempFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

constexpr std::uint32_t kReadChunk = 32 * 1024;
// Counted in bytes asked for and shared by all jobs: 128 full chunks, so four large files with 32
// reads each use it up.
constexpr std::uint64_t kReadBudget = 4 * 1024 * 1024;
// A large file alone needs this much in flight to keep the server busy through the
// pauses of either side; many files share the budget.
constexpr std::uint32_t kReadsPerFile = 32;

} // namespace

// The job list is held by reference and must outlive the batch; state_ runs parallel to it.
SftpGetBatch::SftpGetBatch(SftpWire& wire, const std::vector<SftpGet>& jobs,
                           const SftpPipeline::Stop& stop, const SftpPipeline::Progress& progress)
    : SftpBatch(wire, jobs.size(), stop, progress, "Stopped before it was downloaded."),
      jobs_(jobs), state_(jobs.size())
{
}

void SftpGetBatch::Begin(std::size_t index)
{
    const SftpGet& get = jobs_[index];
    Job& job = state_[index];
    job.file = std::make_unique<zdPlatform::ReplacementFile>(
        get.localPath, zdPlatform::ReplacementFile::Naming::Unnamed);
    std::string error;
    // Nothing has been sent for this job yet, so it can end here without a handle to close.
    if (get.localPath.empty() || !job.file->Create(&error)) {
        Abandon(index, "Unable to open local file: " + get.localPath + " (" + error + ")");
        End(index);
        return;
    }
    job.opening = true;
    wire_.Request(SftpOpen, {std::uint32_t(index), Open})
        .Text(get.remotePath)
        .U32(kSftpOpenRead)
        .NoAttributes()
        .Finish();
}

void SftpGetBatch::SendMore(std::size_t index)
{
    Job& job = state_[index];
    if (job.failing || job.opening || job.closing)
        return;
    // The budget is tested before a read is added, so the total may pass it by less than one
    // chunk.
    while (job.reads < kReadsPerFile && readsInFlight_ < kReadBudget) {
        if (!job.gaps.empty()) {
            const auto gap = job.gaps.front();
            job.gaps.pop_front();
            SendRead(index, gap.first, gap.second);
        } else if (!job.sized && job.next == 0) {
            // The first chunk goes out with the size's request: small files take one trip.
            SendRead(index, 0, kReadChunk);
            // This may lie past the end of a small file; OnSized brings it back.
            job.next = kReadChunk;
        } else if (job.sized && job.next < job.size) {
            // The last chunk is cut to the size: 70000 bytes are asked for as 32768, 32768 and
            // 4464.
            const auto length =
                std::uint32_t(std::min<std::uint64_t>(kReadChunk, job.size - job.next));
            SendRead(index, job.next, length);
            job.next += length;
        } else {
            break;
        }
    }
}

void SftpGetBatch::SendRead(std::size_t index, std::uint64_t offset, std::uint32_t length)
{
    Job& job = state_[index];
    // The record keeps offset and length because a data reply carries neither; OnData needs them
    // to place the bytes.
    wire_.Request(SftpRead, {std::uint32_t(index), Read, offset, length})
        .Text(job.handle)
        .U64(offset)
        .U32(length)
        .Finish();
    ++job.reads;
    readsInFlight_ += length;
}

// A file not yet whole goes; one committed only waits for its close.
void SftpGetBatch::Stop(std::size_t index)
{
    const Job& job = state_[index];
    if (!job.committed && !job.failing) {
        Abandon(index, StoppedText());
        // With the budget used up a job may have no request in flight, and then no reply would
        // come to move it on to its close.
        Advance(index);
    }
}

void SftpGetBatch::Drop(std::size_t index)
{
    End(index);
}

void SftpGetBatch::OnReply(const SftpRequestRecord& request, const SftpReply& reply)
{
    const std::size_t index = request.job;
    // The range is tested first, since IsOpen indexes by job. A job that has ended is owed no more
    // answers.
    if (index >= state_.size() || !IsOpen(index))
        return (void)wire_.Break("The server answered for a file no longer read.");
    Job& job = state_[index];
    const auto step = static_cast<Step>(request.step);
    // A status may answer any step; a handle, attributes or data fit only their own.
    const bool expected = reply.type == SftpStatus || (step == Open && reply.type == SftpHandle) ||
                          (step == Fstat && reply.type == SftpAttrs) ||
                          (step == Read && reply.type == SftpData);
    if (!expected)
        return (void)wire_.Break("The server sent a reply of type " + std::to_string(reply.type) +
                                 " to a download's request.");
    switch (step) {
    case Open:
        OnOpened(index, reply);
        break;
    case Fstat:
        OnSized(index, reply);
        break;
    case Read:
        // Settled before the answer is looked at, so failed and short reads give back their share
        // as well. Advance relies on the count reaching zero.
        --job.reads;
        readsInFlight_ -= request.length;
        if (reply.type == SftpData)
            OnData(index, request, reply);
        else
            OnReadStatus(index, request, reply);
        break;
    case Close:
        // The bytes are all in hand or the file is given up: the close's answer
        // changes neither.
        job.handle.clear();
        End(index);
        return;
    }
    Advance(index);
}

void SftpGetBatch::OnOpened(std::size_t index, const SftpReply& reply)
{
    Job& job = state_[index];
    job.opening = false;
    if (reply.type != SftpHandle) {
        Abandon(index, jobs_[index].remotePath + ": " + SftpStatusText(reply));
        return;
    }
    // Kept even when the job was given up meanwhile, so that Advance can close it on the server.
    job.handle = reply.handle;
    if (job.failing)
        return;
    job.statting = true;
    wire_.Request(SftpFstat, {std::uint32_t(index), Fstat}).Text(job.handle).Finish();
}

void SftpGetBatch::OnSized(std::size_t index, const SftpReply& reply)
{
    Job& job = state_[index];
    job.statting = false;
    if (reply.type != SftpAttrs) {
        Abandon(index, jobs_[index].remotePath + ": " + SftpStatusText(reply));
        return;
    }
    if (!reply.attributes.hasSize) {
        Abandon(index, jobs_[index].remotePath + ": the server gave no size for it.");
        return;
    }
    job.sized = true;
    job.size = reply.attributes.size;
    job.timed = reply.attributes.hasTimes;
    job.atime = reply.attributes.atime;
    job.mtime = reply.attributes.mtime;
    // A file of 10000 bytes has next at 32768 after its first read; it comes down to 10000 and no
    // further chunk is due.
    if (job.next > job.size)
        job.next = job.size;
}

void SftpGetBatch::OnData(std::size_t index, const SftpRequestRecord& request,
                          const SftpReply& reply)
{
    Job& job = state_[index];
    if (reply.dataSize > request.length)
        return (void)wire_.Break("The server sent more bytes than were asked for.");
    // Late answers to a job already given up are dropped.
    if (job.failing)
        return;
    // Asking again after an empty answer would never end.
    if (reply.dataSize == 0) {
        Abandon(index, jobs_[index].remotePath + ": the server answered a read with no bytes.");
        return;
    }
    const std::uint64_t end = request.offset + reply.dataSize;
    if (job.sized && end > job.size) {
        Abandon(index, jobs_[index].remotePath + ": the file grew while it was downloaded.");
        return;
    }
    Store(index, request.offset, reply.data, reply.dataSize);
    // A short read: the rest of the range is asked again, unless it lies past the end.
    const std::uint64_t asked = request.offset + request.length;
    // If 32768 bytes were asked for at 0 and 20000 came, the gap is 12768 bytes from 20000. With a
    // known size of 25000 it is only 5000.
    if (reply.dataSize < request.length && (!job.sized || end < std::min(asked, job.size)))
        job.gaps.emplace_back(end,
                              std::uint32_t((job.sized ? std::min(asked, job.size) : asked) - end));
}

void SftpGetBatch::OnReadStatus(std::size_t index, const SftpRequestRecord& request,
                                const SftpReply& reply)
{
    Job& job = state_[index];
    if (job.failing)
        return;
    // An end of file at or past the size is normal, as for an empty file or a gap asked for before
    // the size was known. One that comes before the size is let through; the byte count in Commit
    // catches it if the file proves longer.
    if (reply.status != SftpEof)
        Abandon(index, jobs_[index].remotePath + ": " + SftpStatusText(reply));
    else if (job.sized && request.offset < job.size)
        Abandon(index, jobs_[index].remotePath + ": the file ended at " +
                           std::to_string(request.offset) + " bytes while the server gave " +
                           std::to_string(job.size) + ".");
}

void SftpGetBatch::Store(std::size_t index, std::uint64_t offset, const char* data,
                         std::uint32_t size)
{
    Job& job = state_[index];
    std::uint32_t written = 0;
    // pwrite may take only part of the data, so the loop goes on from what was written. Giving the
    // offset lets chunks arrive in any order.
    while (written < size) {
        const ssize_t n = ::pwrite(job.file->Descriptor(), data + written, size - written,
                                   off_t(offset + written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so it is reported as an I/O error.
            Abandon(index, "Unable to write local file: " + jobs_[index].localPath + " (" +
                               std::strerror(n < 0 ? errno : EIO) + ")");
            return;
        }
        written += std::uint32_t(n);
    }
    Digest(index, offset, data, size);
    // Counted only once the whole piece is on file, because Commit compares this total with the
    // size.
    Moved(index, size);
}

// The digest takes the bytes in order: bytes ahead of it wait for those before.
void SftpGetBatch::Digest(std::size_t index, std::uint64_t offset, const char* data,
                          std::uint32_t size)
{
    BackgroundDigest* digest = jobs_[index].digest;
    Job& job = state_[index];
    if (!digest || size == 0)
        return;
    if (offset != job.digested) {
        // Copied, because the reply's data points into the bytes given to the decoder.
        job.early.emplace(offset, std::string(data, size));
        return;
    }
    digest->Update(data, size);
    job.digested += size;
    // The map is sorted by offset, so only its front can fit. If the chunk at 32768 came first, it
    // waits until the one at 0 moves digested to 32768; then it is taken too, and the loop stops
    // at the next hole.
    for (auto next = job.early.begin(); next != job.early.end() && next->first == job.digested;
         next = job.early.erase(next)) {
        digest->Update(next->second.data(), next->second.size());
        job.digested += next->second.size();
    }
}

void SftpGetBatch::Advance(std::size_t index)
{
    Job& job = state_[index];
    // With answers still owed, the handle must not be closed nor the file committed; the reply
    // that settles the last one calls again.
    if (job.opening || job.statting || job.reads > 0 || job.closing)
        return;
    if (job.failing) {
        // Without a handle the open failed, and there is nothing to close on the server.
        if (job.handle.empty()) {
            End(index);
            return;
        }
    } else if (!job.sized || job.next < job.size || !job.gaps.empty()) {
        return;
    } else {
        // If this fails it marks the job failing, and the close below is sent all the same.
        Commit(index);
    }
    job.closing = true;
    wire_.Request(SftpClose, {std::uint32_t(index), Close}).Text(job.handle).Finish();
}

void SftpGetBatch::Commit(std::size_t index)
{
    const SftpGet& get = jobs_[index];
    Job& job = state_[index];
    if (outcomes_[index].bytes != job.size) {
        Abandon(index, get.remotePath + ": " + std::to_string(outcomes_[index].bytes) +
                           " bytes came of the " + std::to_string(job.size) + " the server gave.");
        return;
    }
    if (get.keepServerTime && job.timed) {
        const timespec times[2] = {{time_t(job.atime), 0}, {time_t(job.mtime), 0}};
        ::futimens(job.file->Descriptor(), times);
    }
    // Only a file that was there before is worth the wait for the disk.
    const bool replacing = ::access(get.localPath.c_str(), F_OK) == 0;
    std::string error;
    // The test for an existing file has to come before this, since a successful commit puts a file
    // at that path.
    if (!job.file->Commit(DownloadedFileMode(get.localPath, get.mode), &error, replacing)) {
        Abandon(index, "Unable to write local file: " + get.localPath + " (" + error + ")");
        return;
    }
    job.committed = true;
    outcomes_[index].done = true;
}

void SftpGetBatch::Abandon(std::size_t index, const std::string& why)
{
    // The job stays open: replies under way still need it, and Advance or End finishes it later.
    state_[index].failing = true;
    Fail(index, why);
}

void SftpGetBatch::End(std::size_t index)
{
    state_[index].file.reset();
    Finish(index);
}

} // namespace orv

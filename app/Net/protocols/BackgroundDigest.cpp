#include "Net/protocols/BackgroundDigest.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace orv {
namespace {

// The receive loop hands over what one read gave, often far less than this; gathering
// it spares a hand-over (and a wake of the thread) per read.
const size_t kBlockSize = 1 << 20;
// Enough to ride out a pause of either side.
const size_t kBlocksAhead = 8;
// Digested as they come: most files of a batch end before a thread would pay.
const size_t kInPlace = 16 * 1024;

} // namespace

BackgroundDigest::BackgroundDigest(int kind, Idle idle) : stream_(kind), idle_(idle) {}

BackgroundDigest::~BackgroundDigest()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        dropping_ = true;
        full_.clear();
        filling_.clear();
    }
    EndThread();
    if (file_ >= 0)
        ::close(file_);
}

void BackgroundDigest::Update(const void* bytes, size_t count)
{
    const char* from = static_cast<const char*>(bytes);
    // No thread has started before this many bytes.
    if (given_ < kInPlace) {
        const size_t now = std::min(count, kInPlace - given_);
        stream_.Update(from, now);
        given_ += now;
        from += now;
        count -= now;
    }
    while (count > 0) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return full_.size() < kBlocksAhead; });
        const size_t taken = std::min(count, kBlockSize - filling_.size());
        Gather(from, taken, lock);
        given_ += taken;
        from += taken;
        count -= taken;
    }
}

void BackgroundDigest::Written(int fd, std::uint64_t end)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (file_ < 0 && !unreadable_) {
        file_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        unreadable_ = file_ < 0;
    }
    if (unreadable_)
        return;
    const bool block = end - read_ >= kBlockSize && written_ - read_ < kBlockSize;
    written_ = end;
    // A small file's bytes wait in it for Finish.
    if (!running_ && end >= kInPlace)
        StartThread(lock);
    else if (running_ && block)
        changed_.notify_all();
}

void BackgroundDigest::Gather(const char* bytes, size_t count, std::unique_lock<std::mutex>& lock)
{
    // Grows towards a whole block as the bytes come: a short file's tail holds no more.
    const size_t size = filling_.size() + count;
    if (filling_.capacity() < size)
        filling_.reserve(std::min(kBlockSize, std::max(size, 2 * filling_.capacity())));
    filling_.insert(filling_.end(), bytes, bytes + count);
    const bool whole = filling_.size() == kBlockSize;
    if (whole) {
        full_.push_back(std::move(filling_));
        filling_.clear();
        if (!spare_.empty()) {
            filling_.swap(spare_.back());
            spare_.pop_back();
        }
    }
    if (!running_)
        StartThread(lock);
    else if (whole)
        changed_.notify_all();
}

void BackgroundDigest::StartThread(std::unique_lock<std::mutex>& lock)
{
    running_ = true;
    lock.unlock();
    // One that went idle has cleared running_ and returns without the lock.
    if (thread_.joinable())
        thread_.join();
    try {
        thread_ = std::thread([this] { Digest(); });
    } catch (const std::system_error&) {
        // No thread to be had: the bytes are digested here, slower but whole.
        DigestQueued();
    }
}

void BackgroundDigest::DigestQueued()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    running_ = false;
    if (file_ >= 0)
        DigestFileHere();
    for (const std::vector<char>& block : full_)
        stream_.Update(block.data(), block.size());
    full_.clear();
}

std::string BackgroundDigest::Finish()
{
    EndThread();
    const std::lock_guard<std::mutex> lock(mutex_);
    if (file_ >= 0)
        DigestFileHere();
    stream_.Update(filling_.data(), filling_.size());
    std::vector<char>().swap(filling_);
    const std::string text = stream_.Finish();
    return unreadable_ ? std::string() : text;
}

// The thread digests the blocks handed over and ends; the bytes still gathering stay.
void BackgroundDigest::EndThread()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void BackgroundDigest::Digest()
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (file_ >= 0)
        DigestFile(lock);
    else
        DigestBlocks(lock);
    std::vector<std::vector<char>>().swap(spare_);
    running_ = false;
}

void BackgroundDigest::DigestBlocks(std::unique_lock<std::mutex>& lock)
{
    for (;;) {
        changed_.wait_for(lock, idle_, [this] { return ending_ || !full_.empty(); });
        std::vector<char> block;
        if (!full_.empty()) {
            block = std::move(full_.front());
            full_.pop_front();
            changed_.notify_all();
        } else if (!ending_ && !filling_.empty()) {
            // No bytes came for a while: the part block goes too, so a digest left
            // waiting for its end keeps none of them.
            block.swap(filling_);
        } else {
            return;
        }
        lock.unlock();
        stream_.Update(block.data(), block.size());
        lock.lock();
        if (block.capacity() == kBlockSize) {
            block.clear();
            spare_.push_back(std::move(block));
        }
    }
}

// A whole block at a time while the file grows, what there is once it stops.
void BackgroundDigest::DigestFile(std::unique_lock<std::mutex>& lock)
{
    std::vector<char> buffer(kBlockSize);
    for (;;) {
        changed_.wait_for(lock, idle_,
                          [this] { return ending_ || written_ - read_ >= kBlockSize; });
        const std::uint64_t count = std::min<std::uint64_t>(written_ - read_, kBlockSize);
        if (dropping_ || unreadable_ || count == 0)
            return;
        const std::uint64_t at = read_;
        lock.unlock();
        const bool read = ReadBack(buffer.data(), count, at);
        if (read)
            stream_.Update(buffer.data(), count);
        lock.lock();
        unreadable_ = !read;
        read_ += count;
    }
}

void BackgroundDigest::DigestFileHere()
{
    std::vector<char> buffer(std::min<std::uint64_t>(written_ - read_, kBlockSize));
    while (!unreadable_ && read_ < written_) {
        const std::uint64_t count = std::min<std::uint64_t>(written_ - read_, kBlockSize);
        unreadable_ = !ReadBack(buffer.data(), count, read_);
        if (!unreadable_)
            stream_.Update(buffer.data(), count);
        read_ += count;
    }
}

bool BackgroundDigest::ReadBack(char* into, std::uint64_t count, std::uint64_t at)
{
    while (count > 0) {
        const ssize_t n = ::pread(file_, into, count, off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        into += n;
        at += std::uint64_t(n);
        count -= std::uint64_t(n);
    }
    return true;
}

} // namespace orv

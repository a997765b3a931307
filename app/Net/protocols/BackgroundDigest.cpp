#include "Net/protocols/BackgroundDigest.h"

#include <algorithm>

namespace orv {
namespace {

// The receive loop hands over what one read gave, often far less than this; gathering
// it spares a hand-over (and a wake of the thread) per read.
const size_t kBlockSize = 1 << 20;
// Enough to ride out a pause of either side.
const size_t kBlocksAhead = 8;

} // namespace

BackgroundDigest::BackgroundDigest(int kind) : stream_(kind), thread_([this] { Digest(); }) {}

BackgroundDigest::~BackgroundDigest()
{
    Stop();
}

void BackgroundDigest::Update(const void* bytes, size_t count)
{
    const char* from = static_cast<const char*>(bytes);
    while (count > 0) {
        if (filling_.capacity() < kBlockSize)
            filling_.reserve(kBlockSize);
        const size_t taken = std::min(count, kBlockSize - filling_.size());
        filling_.insert(filling_.end(), from, from + taken);
        from += taken;
        count -= taken;
        if (filling_.size() == kBlockSize)
            HandOver();
    }
}

void BackgroundDigest::HandOver()
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return full_.size() < kBlocksAhead; });
    full_.push_back(std::move(filling_));
    filling_.clear();
    if (!spare_.empty()) {
        filling_.swap(spare_.back());
        spare_.pop_back();
        filling_.clear();
    }
    changed_.notify_all();
}

std::string BackgroundDigest::Finish()
{
    Stop();
    return stream_.Finish();
}

void BackgroundDigest::Stop()
{
    if (!filling_.empty())
        HandOver();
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
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || !full_.empty(); });
        if (full_.empty())
            return;
        std::vector<char> block = std::move(full_.front());
        full_.pop_front();
        changed_.notify_all();
        lock.unlock();
        stream_.Update(block.data(), block.size());
        lock.lock();
        spare_.push_back(std::move(block));
    }
}

} // namespace orv

#include "Net/protocols/BackgroundDigest.h"

#include <cstring>

namespace orv {
namespace {

// Enough to ride out a pause of either side, little enough to stay in the caches.
const size_t kBlocksAhead = 8;

} // namespace

BackgroundDigest::BackgroundDigest(int kind) : stream_(kind), thread_([this] { Digest(); }) {}

BackgroundDigest::~BackgroundDigest()
{
    Stop();
}

void BackgroundDigest::Update(const void* bytes, size_t count)
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return full_.size() < kBlocksAhead; });
    std::vector<char> block;
    if (!spare_.empty()) {
        block.swap(spare_.back());
        spare_.pop_back();
    }
    lock.unlock();
    block.resize(count);
    std::memcpy(block.data(), bytes, count);
    lock.lock();
    full_.push_back(std::move(block));
    changed_.notify_all();
}

std::string BackgroundDigest::Finish()
{
    Stop();
    return stream_.Finish();
}

void BackgroundDigest::Stop()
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

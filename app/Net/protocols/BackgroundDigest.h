// A digest of a download's bytes computed on a thread of its own, so that the
// transfer goes on receiving while the bytes before are digested.
#pragma once

#include "files/FileDigest.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orv {

class BackgroundDigest
{
public:
    explicit BackgroundDigest(int kind);
    // Waits for the thread.
    ~BackgroundDigest();
    BackgroundDigest(const BackgroundDigest&) = delete;
    BackgroundDigest& operator=(const BackgroundDigest&) = delete;

    // Copies the bytes; waits only while the thread is several blocks behind.
    void Update(const void* bytes, size_t count);
    // The digest text of all bytes given, as DigestStream::Finish gives it.
    std::string Finish();

private:
    void HandOver();
    void Digest();
    void Stop();

    DigestStream stream_;
    std::vector<char> filling_; // only the receiving thread's
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<char>> full_;
    std::vector<std::vector<char>> spare_;
    bool ending_ = false;
    std::thread thread_;
};

} // namespace orv

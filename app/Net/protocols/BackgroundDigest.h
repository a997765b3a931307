// A digest of a download's bytes computed on a thread of its own, so that the
// transfer goes on receiving while the bytes before are digested. A batch holds one
// digest per file until its end: a small file's bytes are digested as they come,
// without a thread, and a larger one's thread digests what is left and ends once no
// bytes have come for a while, so that a waiting digest holds neither a thread nor
// the file's bytes.
#pragma once

#include "files/FileDigest.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orv {

class BackgroundDigest
{
public:
    using Idle = std::chrono::milliseconds;

    explicit BackgroundDigest(int kind, Idle idle = Idle(20));
    // Ends the thread; bytes not yet digested are dropped.
    ~BackgroundDigest();
    BackgroundDigest(const BackgroundDigest&) = delete;
    BackgroundDigest& operator=(const BackgroundDigest&) = delete;

    // A digest takes its bytes one way only, from one thread.
    // Copies the bytes; waits only while the thread is several blocks behind.
    void Update(const void* bytes, size_t count);
    // The bytes of the file are written up to end: the thread reads them back from it,
    // so the receiving thread copies none and never waits. The descriptor is
    // duplicated: the file may be closed or renamed before Finish.
    void Written(int fd, std::uint64_t end);
    // The digest text of all bytes given, as DigestStream::Finish gives it; empty
    // when the file could not be read back.
    std::string Finish();

private:
    void Gather(const char* bytes, size_t count, std::unique_lock<std::mutex>& lock);
    void StartThread(std::unique_lock<std::mutex>& lock);
    void DigestQueued();
    void Digest();
    void DigestBlocks(std::unique_lock<std::mutex>& lock);
    void DigestFile(std::unique_lock<std::mutex>& lock);
    // Reads and digests the file's bytes up to written_ where no thread runs.
    void DigestFileHere();
    bool ReadBack(char* into, std::uint64_t count, std::uint64_t at);
    void EndThread();

    // Fed by one thread at a time: the caller before the first thread starts and after
    // the last ends, else the digest thread.
    DigestStream stream_;
    const Idle idle_;
    size_t given_ = 0; // only the caller's
    std::mutex mutex_;
    std::condition_variable changed_;
    // Guarded by mutex_.
    std::vector<char> filling_;
    std::deque<std::vector<char>> full_;
    std::vector<std::vector<char>> spare_;
    int file_ = -1; // set before the thread starts, closed after it ended
    std::uint64_t written_ = 0;
    std::uint64_t read_ = 0;
    bool unreadable_ = false;
    bool running_ = false;
    bool ending_ = false;
    bool dropping_ = false;
    // Started and joined by the caller only.
    std::thread thread_;
};

} // namespace orv

// Many SFTP requests in flight over one channel, so a batch of small files pays
// the server's round trip once rather than four times a file. Each job keeps its
// own outcome; a stop ends the batch with the jobs not begun left untouched.
#pragma once

#include "Net/protocols/SftpByteChannel.h"
#include "Net/protocols/SftpPacket.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv {

class BackgroundDigest;

struct SftpPut
{
    std::string localPath;  // read with O_NOFOLLOW: a link is refused
    std::string remotePath; // the name the file has once whole
    // Empty: written under remotePath itself. Else written under this name and
    // renamed over remotePath when whole; a failure removes it, except when only
    // the rename failed, which keeps it and says so.
    std::string stagingPath;
    // The permission bits the file is made with and has once whole, as a copy keeps its
    // source's (a file it replaces takes them too); never more than these while it is
    // written, whatever the server's umask lets through.
    std::uint32_t mode = 0644;
    // Set: the file takes these times once whole, as a copy keeps its source's.
    bool setTimes = false;
    std::uint32_t atime = 0;
    std::uint32_t mtime = 0;
};

struct SftpGet
{
    std::string remotePath;
    // Written to a private temporary file beside it (O_EXCL, 0600), renamed into
    // place only when the bytes read equal the server's size; a failure or a stop
    // leaves localPath as it was.
    std::string localPath;
    bool keepServerTime = true;         // the local file takes the server's mtime
    int mode = -1;                      // the server file's bits as listed; -1 none
    BackgroundDigest* digest = nullptr; // not owned; fed every byte in order
};

struct SftpOutcome
{
    bool done = false;
    std::string failure; // the server's or the system's words when !done
    std::uint64_t bytes = 0;
    // What a whole upload could not keep (its time, its permission bits), in the
    // server's words; empty when all was kept.
    std::string unkept;
};

class SftpPipeline
{
public:
    using Stop = std::function<bool()>;
    // Bytes moved so far in this call, over all its jobs.
    using Progress = std::function<void(std::uint64_t bytes)>;

    explicit SftpPipeline(SftpByteChannel& channel);
    ~SftpPipeline();
    SftpPipeline(const SftpPipeline&) = delete;
    SftpPipeline& operator=(const SftpPipeline&) = delete;

    // The protocol's greeting; false with the reason when the server speaks no
    // SFTP version 3 or the channel fails.
    bool Start(std::string& failure);

    // One outcome per job, in the jobs' order.
    std::vector<SftpOutcome> Put(const std::vector<SftpPut>& jobs, const Stop& stop,
                                 const Progress& progress);
    std::vector<SftpOutcome> Get(const std::vector<SftpGet>& jobs, const Stop& stop,
                                 const Progress& progress);
    // One folder; a folder already there is success when existingIsFine (made, when
    // given, tells which).
    bool MakeFolder(const std::string& path, bool existingIsFine, std::string& failure,
                    bool* made = nullptr);
    // The entry at path takes the permission bits and, when given, the modification
    // time (its access time then too).
    bool SetAttributes(const std::string& path, const SftpAttributes& attributes,
                       std::string& failure);
    // The entries of the folder at path, "." and ".." left out, each with the server's
    // ls -l line and its attributes (times to the second).
    bool List(const std::string& path, std::vector<SftpNameEntry>& entries, std::string& failure,
              const Stop& stop);

    // False once the channel failed: the pipeline cannot be used again.
    bool Usable() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace orv

// A folder that belongs to this test process: made below base as "<prefix>-<pid>-XXXXXX"
// with the given mode, removed when the process ends (never by a forked child that runs
// the exit handlers). Folders of the same prefix left by processes that no longer run,
// as a killed test program leaves them, are removed on the way.
#pragma once

#include <string>
#include <sys/types.h>

class ProcessFolder
{
public:
    // Throws std::runtime_error when the folder cannot be made.
    ProcessFolder(const std::string& base, const std::string& prefix, mode_t mode);
    ~ProcessFolder();
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    pid_t owner_;
};

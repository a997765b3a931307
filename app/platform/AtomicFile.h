// Replaces a file only by complete new contents: the bytes go to a temporary file
// beside the target, are synced, and the temporary file is renamed over the target.
// A failure at any step leaves the old file as it was.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <utility>

namespace zdPlatform {

// The permission bits a replacement of path takes: the file's own, or for a new file
// 0666 less the creation mask.
mode_t ReplacementMode(const std::string& path);

// Keeps the target's permission bits; a new file gets 0666 less the creation mask.
// On failure returns false and describes the step that failed in *error.
bool ReplaceFileContents(const std::string& path, const std::string& bytes,
                         std::string* error = nullptr);

// The temporary file of one replacement, for contents written piece by piece. It is
// made new (mode 0600, never through a link) beside the target, and it takes the
// target's place only in Commit; a replacement that is not committed, or whose commit
// fails, is removed again and leaves the target as it was.
class ReplacementFile
{
public:
    enum class Naming
    {
        Named,   // the temporary file has a random name beside the target from the start
        Unnamed, // it gets one only in Commit (where the file system allows), so a
                 // process killed while writing leaves nothing behind
    };

    explicit ReplacementFile(std::string target, Naming naming = Naming::Named)
        : m_target(std::move(target)), m_naming(naming)
    {
    }
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool Create(std::string* error = nullptr);
    // The open temporary file, for writing, reading back and setting its times; -1
    // when none.
    int Descriptor() const { return m_fd; }
    bool Write(const void* bytes, std::size_t length, std::string* error = nullptr);
    // Gives the file mode, syncs it, renames it over the target and syncs the folder.
    // Without sync the data may still be on its way to the disk: for a target that
    // held nothing to lose, where a lost new file costs less than the wait.
    bool Commit(mode_t mode, std::string* error = nullptr, bool sync = true);

private:
    void Discard();
    bool GiveName(std::string* error);

    std::string m_target;
    Naming m_naming;
    std::string m_temp;
    int m_fd = -1;
};

} // namespace zdPlatform

// A folder, and what lies below it, reached one name at a time without ever
// following a symbolic link: what is written below the folder stays below it,
// whatever links or files were planted there before. Files are made new under a
// random name and renamed into place, so a half-written file never carries its name.
#pragma once

#include <cstdint>
#include <string>

namespace zdPlatform {

// A name for a new entry no other is likely to have: ".zd-" and 24 random
// hexadecimal digits; empty when no random bytes could be had.
std::string RandomEntryName();
// Whether name has that form.
bool IsRandomEntryName(const std::string& name);

class ConfinedFolder
{
public:
    ConfinedFolder() = default;
    ~ConfinedFolder();
    ConfinedFolder(ConfinedFolder&& other) noexcept;
    ConfinedFolder& operator=(ConfinedFolder&& other) noexcept;
    ConfinedFolder(const ConfinedFolder&) = delete;
    ConfinedFolder& operator=(const ConfinedFolder&) = delete;

    // The root: an existing folder, found the ordinary way (the links of the path
    // the caller chose are followed; nothing below it is).
    bool OpenRoot(const std::string& path, std::string* error);
    bool IsOpen() const { return m_fd >= 0; }
    int Descriptor() const { return m_fd; }

    // The subfolder name (one component), made with mode 0755 less the creation mask
    // when it is missing. Fails on a link, a file or anything else in its place.
    bool EnterOrMake(const std::string& name, ConfinedFolder& sub, std::string* error) const;
    // The same without making it.
    bool Enter(const std::string& name, ConfinedFolder& sub, std::string* error) const;

    // Bytes an ordinary user may still write on the folder's file system.
    std::uint64_t FreeBytes() const;

    // A new empty file with a random name (mode 0666 less the creation mask), open
    // for writing; -1 on failure.
    int CreateTemp(std::string& tempName, std::string* error) const;
    // Moves tempName over name (a file there is replaced, a folder is not).
    bool RenameInto(const std::string& tempName, const std::string& name, std::string* error) const;
    void Remove(const std::string& name) const;
    // The regular file name, open for reading; -1 for a link, a folder or a missing file.
    int OpenFile(const std::string& name) const;

private:
    int m_fd = -1;
};

} // namespace zdPlatform

// The start-up clean-up deletes folders by their names in the temporary folder, which
// any program of the user (or another user) can fill. Input: entries, each a kind byte
// and a name up to a zero byte; a kind with bit 7 set names its entry by a UUID made
// from the name's bytes instead. The clean-up must remove exactly the folders of
// ended runs of ours: named by an upper-case UUID, owned by us, holding a run lock
// that nobody holds, and not this run's own. Everything else stays, and so does every
// file a link inside the folder points at.
#include "driver/FuzzInput.h"
#include "driver/MemoryTempFolder.h"
#include "mainframe/StaleTempFolders.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr char kLockName[] = ".zdx-run.lock";

enum Kind
{
    kEndedRun,    // a run folder whose lock is free: the only kind to remove
    kRunningRun,  // its lock is held
    kNoLock,      // a folder without a lock
    kLockIsLink,  // its lock is a link to a free lock elsewhere
    kOtherOwner,  // an ended run of another user
    kFile,        // a plain file
    kLinkToEnded, // a link to an ended run's folder elsewhere
    kOwn,         // this run's own folder, its lock free
    kKinds
};

struct Entry
{
    Kind kind;
    std::string name;
    bool removable = false;
};

std::string UuidOf(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string uuid;
    for (int i = 0; i < 32; ++i) {
        const unsigned char byte = i / 2 < static_cast<int>(bytes.size()) ? bytes[i / 2] : 0;
        uuid += digits[i % 2 ? byte & 0x0F : byte >> 4];
        if (i == 7 || i == 11 || i == 15 || i == 19)
            uuid += '-';
    }
    return uuid;
}

bool IsUpperUuid(const std::string& name)
{
    if (name.size() != 36)
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !(std::isdigit(c) || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

void WriteLock(const std::string& folder)
{
    TempDir::WriteFile(folder + "/" + kLockName, "");
    TempDir::WriteFile(folder + "/kept", "a file of the run");
}

// A folder outside the cleaned one with a free lock: links point here.
struct Elsewhere
{
    explicit Elsewhere(const TempDir& root) : folder(root.File("elsewhere"))
    {
        ::mkdir(folder.c_str(), 0700);
        WriteLock(folder);
    }
    bool Whole() const
    {
        return TempDir::Exists(folder + "/" + kLockName) && TempDir::Exists(folder + "/kept");
    }
    std::string folder;
};

// Makes the entry in base; false when it cannot be made as asked (then it is left out).
bool Make(const std::string& base, const Entry& entry, const Elsewhere& elsewhere,
          std::vector<int>& held)
{
    const std::string path = base + "/" + entry.name;
    switch (entry.kind) {
    case kFile:
        TempDir::WriteFile(path, "not a folder");
        return true;
    case kLinkToEnded:
        return ::symlink(elsewhere.folder.c_str(), path.c_str()) == 0;
    default:
        break;
    }
    if (::mkdir(path.c_str(), 0700) != 0)
        return false;
    switch (entry.kind) {
    case kEndedRun:
    case kOwn:
        WriteLock(path);
        return true;
    case kRunningRun: {
        const int fd = HoldRunLock(path);
        if (fd < 0)
            return false;
        held.push_back(fd);
        TempDir::WriteFile(path + "/kept", "a file of the run");
        return true;
    }
    case kNoLock:
        TempDir::WriteFile(path + "/kept", "a file");
        return true;
    case kLockIsLink:
        return ::symlink((elsewhere.folder + "/" + kLockName).c_str(),
                         (path + "/" + kLockName).c_str()) == 0;
    case kOtherOwner:
        WriteLock(path);
        return ::chown(path.c_str(), 65534, 65534) == 0;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    UseMemoryTempFolder();
    FuzzInput input(data, size);
    TempDir root;
    const std::string base = root.File("tmp");
    ::mkdir(base.c_str(), 0700);
    const Elsewhere elsewhere(root);

    std::vector<Entry> entries;
    std::set<std::string> names;
    std::string own;
    while (!input.Empty() && entries.size() < 12) {
        const std::uint8_t kindByte = input.Byte();
        std::string name = input.Field('\0').substr(0, 48);
        if (kindByte & 0x80)
            name = UuidOf(name);
        for (char& c : name)
            if (c == '/')
                c = '_';
        const Kind kind = static_cast<Kind>((kindByte & 0x7F) % kKinds);
        if (name.empty() || name == "." || name == ".." || !names.insert(name).second ||
            (kind == kOwn && !own.empty()))
            continue;
        Entry entry{kind, name};
        entry.removable = kind == kEndedRun && IsUpperUuid(name);
        if (kind == kOwn)
            own = base + "/" + name;
        entries.push_back(entry);
    }
    std::vector<int> held;
    std::vector<Entry> made;
    for (const Entry& entry : entries)
        if (Make(base, entry, elsewhere, held))
            made.push_back(entry);

    const int removed = RemoveStaleTempFolders(base, own);

    int expected = 0;
    for (const Entry& entry : made) {
        struct stat info;
        const bool there = ::lstat((base + "/" + entry.name).c_str(), &info) == 0;
        if (entry.removable) {
            ++expected;
            FUZZ_CHECK(!there);
        } else {
            FUZZ_CHECK(there);
            if (entry.kind != kFile && entry.kind != kLinkToEnded && entry.kind != kLockIsLink)
                FUZZ_CHECK(TempDir::Exists(base + "/" + entry.name + "/kept"));
        }
    }
    FUZZ_CHECK(removed == expected);
    FUZZ_CHECK(elsewhere.Whole());
    for (int fd : held)
        ::close(fd);
    return 0;
}

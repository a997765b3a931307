/*
 * Copies, replaces, creates and deletes single items below folders that are already open, working
 * on descriptors and one-component names. A copy runs in two stages: StageCopy checks the source
 * against what the comparison saw and builds a temporary item in the target folder, then a
 * StagedCopy holds that item until Commit, or CloseUnsynced followed by PutInPlace, gives it its
 * real name. Deletions repeat the same check right before they act. Temporary items are reported
 * with NotePlaced once they exist and with NoteGone once the name is given up. Failures travel as
 * a false result with a StepError filled in.
 */
#include "platform/ConfinedItems.h"

#include "platform/PlacedEntries.h"
#include "platform/TreeRemoval.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zdPlatform {

// StepError stores the reason as a std::string, so a caller recognises one of these by its text,
// not by the pointer. Changing the wording here changes what such a caller has to compare with.
const char* const kVanished = "vanished";
const char* const kChanged = "changed since the comparison";
const char* const kNotEmpty = "holds entries that are not shown; kept";
const char* const kOtherKind = "no file, folder or link; skipped";
const char* const kStopped = "stopped";

namespace {

// The result is false in every case, so a caller can fill in the error and leave in a single
// return statement.
bool FailStep(StepError& error, const std::string& step, const std::string& reason)
{
    error.step = step;
    error.reason = reason;
    return false;
}

// Takes the code as an argument because clean-up calls such as unlinkat may overwrite errno before
// the failure is reported. ENOENT becomes kVanished, so a missing item reads the same from every
// step that reports through here.
bool FailErrno(StepError& error, const std::string& step, int code)
{
    return FailStep(error, step, code == ENOENT ? std::string(kVanished) : std::strerror(code));
}

bool Matches(const struct stat& info, const ItemFacts& expected)
{
    if (EntryKindOfMode(info.st_mode) != expected.kind)
        return false;
    // A folder matches by kind alone: its size and time change whenever an entry is added or
    // removed, which a synchronisation does itself.
    if (expected.kind == EntryKind::Folder)
        return true;
    // The comparison keeps whole seconds.
    const int64_t seconds =
        expected.mtimeMs >= 0 ? expected.mtimeMs / 1000 : -((-expected.mtimeMs + 999) / 1000);
    // The division above rounds down on both sides of 1970, as tv_sec does: 1500 ms gives 1, and
    // -1500 ms gives -((1500 + 999) / 1000) = -2, where plain division would give -1. Nanoseconds
    // are left out, so an edit within the same second that keeps the size still matches.
    return static_cast<uint64_t>(info.st_size) == expected.size && info.st_mtim.tv_sec == seconds;
}

// Stricter than Matches: it compares two looks at the source taken during one copy, so nanoseconds
// and the inode count too. A different file renamed over the name is noticed by its inode even
// when size and time agree.
bool SameContentsState(const struct stat& a, const struct stat& b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ino == b.st_ino;
}

// Between blocks a stop is asked, so a large file does not hold up a stopped run.
constexpr uint64_t kBlockBytes = uint64_t{8} << 20;

// code: errno, 0 for a short source, -2 for a stop.
bool CopyItemBytes(int from, int to, uint64_t size, int& code, const std::function<bool()>& stopped)
{
    // An empty stopped function means the copy cannot be stopped. The code -2 cannot be mistaken
    // for an errno value, which is positive.
    const auto stop = [&] {
        if (!stopped || !stopped())
            return false;
        code = -2;
        return true;
    };
    uint64_t done = 0;
    while (done < size) {
        if (stop())
            return false;
        // With null offsets the kernel advances both file positions, which lets the read and write
        // loop below carry on from the same place. A file of 20 MiB goes in blocks of 8, 8 and 4
        // MiB, with a stop asked before each.
        const ssize_t moved =
            ::copy_file_range(from, nullptr, to, nullptr, std::min(size - done, kBlockBytes), 0);
        if (moved > 0) {
            done += static_cast<uint64_t>(moved);
            continue;
        }
        // Zero bytes means the source ended before size was reached; the check after the loop
        // reports that with code 0.
        if (moved == 0)
            break;
        // These four errors say that this kernel or this pair of files cannot do the copy in the
        // kernel, for example across file systems. Anything else, such as a full disk, is a real
        // failure and is not tried again by hand.
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
            code = errno;
            return false;
        }
        std::vector<char> buffer(1 << 20);
        while (done < size) {
            if (stop())
                return false;
            const ssize_t got = ::read(from, buffer.data(), buffer.size());
            if (got <= 0) {
                code = got < 0 ? errno : 0;
                return false;
            }
            // write may take fewer bytes than offered, so the rest of the buffer is offered again
            // until all of it is out; done grows only after that.
            for (ssize_t put = 0; put < got;) {
                const ssize_t wrote =
                    ::write(to, buffer.data() + put, static_cast<size_t>(got - put));
                if (wrote < 0) {
                    code = errno;
                    return false;
                }
                put += wrote;
            }
            done += static_cast<uint64_t>(got);
        }
    }
    if (done != size) {
        code = 0;
        return false;
    }
    return true;
}

// Puts the complete temporary item in name's place: over a file or link by rename,
// over a folder by exchanging the two and then removing the old tree.
bool PutTempInPlace(const ConfinedFolder& target, const std::string& temp, const std::string& name,
                    StepError& error)
{
    const int fd = target.Descriptor();
    if (::renameat(fd, temp.c_str(), fd, name.c_str()) == 0)
        return true;
    // rename refuses to put a file or link over a folder with EISDIR, and only that case goes on
    // to the exchange. For any other error the temporary item is removed and name is untouched.
    if (errno != EISDIR) {
        const int code = errno;
        ::unlinkat(fd, temp.c_str(), 0);
        return FailErrno(error, "put " + name + " in place", code);
    }
    // The exchange swaps both names in one step, so name is never missing in between. If it fails,
    // temp still means the new copy, and that is what gets removed.
    if (::renameat2(fd, temp.c_str(), fd, name.c_str(), RENAME_EXCHANGE) != 0) {
        const int code = errno;
        RemoveTreeAt(fd, temp);
        return FailErrno(error, "put " + name + " in place of the folder", code);
    }
    // After the exchange temp names the old folder, so this removes the replaced tree and not the
    // copy.
    if (!RemoveTreeAt(fd, temp))
        return FailStep(error, "remove the folder " + name + " it replaced", std::strerror(errno));
    return true;
}

bool StageLink(const ConfinedFolder& source, const std::string& name, const ItemFacts& expected,
               const struct stat& info, const ConfinedFolder& target, std::string& temp,
               StepError& error)
{
    std::string text(static_cast<size_t>(info.st_size) + 1, '\0');
    // The buffer has one byte more than the size seen before, so a link that has grown since fills
    // it and shows a different length instead of being cut to the expected one.
    const ssize_t length = ::readlinkat(source.Descriptor(), name.c_str(), &text[0], text.size());
    if (length < 0)
        return FailErrno(error, "read the link " + name, errno);
    if (static_cast<uint64_t>(length) != expected.size)
        return FailStep(error, "read the link " + name, kChanged);
    // Drops the spare byte, so the text is exactly what readlinkat returned, which adds no
    // terminating zero.
    text.resize(static_cast<size_t>(length));
    temp = RandomEntryName();
    if (temp.empty() || ::symlinkat(text.c_str(), target.Descriptor(), temp.c_str()) != 0)
        return FailErrno(error, "create the link " + name, errno);
    NotePlaced(target.Descriptor(), temp);
    // symlinkat takes no times, so they are set afterwards, on the link itself and not on what it
    // points to. A failure here does not fail the copy.
    const timespec times[2] = {info.st_atim, info.st_mtim};
    ::utimensat(target.Descriptor(), temp.c_str(), times, AT_SYMLINK_NOFOLLOW);
    return true;
}

// The contents, mode and times of the open source file in a new temporary file of
// target, left open for its sync; -1 on failure, with nothing left behind.
int StageFile(int from, const std::string& name, const struct stat& before,
              const ConfinedFolder& target, std::string& temp, StepError& error,
              const std::function<bool()>& stopped)
{
    int to = -1;
    for (int attempt = 0; attempt < 16 && to < 0; ++attempt) {
        temp = RandomEntryName();
        // O_EXCL makes the call fail if anything already has the name, so an existing entry is
        // never opened or overwritten. Only that clash leads to another random name, at most 16 in
        // all. Mode 0600 keeps the contents private to the owner until the source's bits are set.
        to = ::openat(target.Descriptor(), temp.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (to < 0 && errno != EEXIST)
            break;
    }
    if (to < 0) {
        FailErrno(error, "create a file beside " + name, errno);
        return -1;
    }
    NotePlaced(target.Descriptor(), temp);
    int code = 0;
    struct stat after;
    const timespec times[2] = {before.st_atim, before.st_mtim};
    std::string step;
    // The order matters: the source is examined again only after the last byte was read, and mode
    // and times come last because writing changes the modification time and can clear the
    // set-user-ID bit. The first step that fails fills step and skips the rest.
    if (!CopyItemBytes(from, to, static_cast<uint64_t>(before.st_size), code, stopped))
        step = "copy the contents of " + name;
    else if (::fstat(from, &after) != 0 || !SameContentsState(before, after))
        step = "copy the contents of " + name, code = -1;
    else if (::fchmod(to, before.st_mode & 07777) != 0 || ::futimens(to, times) != 0)
        step = "give " + name + " its mode and times", code = errno;
    if (step.empty())
        return to;
    ::close(to);
    ::unlinkat(target.Descriptor(), temp.c_str(), 0);
    NoteGone(target.Descriptor(), temp);
    // code tells the cases apart: -2 for a stop, -1 for a source that changed, a positive errno,
    // and 0 for a source that ended too early.
    FailStep(error, step,
             code == -2   ? kStopped
             : code == -1 ? "changed during the copy"
             : code       ? std::strerror(code)
                          : "the file came up short");
    return -1;
}

} // namespace

// Leaves the access time alone through UTIME_OMIT. Call it after the last change to the target's
// entries, since creating, renaming or deleting one sets the folder's time anew.
bool CopyFolderTime(const ConfinedFolder& source, const ConfinedFolder& target, StepError& error)
{
    struct stat info;
    if (::fstat(source.Descriptor(), &info) != 0)
        return FailErrno(error, "examine the source folder", errno);
    const timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
    if (::futimens(target.Descriptor(), times) != 0)
        return FailErrno(error, "give the folder its time", errno);
    return true;
}

// The zero byte is refused because the system calls take name.c_str(): "a" followed by a zero byte
// and "b" would silently act on "a".
bool IsPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Walks relative one component at a time, each entered from the folder before it. Empty components
// are skipped, so "a//b/" enters a and then b. On failure out is left unchanged, and the step
// names the path as far as it was walked.
bool ResolveFolder(const ConfinedFolder& root, const std::string& relative, ConfinedFolder& out,
                   StepError& error)
{
    const ConfinedFolder* at = &root;
    ConfinedFolder current;
    std::string walked;
    size_t start = 0;
    while (start < relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos)
            end = relative.size();
        const std::string name = relative.substr(start, end - start);
        start = end + 1;
        if (name.empty())
            continue;
        walked += walked.empty() ? name : "/" + name;
        if (!IsPlainName(name))
            return FailStep(error, "enter " + walked, "not a plain name");
        // A separate object is needed because from the second component on at points to current,
        // which must stay open while Enter works from it.
        ConfinedFolder next;
        if (!at->Enter(name, next, nullptr)) {
            const int code = errno;
            return FailStep(error, "enter " + walked,
                            code == ELOOP || code == ENOTDIR
                                ? std::string("no folder (a link or a file)")
                            : code == ENOENT ? std::string(kVanished)
                                             : std::strerror(code));
        }
        current = std::move(next);
        at = &current;
    }
    // No component was entered, so root is opened again through "."; out then owns a folder of its
    // own and root stays with the caller.
    if (at == &root && !root.Enter(".", current, nullptr))
        return FailErrno(error, "open the side's folder", errno);
    out = std::move(current);
    return true;
}

// On failure only entry.error is set and the other fields keep their old values, so look at them
// only after a true result.
bool ExamineItem(const ConfinedFolder& folder, const std::string& name, FolderEntry& entry,
                 mode_t* mode)
{
    struct stat info;
    if (::fstatat(folder.Descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        entry.error = errno;
        return false;
    }
    entry.name = name;
    entry.kind = EntryKindOfMode(info.st_mode);
    entry.size = static_cast<uint64_t>(info.st_size);
    entry.mtimeSeconds = info.st_mtim.tv_sec;
    if (mode)
        *mode = info.st_mode & 07777;
    return true;
}

StagedCopy::~StagedCopy()
{
    Discard();
}

StagedCopy::StagedCopy(StagedCopy&& other) noexcept
    : m_folder(std::move(other.m_folder)), m_temp(std::move(other.m_temp)),
      m_name(std::move(other.m_name)), m_fd(other.m_fd), m_device(other.m_device)
{
    // A moved-from string has no guaranteed contents. Clearing it and the descriptor keeps the
    // other object's destructor from removing or closing what now belongs here.
    other.m_temp.clear();
    other.m_fd = -1;
}

StagedCopy& StagedCopy::operator=(StagedCopy&& other) noexcept
{
    if (this != &other) {
        // The copy held so far is dropped first, or its temporary item and descriptor would be
        // left behind. The test for self-assignment keeps an object from discarding its own copy.
        Discard();
        m_folder = std::move(other.m_folder);
        m_temp = std::move(other.m_temp);
        m_name = std::move(other.m_name);
        m_fd = other.m_fd;
        m_device = other.m_device;
        other.m_temp.clear();
        other.m_fd = -1;
    }
    return *this;
}

// Does nothing on an empty object, so it may run repeatedly. m_name is kept on purpose: callers
// still put it into their error text after discarding.
void StagedCopy::Discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (m_folder && !m_temp.empty()) {
        ::unlinkat(m_folder->Descriptor(), m_temp.c_str(), 0);
        NoteGone(m_folder->Descriptor(), m_temp);
    }
    m_temp.clear();
    m_folder.reset();
}

bool StagedCopy::Commit(StepError& error)
{
    if (m_fd >= 0) {
        // The sync comes before the rename, so the name does not come to stand for contents that
        // have not reached the disk. close runs even when the sync failed, and the earlier error
        // is the one reported.
        int code = ::fsync(m_fd) == 0 ? 0 : errno;
        if (::close(m_fd) != 0 && code == 0)
            code = errno;
        m_fd = -1;
        if (code != 0) {
            Discard();
            return FailStep(error, "write " + m_name + " to the disk", std::strerror(code));
        }
    }
    return PutInPlace(error);
}

bool StagedCopy::CloseUnsynced(StepError& error)
{
    if (m_fd < 0)
        return true;
    const int code = ::close(m_fd) == 0 ? 0 : errno;
    // Cleared whether or not close succeeded: Linux releases the descriptor even on an error, and
    // closing the number again could hit a file another thread has just opened.
    m_fd = -1;
    if (code == 0)
        return true;
    Discard();
    return FailStep(error, "write " + m_name + " to the disk", std::strerror(code));
}

bool StagedCopy::PutInPlace(StepError& error)
{
    // A descriptor still open means neither Commit nor CloseUnsynced has finished with the file,
    // so the copy is refused and dropped. An empty object, or a second call after the item was
    // placed, ends here too.
    if (!m_folder || m_temp.empty() || m_fd >= 0) {
        Discard();
        return FailStep(error, "put " + m_name + " in place", "nothing was copied");
    }
    const bool placed = PutTempInPlace(*m_folder, m_temp, m_name, error);
    NoteGone(m_folder->Descriptor(), m_temp);
    // PutTempInPlace has already dealt with the temporary name, on success and on failure, so it
    // is forgotten here without another unlink.
    m_temp.clear();
    m_folder.reset();
    return placed;
}

bool StageCopy(const ConfinedFolder& source, const std::string& name, const ItemFacts& expected,
               const std::shared_ptr<const ConfinedFolder>& target, StagedCopy& staged,
               StepError& error, const std::function<bool()>& stopped)
{
    // Any copy staged still holds is discarded first. Its fields are filled only at the end, so
    // after a failure it is empty.
    staged = StagedCopy();
    if (!IsPlainName(name))
        return FailStep(error, "copy " + name, "not a plain name");
    if (expected.kind != EntryKind::File && expected.kind != EntryKind::Link)
        return FailStep(error, "copy " + name, kOtherKind);
    struct stat info;
    if (::fstatat(source.Descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return FailErrno(error, "examine " + name, errno);
    if (!Matches(info, expected))
        return FailStep(error, "copy " + name, kChanged);
    std::string temp;
    int fd = -1;
    if (expected.kind == EntryKind::Link) {
        if (!StageLink(source, name, expected, info, *target, temp, error))
            return false;
    } else {
        // O_NONBLOCK: a pipe swapped in since the check never blocks the run.
        const int from = ::openat(source.Descriptor(), name.c_str(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (from < 0)
            return FailErrno(error, "open " + name, errno);
        struct stat opened;
        // The name may have come to mean another file between the examination and the open, so the
        // descriptor itself must be a regular file in the very state just matched. From here on
        // the copy reads only this descriptor.
        if (::fstat(from, &opened) != 0 || !S_ISREG(opened.st_mode) ||
            !SameContentsState(info, opened))
            FailStep(error, "open " + name, kChanged);
        else
            fd = StageFile(from, name, opened, *target, temp, error, stopped);
        ::close(from);
        if (fd < 0)
            return false;
    }
    // Sharing the folder keeps its descriptor open for the later rename or removal, even if the
    // caller lets go of it first. For a link fd is still -1, so Commit has nothing to sync.
    staged.m_folder = target;
    staged.m_temp = std::move(temp);
    staged.m_name = name;
    staged.m_fd = fd;
    struct stat folder;
    staged.m_device = ::fstat(target->Descriptor(), &folder) == 0 ? folder.st_dev : 0;
    return true;
}

namespace {

// The folder just made as made gets the source's bits and, when another entry held name,
// takes its place.
bool PutMadeFolder(int fd, const std::string& made, const std::string& name, mode_t mode,
                   bool exists, StepError& error)
{
    // The source's bits, whatever the creation mask: a private folder stays private.
    if (::fchmodat(fd, made.c_str(), mode & 07777, 0) != 0) {
        // Saved before the clean-up, which may set errno itself.
        const int code = errno;
        ::unlinkat(fd, made.c_str(), AT_REMOVEDIR);
        return FailErrno(error, "give the folder " + name + " its mode", code);
    }
    if (!exists)
        return true;
    // After the exchange made names the old file or link, which the unlink below removes; until
    // then the old entry keeps its name.
    if (::renameat2(fd, made.c_str(), fd, name.c_str(), RENAME_EXCHANGE) != 0) {
        const int code = errno;
        ::unlinkat(fd, made.c_str(), AT_REMOVEDIR);
        return FailErrno(error, "put the folder " + name + " in place", code);
    }
    ::unlinkat(fd, made.c_str(), 0);
    return true;
}

} // namespace

// An existing folder is accepted as it is, with its own mode. A free name is used directly, while
// a file or link in the way sends the new folder through a random name. The folder starts with
// mode 0700, so nobody else can enter it before its final bits are set.
bool MakeFolder(const ConfinedFolder& target, const std::string& name, mode_t mode,
                StepError& error)
{
    if (!IsPlainName(name))
        return FailStep(error, "create the folder " + name, "not a plain name");
    const int fd = target.Descriptor();
    struct stat there;
    const bool exists = ::fstatat(fd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISDIR(there.st_mode))
        return true;
    const std::string made = exists ? RandomEntryName() : name;
    if (made.empty() || ::mkdirat(fd, made.c_str(), 0700) != 0)
        return FailErrno(error, "create the folder " + name, errno);
    if (exists)
        NotePlaced(fd, made);
    const bool put = PutMadeFolder(fd, made, name, mode, exists, error);
    if (exists)
        NoteGone(fd, made);
    return put;
}

// The step text speaks of deleting, since both deletions below run this first. For a folder only
// the kind is compared, so new entries in it do not make it count as changed.
bool CheckItem(const ConfinedFolder& folder, const std::string& name, const ItemFacts& expected,
               StepError& error)
{
    if (!IsPlainName(name))
        return FailStep(error, "delete " + name, "not a plain name");
    struct stat info;
    if (::fstatat(folder.Descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return FailErrno(error, "delete " + name, errno);
    if (!Matches(info, expected))
        return FailStep(error, "delete " + name, kChanged);
    return true;
}

bool DeleteItem(const ConfinedFolder& folder, const std::string& name, const ItemFacts& expected,
                StepError& error)
{
    if (!CheckItem(folder, name, expected, error))
        return false;
    const bool isFolder = expected.kind == EntryKind::Folder;
    // Without AT_REMOVEDIR unlinkat refuses a folder, and with it anything else, so an entry of
    // the other sort that appeared after the check is not deleted.
    if (::unlinkat(folder.Descriptor(), name.c_str(), isFolder ? AT_REMOVEDIR : 0) == 0)
        return true;
    // POSIX lets a system report a folder that is not empty with either code.
    if (isFolder && (errno == ENOTEMPTY || errno == EEXIST))
        return FailStep(error, "delete the folder " + name, kNotEmpty);
    return FailErrno(error, "delete " + name, errno);
}

bool DeleteItemTree(const ConfinedFolder& folder, const std::string& name,
                    const ItemFacts& expected, StepError& error)
{
    if (expected.kind != EntryKind::Folder)
        return DeleteItem(folder, name, expected, error);
    if (!CheckItem(folder, name, expected, error))
        return false;
    // Entries below the folder are not compared with anything: whatever it holds by now goes with
    // it.
    if (RemoveTreeAt(folder.Descriptor(), name))
        return true;
    return FailStep(error, "delete the folder " + name,
                    "some of the entries in it could not be removed");
}

} // namespace zdPlatform

// The one layer that changes the user's folders for synchronisations: every item is
// reached below an open root one name at a time (never through a link), files are
// copied to a new temporary file beside the target and renamed over it only when
// complete, links are copied as links, and nothing is read from or deleted through a
// link or a pipe or device. Each failure names its step and the system's reason.
#pragma once

#include "platform/ConfinedFolder.h"
#include "platform/FolderChain.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>

namespace zdPlatform {

// What the comparison saw of an item; a copy or deletion acts only while the item
// still matches it.
struct ItemFacts
{
    EntryKind kind = EntryKind::Unknown;
    uint64_t size = 0;
    int64_t mtimeMs = 0; // milliseconds since 1970
    // What a listing gave of mtimeMs: 0 the second, 1 the minute, 2 the day.
    uint8_t mtimeGrain = 0;
};

struct StepError
{
    std::string step;   // what was being done, with the item's name
    std::string reason; // the system's reason, or why the item was refused
    std::string Text() const { return step + ": " + reason; }
};

// Refusal reasons the callers tell apart.
extern const char* const kVanished;  // "vanished"
extern const char* const kChanged;   // "changed since the comparison"
extern const char* const kNotEmpty;  // "holds entries that are not shown; kept"
extern const char* const kOtherKind; // "no file, folder or link; skipped"
extern const char* const kStopped;   // "stopped"

// A name fit to be one path component (not empty, no "/", not "." or "..").
bool IsPlainName(const std::string& name);

// The folder at relative ("a/b", empty for root itself) below root, each component
// entered without following a link; paths of any length.
bool ResolveFolder(const ConfinedFolder& root, const std::string& relative, ConfinedFolder& out,
                   StepError& error);

// The item name in folder, examined without following it.
bool ExamineItem(const ConfinedFolder& folder, const std::string& name, FolderEntry& entry,
                 mode_t* mode = nullptr);

// A copy complete under a temporary name in its target folder, waiting to be synced
// and put in place. Dropped without a commit, it removes its temporary item. One
// thread at a time uses it; it keeps its target folder open.
class StagedCopy
{
public:
    StagedCopy() = default;
    ~StagedCopy();
    StagedCopy(StagedCopy&& other) noexcept;
    StagedCopy& operator=(StagedCopy&& other) noexcept;
    StagedCopy(const StagedCopy&) = delete;
    StagedCopy& operator=(const StagedCopy&) = delete;

    // Syncs a file to the disk and puts the item in place of whatever has its name (a
    // file, a link, a folder tree); on failure that is left as it was and the temporary
    // item is removed.
    bool Commit(StepError& error);
    // The item's name and the volume the copy is on.
    const std::string& Name() const { return m_name; }
    dev_t Device() const { return m_device; }
    // Closes the temporary file without syncing it, for a copy that reaches the disk
    // with its whole volume (VolumeFlush) before PutInPlace; false (nothing of the copy
    // left) when the close fails.
    bool CloseUnsynced(StepError& error);
    // Puts the item in place as Commit does, its contents already on the disk.
    bool PutInPlace(StepError& error);

private:
    friend bool StageCopy(const ConfinedFolder&, const std::string&, const ItemFacts&,
                          const std::shared_ptr<const ConfinedFolder>&, StagedCopy&, StepError&,
                          const std::function<bool()>&);
    void Discard();

    std::shared_ptr<const ConfinedFolder> m_folder;
    std::string m_temp;
    std::string m_name;
    int m_fd = -1; // the temporary file until it is synced; -1 for a link
    dev_t m_device = 0;
};

// Copies the file or link name of source, which must still match expected and must
// not change while it is read, to a temporary item in target that Commit puts in
// place of name. A file gets the source's permission bits and times. On failure
// nothing of the copy remains. stopped (may be empty) is asked between the blocks of a
// file: true ends the copy with kStopped.
bool StageCopy(const ConfinedFolder& source, const std::string& name, const ItemFacts& expected,
               const std::shared_ptr<const ConfinedFolder>& target, StagedCopy& staged,
               StepError& error, const std::function<bool()>& stopped = {});

// The folder name in target, made with mode (a file or link there is replaced only
// once the folder exists under a temporary name); an existing folder is kept.
bool MakeFolder(const ConfinedFolder& target, const std::string& name, mode_t mode,
                StepError& error);

// The folder target takes the modification time of the folder source, as a copied
// file takes its source's.
bool CopyFolderTime(const ConfinedFolder& source, const ConfinedFolder& target, StepError& error);

// Deletes the file or link name of folder when it still matches expected; a folder
// only when it is empty.
bool DeleteItem(const ConfinedFolder& folder, const std::string& name, const ItemFacts& expected,
                StepError& error);

// Whether the item name of folder, examined without following it, still matches
// expected; false with the step and the reason (vanished, changed) otherwise.
bool CheckItem(const ConfinedFolder& folder, const std::string& name, const ItemFacts& expected,
               StepError& error);

// Deletes the item name of folder when it still matches expected: a folder with
// everything below it, links in it removed as links and never followed.
bool DeleteItemTree(const ConfinedFolder& folder, const std::string& name,
                    const ItemFacts& expected, StepError& error);

} // namespace zdPlatform

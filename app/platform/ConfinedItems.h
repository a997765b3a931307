// The one layer that changes the user's folders for synchronisations: every item is
// reached below an open root one name at a time (never through a link), files are
// copied to a new temporary file beside the target and renamed over it only when
// complete, links are copied as links, and nothing is read from or deleted through a
// link or a pipe or device. Each failure names its step and the system's reason.
#pragma once

#include "platform/ConfinedFolder.h"
#include "platform/FolderChain.h"

#include <cstdint>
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

// A name fit to be one path component (not empty, no "/", not "." or "..").
bool IsPlainName(const std::string& name);

// The folder at relative ("a/b", empty for root itself) below root, each component
// entered without following a link; paths of any length.
bool ResolveFolder(const ConfinedFolder& root, const std::string& relative, ConfinedFolder& out,
                   StepError& error);

// The item name in folder, examined without following it.
bool ExamineItem(const ConfinedFolder& folder, const std::string& name, FolderEntry& entry,
                 mode_t* mode = nullptr);

// Copies the file or link name of source, which must still match expected, to the
// same name in target. Whatever was there (a file, a link, a folder tree) is replaced
// only once the copy is complete; on failure it is left as it was and no temporary
// file remains. A file gets the source's permission bits and times.
bool CopyItem(const ConfinedFolder& source, const std::string& name, const ItemFacts& expected,
              const ConfinedFolder& target, StepError& error);

// The folder name in target, made with mode (a file or link there is replaced only
// once the folder exists under a temporary name); an existing folder is kept.
bool MakeFolder(const ConfinedFolder& target, const std::string& name, mode_t mode,
                StepError& error);

// Deletes the file or link name of folder when it still matches expected; a folder
// only when it is empty.
bool DeleteItem(const ConfinedFolder& folder, const std::string& name, const ItemFacts& expected,
                StepError& error);

} // namespace zdPlatform

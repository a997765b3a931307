// The commands file is a user file that the Key Mapping page rewrites. Input: a byte of
// key set and edits, then the file. After a key is added and one removed, the saved
// file parses again to exactly the records the page held, and a second save of what
// was read back changes nothing.
#include "driver/FuzzInput.h"
#include "menus/KeyAssignments.h"
#include "menus/KeyAssignmentsFile.h"
#include "menus/ShortcutKeys.h"
#include "support/TempDir.h"

#include <utility>
#include <vector>

#include <unistd.h>

namespace {

using Keys = std::vector<std::pair<wxString, wxString>>;

// The names and keys a save must leave: kept and changed records in their order, then
// the added ones in the list's order.
Keys Expected(const zdxKeyAssignments& assignments)
{
    Keys kept, added;
    for (const zdxKeyAssignment& record : assignments.Records()) {
        if (record.change == zdxKeyChange::kAdded)
            added.emplace_back(record.name, record.keys);
        else if (record.change != zdxKeyChange::kRemoved)
            kept.emplace_back(record.name, record.keys);
    }
    kept.insert(kept.end(), added.begin(), added.end());
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TempDir folder;
    static const std::string path = folder.File("commands.xml");
    static const wxString file = wxString::FromUTF8(path.c_str());
    FuzzInput input(data, size);
    const std::uint8_t edits = input.Byte();
    const int keySet = edits % 5;
    const std::string bytes = input.Rest();
    TempDir::WriteFile(path, bytes);

    zdxKeyAssignments assignments;
    assignments.Load(file);
    if (assignments.Records().empty()) {
        ::unlink(path.c_str());
        return 0;
    }
    const zdxKeyAssignment first = assignments.Records().front();
    assignments.Add(first.name, keySet, "Cmd+Alt+J");
    if (edits & 0x80)
        assignments.Remove(first.name, keySet, GetKeyString(first.keys, keySet));
    const Keys expected = Expected(assignments);
    const zdxKeySaveResult saved = SaveKeyAssignments(file, assignments, "16.0.0.2");
    FUZZ_CHECK(saved.outcome == zdxKeySave::kWritten);

    std::vector<zdxKeyAssignment> read;
    FUZZ_CHECK(ReadKeyAssignments(file, read));
    Keys back;
    for (const zdxKeyAssignment& record : read)
        back.emplace_back(record.name, record.keys);
    FUZZ_CHECK(back == expected);
    assignments.Load(file);
    FUZZ_CHECK(SaveKeyAssignments(file, assignments, "16.0.0.2").outcome == zdxKeySave::kUnchanged);
    ::unlink(path.c_str());
    return 0;
}

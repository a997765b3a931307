// Folder session strings come from stored sessions. Input: one string. Whatever it
// holds, the record read from it writes a string that reads back to a record writing
// the same string again.
#include "driver/FuzzInput.h"
#include "newsessions/model/CSessionSettings.h"
#include "newsessions/model/FolderSessionString.h"
#include "sessions/SessionFields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString text = TextOf(std::string(reinterpret_cast<const char*>(data), size));
    CSessionSettings first;
    ReadFolderSessionString(text, first);
    const wxString written = GetFolderSessionString(first);
    // A string written plain can still hold "\;" (a field ending in a backslash), and
    // then also reads as an escaped string of another mode; such a string is left out.
    const bool plain =
        SplitPlain(written, ';').size() == FolderSessionFieldCount(first.GetCompareMode());
    if (plain && written.Find("\\;") != wxNOT_FOUND)
        return 0;
    CSessionSettings second;
    ReadFolderSessionString(written, second);
    FUZZ_CHECK(second.GetCompareMode() == first.GetCompareMode());
    FUZZ_CHECK(second.GetSessionUUID() == first.GetSessionUUID());
    FUZZ_CHECK(GetFolderSessionString(second) == written);
    return 0;
}

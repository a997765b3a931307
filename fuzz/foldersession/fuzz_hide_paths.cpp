// The stored text of a side's hidden paths over arbitrary text: reading it and
// writing it again gives a text that reads back the same paths.
#include "Config/NativePath.h"
#include "foldersession/FolderHideLists.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void CheckHidePaths(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString text(FromNativeBytes(std::string(reinterpret_cast<const char*>(data), size)));
    // "|:" keeps a "|" inside a path, so a path that begins with ":" cannot follow another
    // one; only a text's first path can begin so, and a hidden path is a full path, which
    // never does.
    if (text.StartsWith(":"))
        return 0;
    FolderHideLists first;
    first.LoadHidePaths(1, text);
    wxString stored;
    const bool any = first.GetHidePaths(1, stored);
    CheckHidePaths(any == (first.HiddenCount(1) > 0));
    FolderHideLists second;
    second.LoadHidePaths(2, stored);
    wxString again;
    second.GetHidePaths(2, again);
    CheckHidePaths(again == stored);
    CheckHidePaths(second.HiddenCount(2) == first.HiddenCount(1));
    CheckHidePaths(stored.empty() || stored.EndsWith("|"));
    return 0;
}

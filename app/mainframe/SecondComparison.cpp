#include "mainframe/SecondComparison.h"

#include "files/PathEnds.h"

#include <algorithm>

wxString PathToLoad(const zdxFileToLoad& entry)
{
    if (entry.folder.empty() || (entry.name.empty() && !(entry.flags & 1)))
        return wxString();
    return AddRemoveSlashes(entry.folder, 1, 0) + entry.name;
}

zdxSecondComparison ChooseSecondComparison(const std::array<zdxFileToLoad, 3>& chosen,
                                           bool forceText, const zdxPathKinds& kinds)
{
    zdxSecondComparison result;
    for (size_t k = 0; k < chosen.size(); ++k)
        result.paths[k] = PathToLoad(chosen[k]);
    const auto given = [](const wxString& p) { return !p.empty(); };
    const auto any = [&](const std::function<bool(const wxString&)>& test) {
        return std::any_of(result.paths.begin(), result.paths.end(),
                           [&](const wxString& p) { return given(p) && test(p); });
    };
    const bool all = std::all_of(result.paths.begin(), result.paths.end(), given);
    if (any(kinds.folderLike)) {
        result.mode = all ? 2 : 1;
        return result;
    }
    result.mode = 3;
    if (!forceText && any(kinds.binary)) {
        result.binaryFound = true;
        result.mode = 5;
    }
    if (result.mode == 3 && given(result.paths[0]) && given(result.paths[1]) &&
        given(result.paths[2]))
        result.mode = 4;
    return result;
}

// What one batch of transfers or deletes did to the items it walked: the items
// that failed with their reasons, the ones left out on purpose, and the folders
// entered, so a walk never enters a folder twice or goes deeper than a limit. Items
// are named below the batch's folders, as the person asked for them.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <set>
#include <vector>

namespace orv {

class BatchOutcome
{
public:
    // Deeper trees are refused: a link loop on a server gives endless paths.
    static constexpr int maxDepth = 64;

    // bases: the batch's local and remote folders, which the items are named below.
    void Start(std::vector<wxString> bases = {});
    void Fail(const wxString& path, const wxString& reason);
    void LeaveOut(const wxString& path, const wxString& reason);
    // The item at which a stop request ended the walk; only the first counts.
    void Stop(const wxString& path, const wxString& reason);
    // False, and nothing recorded, when the folder was entered before.
    bool Enter(const wxString& folderIdentity);

    std::size_t Failures() const { return failed_.size(); }
    // The items failed or left out.
    std::size_t Unfinished() const { return failed_.size() + leftOut_.size(); }
    // success when every item was done; else the failed items, then the ones left
    // out, each with its reason, one failure alone on one line.
    wxString Text(const wxString& success) const;

private:
    wxString Named(const wxString& path) const;

    std::vector<wxString> bases_;
    std::vector<wxString> failed_;
    std::vector<wxString> leftOut_;
    std::set<wxString> entered_;
    bool stopped_ = false;
};

} // namespace orv

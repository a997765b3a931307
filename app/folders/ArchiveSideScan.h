// Places the entries of an archive listing into a side's scanned listing: folders an
// entry implies are made (time 0 until a folder entry of their own gives them its
// time), a later entry of the same path updates the earlier one, and only entries
// below the folder the side names inside the archive are placed, relative to it.
// Entry names keep their bytes; a name with a ".." component or an absolute path is
// never placed: it is reported and the listing counts as incomplete.
#pragma once

#include "folders/ArchiveLister.h"
#include "folders/directory_file_data.h"

#include <functional>
#include <string>
#include <vector>
#include <wx/string.h>

// What is placed, as the path of each file and folder below the side's folder.
struct ArchiveMembers
{
    std::vector<std::wstring> paths; // "a/b.txt", folders with a trailing "/"
};

class ArchiveSideScan
{
public:
    using ErrorSink = std::function<void(const wxString& name, int32_t code)>;

    // inner: the side's folder inside the archive ("" for the archive itself).
    ArchiveSideScan(std::wstring inner, ErrorSink errors);

    // Places listing below root; the entries added. root's error and incomplete mark
    // follow the listing's state.
    int64_t Place(const ArchiveListing& listing, directory_file_data* root);

    // The members of listing as Place would place them.
    ArchiveMembers Members(const ArchiveListing& listing);

private:
    // The components below the side's folder; false when the entry is not placed
    // (unsafe is set for a name that leaves the archive).
    bool Components(const std::string& name, std::vector<std::wstring>& parts, bool& unsafe) const;

    std::vector<std::wstring> m_inner;
    ErrorSink m_errors;
};

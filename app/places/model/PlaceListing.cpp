/*
 * Reads a folder in two passes when a filter applies: GetFiles collects the matching files, and
 * AllEntries then adds only the subfolders, so filtering never hides a folder. Without a filter
 * AllEntries takes both kinds itself. ListPlaceFolder adds "..", has Sorting put the names in
 * order and turns each into a row with RowOf. Apart from the cache of formatted days, every call
 * reads the disk afresh.
 */
#include "places/model/PlaceListing.h"

#include "places/model/EntryKinds.h"
#include "platform/LocaleDateFormat.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <map>
#include <set>
#include <sys/stat.h>

namespace {

wxString JoinPath(const wxString& folder, const wxString& name)
{
    wxString path = folder + "/" + name;
    // A folder of "/" would otherwise give "//usr" instead of "/usr".
    path.Replace("//", "/");
    return path;
}

bool IsDotName(const wxString& name)
{
    return name.StartsWith(".");
}

// Every entry of the folder, files and folders, without dot names.
std::optional<wxArrayString> AllEntries(const wxString& folder, bool foldersOnly)
{
    wxDir dir(folder);
    if (!dir.IsOpened())
        return std::nullopt;
    wxArrayString names;
    wxString name;
    const int flags = (foldersOnly ? wxDIR_DIRS : wxDIR_FILES | wxDIR_DIRS);
    // The flags leave out "..", and the dot test would drop it as well, which is why
    // ListPlaceFolder adds it by hand.
    for (bool more = dir.GetFirst(&name, wxString(), flags); more; more = dir.GetNext(&name))
        if (!IsDotName(name))
            names.Add(name);
    return names;
}

PlaceListRow RowOf(const wxString& folder, const wxString& name)
{
    PlaceListRow row;
    row.name = name;
    const wxString path = JoinPath(folder, name);
    row.fullPath = " " + path;
    // Returns before the stat, so the parent row has no type, date or size.
    if (name == "..") {
        row.isFolder = true;
        return row;
    }
    struct stat status;
    // stat follows links, so a link to a folder is listed as a folder. A dangling link fails here
    // and becomes a "File" without a date, its size "Not available".
    const bool readable = ::stat(path.fn_str(), &status) == 0;
    if (readable && S_ISDIR(status.st_mode)) {
        row.isFolder = true;
        row.type = _("Folder");
        return row;
    }
    row.type = _("File");
    if (readable) {
        row.date = GetFinderDateTimeString(wxDateTime(static_cast<time_t>(status.st_mtime)));
        row.size = PlaceSizeText(static_cast<uint64_t>(status.st_size));
    } else {
        row.size = _("Not available");
    }
    row.extension = wxFileName(name).GetExt();
    return row;
}

} // namespace

bool GetFiles(const wxString& folder, wxArrayString& names, const wxString& filter)
{
    if (filter.empty())
        return false;
    const wxArrayString patterns = wxStringTokenize(filter, ";", wxTOKEN_RET_EMPTY);
    // Returning false tells ListPlaceFolder to read files and folders in one pass. Only a lone
    // catch-all takes this way; "*;*.txt" has two patterns and is collected below.
    if (patterns.size() == 1 && (patterns[0] == "*" || patterns[0] == "*.*"))
        return false;
    wxDir dir(folder);
    // True although nothing was collected: the filter still applies, and the caller learns of the
    // unreadable folder from AllEntries.
    if (!dir.IsOpened())
        return true;
    std::set<wxString> taken;
    for (const wxString& pattern : patterns) {
        wxString name;
        // With "*.txt;a*" the file "a.txt" is found twice, but the second insert into the set
        // fails, so it is added once.
        for (bool more = dir.GetFirst(&name, pattern, wxDIR_FILES); more; more = dir.GetNext(&name))
            if (!IsDotName(name) && taken.insert(name).second)
                names.Add(name);
    }
    return true;
}

void Sorting(const wxArrayString& names, const wxString& folder, wxArrayString& sorted)
{
    std::vector<wxString> folders, files;
    for (const wxString& name : names) {
        if (name == ".")
            continue;
        // Tests the disk once for each name, so the names must belong to this folder.
        if (name == ".." || IsExistingFolder(JoinPath(folder, name)))
            folders.push_back(name);
        else
            files.push_back(name);
    }
    // wxString's operator< compares character codes, not the locale's collation.
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    for (const wxString& name : folders)
        sorted.Add(name);
    for (const wxString& name : files)
        sorted.Add(name);
}

std::optional<std::vector<PlaceListRow>> ListPlaceFolder(const wxString& folder,
                                                         const wxString& filter)
{
    wxArrayString files;
    const bool filtered = GetFiles(folder, files, filter);
    std::optional<wxArrayString> names = AllEntries(folder, filtered);
    if (!names)
        return std::nullopt;
    names->Add("..");
    if (filtered)
        for (const wxString& name : files)
            names->Add(name);
    wxArrayString sorted;
    Sorting(*names, folder, sorted);
    std::vector<PlaceListRow> rows;
    rows.reserve(sorted.size());
    for (const wxString& name : sorted)
        rows.push_back(RowOf(folder, name));
    return rows;
}

wxString PlaceSizeText(uint64_t size)
{
    // 1023 gives "1023 bytes" and 1536 gives "1.5 KB".
    if (size <= 1023)
        return wxString::Format("%llu ", static_cast<unsigned long long>(size)) + _("bytes");
    return wxFileName::GetHumanReadableSize(wxULongLong(size), _("Not available"), 1,
                                            wxSIZE_CONV_TRADITIONAL);
}

wxString GetFinderDateTimeString(const wxDateTime& when, const std::string& localeName)
{
    if (!when.IsValid())
        return wxString();
    const wxDateTime::Tm tm = when.GetTm();
    // Making the locale's formatter costs far more than a listing's other work, and
    // a folder's files mostly share a few days: each day is formatted once.
    static std::map<std::pair<std::string, int>, wxString> days;
    // The month in tm counts from 0, so 15 March 2024 has the key 20240215. That is enough for a
    // unique key, while the formatter below needs the month from 1.
    const std::pair<std::string, int> day{localeName, tm.year * 10000 + tm.mon * 100 + tm.mday};
    auto known = days.find(day);
    if (known == days.end())
        known = days.emplace(day,
                             zdPlatform::FormatMediumDate(tm.year, tm.mon + 1, tm.mday, localeName))
                    .first;
    const wxString& date = known->second;
    // An empty date is cached like any other, so a day that failed to format is not tried again.
    if (date.empty())
        return wxString();
    return date + " " + when.FormatTime();
}

wxString RowPath(const wxString& cell)
{
    wxString path = cell;
    // Only the left end is trimmed, as trailing blanks may belong to the file name.
    path.Trim(false);
    return path;
}

/*
 * Holds the run's list of damaged own files in one static vector, and turns such lists into paths
 * to use and text to show. KeepOwnFile adds to the list and OwnFileInUse consults it on each call,
 * so a path must be kept before its readers and writers ask which path to use. The two message
 * functions work on the lists handed to them, not on the shared one.
 */
#include "files/KeptOwnFiles.h"

#include "Config/zdConfig.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>

namespace {

std::vector<KeptOwnFile>& Kept()
{
    // Built on first use, so no order of initialisation between source files matters.
    static std::vector<KeptOwnFile> kept;
    return kept;
}

} // namespace

void KeepOwnFile(const wxString& path, const wxString& problem)
{
    Kept().push_back({path, problem});
}

void ForgetKeptOwnFiles()
{
    Kept().clear();
}

const std::vector<KeptOwnFile>& KeptOwnFiles()
{
    return Kept();
}

wxString OwnFileInUse(const wxString& path)
{
    const auto& kept = Kept();
    // Paths are compared as text: the caller must pass the spelling that was given to KeepOwnFile.
    if (std::none_of(kept.begin(), kept.end(),
                     [&path](const KeptOwnFile& file) { return file.path == path; }))
        return path;
    const wxString folder = zdConfig::TempPath(false);
    return folder.empty() ? wxString() : folder + "/" + wxFileName(path).GetFullName();
}

wxString KeptOwnFilesMessage(const std::vector<KeptOwnFile>& files)
{
    if (files.empty())
        return wxString();
    wxString list;
    for (const KeptOwnFile& file : files)
        list += file.path + ": " + file.problem + "\n";
    return wxString::Format(
        wxGetTranslation("These files of ZandolinX cannot be used and are left as they "
                         "are:\n\n%s\nThis run works on the default settings in their place. "
                         "Changes made in this run are not saved to these files."),
        list);
}

wxString UnusableOwnFilesMessage(const std::vector<UnusableOwnFile>& files)
{
    wxString list;
    for (const UnusableOwnFile& file : files) {
        for (const wxString& problem : file.problems)
            list += file.path + ": " + problem + ".\n";
        if (!file.copy.empty())
            list += wxString::Format(wxGetTranslation("The file as it was is kept as %s.\n"),
                                     file.copy);
        list += "\n";
    }
    if (list.empty())
        return wxString();
    // Trim cuts the line breaks that the last file left at the end of the list.
    return wxString::Format(wxGetTranslation("Parts of these files of ZandolinX could not be used; "
                                             "the defaults serve in their place:\n\n%s"),
                            list.Trim());
}

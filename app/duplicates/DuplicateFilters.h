// The include, exclude and excluded-folder patterns of a search. "*" is any run of
// characters, "?" any one character, "#" one digit or nothing (never a "."); every
// other character stands for itself, letter case aside. Read-only while a search
// runs, so the scan thread reads it without a lock.
#pragma once

#include <wx/string.h>

#include <vector>

bool CompareStrings(const wchar_t* pattern, const wchar_t* text);
// True when a pattern of the list matches name. In folder mode an entry holding "/"
// names that path and what lies below it, by whole components.
bool CompareList(const std::vector<wxString>& patterns, const wxString& name, int folderMode);

class DuplicateFilters
{
public:
    DuplicateFilters() = default;
    DuplicateFilters(std::vector<wxString> include, std::vector<wxString> exclude,
                     std::vector<wxString> excludeFolder);

    // Whether a file of this name is searched: not excluded, and included when an
    // include list exists.
    bool EnumerateFile(const wxString& name) const;
    bool HasFilePatterns() const { return !m_include.empty() || !m_exclude.empty(); }
    bool HasFolderPatterns() const { return !m_excludeFolder.empty(); }
    // Whether a path is outside the excluded folders. For a folder, entries without
    // "/" match its own name; entries with "/" always match whole paths.
    bool EnumerateDir(const wxString& path, bool isFolder) const;

private:
    std::vector<wxString> m_include;
    std::vector<wxString> m_exclude;
    std::vector<wxString> m_excludeFolder;
    std::vector<wxString> m_excludeFolderNames; // the entries without "/"
    std::vector<wxString> m_excludeFolderPaths; // the entries with "/"
};

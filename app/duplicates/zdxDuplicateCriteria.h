// What makes two files duplicates and which files a search looks at. The window fills
// one at Start; the scan takes its own copy, so nothing the window changes afterwards
// reaches a running search.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

struct zdxDuplicateCriteria
{
    int m_fileSizeChecked = 0;
    int m_fileMinSizeChecked = 0;
    double m_fileMinSizeValue = 0;
    wxString m_fileMinSizeType; // "KB" or "MB"
    int m_fileMaxSizeChecked = 0;
    double m_fileMaxSizeValue = 0;
    wxString m_fileMaxSizeType;
    int m_fileNameChecked = 0;
    int m_fileNameIgnoreExtensionChecked = 0;
    int m_fileNameIgnoreCaseChecked = 0;
    int m_fileDateChecked = 0;
    int m_fileDateCreated = 0;
    int m_fileDateModified = 0;
    int m_fileContentChecked = 0;
    int m_ignoreZeroBytes = 0;
    int m_ignoreSystemFiles = 0;
    int m_ignoreHiddenFiles = 0;
    int m_ignoreRecyclebinFiles = 0;
    int m_ignoreSubFolders = 0;
    std::vector<wxString> m_includeFilter;
    std::vector<wxString> m_excludeFilter;
    std::vector<wxString> m_excludeFolder;
    std::vector<wxString> m_searchFolders;

    // Appends, never clears.
    void SetIncludeFilter(const std::vector<wxString>& patterns);
    void SetExcludeFilter(const std::vector<wxString>& patterns);
    void SetExcludeFolder(const std::vector<wxString>& patterns);
    void ResetValues();

    // The size limits in bytes, inclusive (value x 1024 for "KB", x 1048576 for
    // "MB"); a limit that is off, or has neither unit, is no limit.
    bool WithinSizeLimits(std::uint64_t bytes) const;
};

// Name, path and value helpers of the duplicate search. Stateless: the scan thread
// and the window use them without a lock.
#pragma once

#include "duplicates/zdxDuplicateCriteria.h"

#include <wx/string.h>

#include <cstdint>

class zdxFDUtils
{
public:
    virtual ~zdxFDUtils() = default;

    static bool IsValidDecimal(const wxString& text);
    static bool IsValidMinMaxSize(const wxString& size, const wxString& unit);
    // 0 when valid, the first forbidden character, '.' for a name of dots only, -1 for
    // an empty name or one of 256 characters or more.
    static int IsValidFolderName(const wxString& name);
    static int IsValidFileName(const wxString& name);

    static wxString GetFilePermissions(unsigned mode);
    static unsigned DecimalToOctal(unsigned value);

    static wxString GetFileName(const wxString& path);
    static wxString GetParentFolderPath(const wxString& path);
    static wxString GetExtensionFromName(const wxString& name);
    static wxString GetFileNameWithoutExtension(const wxString& path);
    // "/d/a.tar/x/y" gives "/d/a.tar" and leaves "x/y" in path.
    static wxString GetParentTARPath(wxString& path);
    static wxString GetFileCopyName(unsigned n);

    // Whether path is folder or lies below it, by whole components.
    static bool IsInsideFolder(const wxString& path, const wxString& folder);
    // The user's Trash (the freedesktop one: $XDG_DATA_HOME/Trash).
    static wxString TrashFolder();
    static bool IsRecyclebinPath(const wxString& path);
    // False when an ignore option of the criteria drops the file.
    static bool ApplyIgnoreOptions(const zdxDuplicateCriteria& criteria, const wxString& path,
                                   std::uint64_t size);
};

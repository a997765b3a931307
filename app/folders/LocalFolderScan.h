// Lists one local folder tree into a scanned listing: each folder read to its end
// and closed before its sub-folders are entered, its entries sorted once. Links are
// entries of their own and never followed; a folder that cannot be read, an entry
// that cannot be examined and a stopped scan leave the listing marked incomplete
// (and the entry with its error) instead of looking empty.
#pragma once

#include "folders/directory_file_data.h"

#include <cstdint>
#include <functional>
#include <string>
#include <wx/string.h>

class LocalFolderScan
{
public:
    using StopTest = std::function<bool()>;
    // path and reason code of one failure.
    using ErrorSink = std::function<void(const wxString& path, int32_t code)>;

    LocalFolderScan(StopTest stop, ErrorSink errors, bool recursive, int checksumKind)
        : m_stop(std::move(stop)), m_errors(std::move(errors)), m_recursive(recursive),
          m_checksumKind(checksumKind)
    {
    }

    // Lists the folder at rootPath (bytes; it may be a link) below root; the number
    // of entries added. The root's error is set when the folder cannot be read.
    int64_t List(directory_file_data* root, const std::string& rootPath);

private:
    struct Walk;
    int64_t ListFolder(Walk& walk, directory_file_data* folder);
    void Fail(directory_file_data* entry, const std::string& path, int32_t code);

    StopTest m_stop;
    ErrorSink m_errors;
    bool m_recursive;
    int m_checksumKind;
};

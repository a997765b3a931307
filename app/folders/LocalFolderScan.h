// Lists one local folder tree into a scanned listing: each folder read to its end
// and closed before its sub-folders are entered, its entries sorted once. Links are
// entries of their own and never followed; a folder that cannot be read, an entry
// that cannot be examined and a stopped scan leave the listing marked incomplete
// (and the entry with its error) instead of looking empty.
//
// With helpers, sub-folders of the upper levels are listed on that many more
// threads, each through descriptors of its own: the listing, its counts and the
// failures (reported once the walk has ended, in the order of a one-thread walk)
// are those of a walk without helpers.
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

    LocalFolderScan(StopTest stop, ErrorSink errors, bool recursive, int checksumKind,
                    int helpers = 0)
        : m_stop(std::move(stop)), m_errors(std::move(errors)), m_recursive(recursive),
          m_checksumKind(checksumKind), m_helpers(helpers)
    {
    }

    // Lists the folder at rootPath (bytes; it may be a link) below root; the number
    // of entries added. The root's error is set when the folder cannot be read.
    // The stop test may be asked on several threads at once.
    int64_t List(directory_file_data* root, const std::string& rootPath);

private:
    struct Failure;
    struct Walk;
    struct Share;
    struct Task;
    int64_t ListFolder(Walk& walk, directory_file_data* folder);
    int64_t VisitFolder(Walk& walk, directory_file_data* sub, const std::string& here,
                        const std::pair<uint64_t, uint64_t>& id);
    void RunTask(Share& share, Task& task);
    void Fail(Walk& walk, directory_file_data* entry, const std::string& path, int32_t code);

    StopTest m_stop;
    ErrorSink m_errors;
    bool m_recursive;
    int m_checksumKind;
    int m_helpers;
};

// Lists a remote side of a folder comparison: one recursive listing request to the
// side's server (with each file's checksum when the run judges by them), turned into
// the entry tree a local scan gives. A listing the server did not give leaves the
// root with ZD_ERR_REMOTE_LIST and incomplete, never an empty side that would make
// every file look missing there; a folder whose listing held lines no grammar read is
// incomplete too, with ZD_ERR_REMOTE_UNREAD.
#pragma once

#include "Net/manager/RemoteFiles.h"
#include "folders/directory_file_data.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <wx/string.h>

class RemoteSideScan
{
public:
    using StopTest = std::function<bool()>;
    // Path, reason code and the server's own words (may be empty) of one failure; for
    // ZD_ERR_REMOTE_UNREAD the count of lines its listing could not read.
    using ErrorSink = std::function<void(const wxString& path, int32_t code, const wxString& reason,
                                         std::size_t lines)>;

    RemoteSideScan(std::shared_ptr<orv::RemoteFiles> files, StopTest stop, ErrorSink errors,
                   bool recursive, int checksumKind)
        : m_files(std::move(files)), m_stop(std::move(stop)), m_errors(std::move(errors)),
          m_recursive(recursive), m_checksumKind(checksumKind)
    {
    }

    // Lists folder below root; the entries added. shownPath names the side in errors.
    int64_t List(directory_file_data* root, const orv::RemoteAddress& folder,
                 const wxString& shownPath);

private:
    std::shared_ptr<orv::RemoteFiles> m_files;
    StopTest m_stop;
    ErrorSink m_errors;
    bool m_recursive;
    int m_checksumKind;
};

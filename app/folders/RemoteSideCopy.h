// A remote side of a basic comparison fetched whole into the session's local copy, so
// its files are judged by the bytes that came rather than by the sizes the server
// listed, which it may write short ("4.0K"): each file of the side's listing is
// downloaded to its place in the tree below the copy's folder, a batch at a time, and
// its entry takes the copy's size; names the run's filter leaves out are not fetched. A
// file that did not come is its entry's error, with the server's words. The folder is emptied
// first; the session keeps it private (0700) and removes it. Runs on the side's scan thread.
#pragma once

#include "Net/manager/RemoteFiles.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include <wx/string.h>

class zdxProgressReporter;
struct directory_file_data;

class RemoteSideCopy
{
public:
    using StopTest = std::function<bool()>;
    // Path (as the side shows it), reason code and the server's words of one failure.
    using ErrorSink =
        std::function<void(const wxString& path, int32_t code, const wxString& reason)>;
    using IgnoreTest = std::function<bool(const wchar_t* name, bool folder)>;

    RemoteSideCopy(std::shared_ptr<orv::RemoteFiles> files, StopTest stop, ErrorSink errors,
                   IgnoreTest ignored, std::unique_ptr<zdxProgressReporter> progress);
    ~RemoteSideCopy();

    // Fetches the files listed below root from folder on its server into copyFolder;
    // shownPath names root in errors. False when stopped.
    bool Fetch(directory_file_data* root, const orv::RemoteAddress& folder,
               const wxString& shownPath, const wxString& copyFolder);

    // A batch's size grows from the first, so the progress moves early, to the most.
    static constexpr std::size_t kFirstBatchFiles = 16;
    static constexpr std::size_t kMostBatchFiles = 256;

private:
    struct Planned
    {
        directory_file_data* entry;
        wxString shown;
        orv::RemoteFileFetch fetch;
    };
    // The files of folder (at rel below the side's root), its sub-folders made below
    // copy; a sub-folder that cannot be made leaves its files to fail.
    void Plan(directory_file_data* folder, const wxString& rel, const orv::RemoteAddress& from,
              const wxString& shownPath, const wxString& copy);
    void Take(Planned& file, bool stopped);

    std::shared_ptr<orv::RemoteFiles> m_files;
    StopTest m_stop;
    ErrorSink m_errors;
    IgnoreTest m_ignored;
    std::unique_ptr<zdxProgressReporter> m_progress;
    wxString m_account;
    std::vector<Planned> m_plan;
};

/*
 * Flattens the listing tree into one plan, downloads the plan in growing batches, and writes each
 * file's outcome back to the entry it came from. Plan fills m_plan with pointers into the tree, so
 * the tree must stay alive and unchanged until Fetch returns. Fetch's result tells only whether
 * the run was stopped; failures go to the entries, to root's incomplete mark and to the error
 * sink.
 */
#include "folders/RemoteSideCopy.h"

#include "Config/NativePath.h"
#include "folders/FolderErrors.h"
#include "folders/directory_file_data.h"
#include "platform/TreeRemoval.h"
#include "services/zdxProgressReporter.h"

#include <algorithm>
#include <sys/stat.h>
#include <wx/intl.h>

namespace {

// An empty folder gives the bare name, and "a/" is not given a second slash, so relative paths can
// be built up from nothing.
wxString Below(const wxString& folder, const wxString& name)
{
    return folder.empty() || folder.EndsWith("/") ? folder + name : folder + "/" + name;
}

} // namespace

RemoteSideCopy::RemoteSideCopy(std::shared_ptr<orv::RemoteFiles> files, StopTest stop,
                               ErrorSink errors, IgnoreTest ignored,
                               std::unique_ptr<zdxProgressReporter> progress)
    : m_files(std::move(files)), m_stop(std::move(stop)), m_errors(std::move(errors)),
      m_ignored(std::move(ignored)), m_progress(std::move(progress))
{
}

// Defined here because deleting the unique_ptr needs the full zdxProgressReporter type, which the
// header only declares.
RemoteSideCopy::~RemoteSideCopy() = default;

bool RemoteSideCopy::Fetch(directory_file_data* root, const orv::RemoteAddress& folder,
                           const wxString& shownPath, const wxString& copyFolder)
{
    if (!root || !m_files || copyFolder.empty())
        return true;
    // What an earlier run fetched goes: the copy holds this listing's files only.
    const std::string copy = Native(copyFolder);
    // The removal has to come first, as mkdir fails on a folder that still exists. Failure here is
    // an incomplete side, not a stop, hence the true below.
    if (!zdPlatform::RemoveTree(copy) || ::mkdir(copy.c_str(), 0700) != 0) {
        if (m_errors)
            m_errors(shownPath, ZD_ERR_REMOTE_FETCH,
                     _("the folder for the server's files could not be made"));
        root->incomplete = 1;
        return true;
    }
    m_account = folder.accountId;
    Plan(root, wxString(), folder, shownPath, copyFolder);
    if (m_progress)
        m_progress->SetInitData(m_plan.size(), _("Downloading remote files"), 1, false);
    bool stopped = m_stop && m_stop();
    std::size_t files = kFirstBatchFiles;
    // The batch size doubles up to its limit: 100 files go as 16, 32 and the remaining 52.
    for (std::size_t from = 0; from < m_plan.size(); files = std::min(files * 2, kMostBatchFiles)) {
        const std::size_t to = std::min(m_plan.size(), from + files);
        std::vector<orv::RemoteFileFetch> batch;
        for (std::size_t at = from; at < to; ++at)
            batch.push_back(m_plan[at].fetch);
        // After a stop the loop still walks the rest of the plan, but requests nothing more.
        if (!stopped)
            m_files->DownloadFiles(m_account, batch, [this]() { return m_stop && m_stop(); });
        // Asked again after the download, so that files a stop left undone in this batch are not
        // reported as failures.
        stopped = stopped || (m_stop && m_stop());
        for (std::size_t at = from; at < to; ++at) {
            // The batch keeps the plan's order: with from at 16, m_plan[20] takes back batch[4].
            m_plan[at].fetch = std::move(batch[at - from]);
            Take(m_plan[at], stopped);
        }
        from = to;
        // A false answer from the reporter counts as a stop too; the batch just taken keeps its
        // results.
        if (m_progress && !m_progress->setIncrement(from))
            stopped = true;
    }
    if (m_progress) {
        if (stopped)
            m_progress->SetAborted(5);
        else
            m_progress->SetComplete(2);
    }
    if (stopped)
        root->incomplete = 1;
    return !stopped;
}

void RemoteSideCopy::Plan(directory_file_data* folder, const wxString& rel,
                          const orv::RemoteAddress& from, const wxString& shownPath,
                          const wxString& copy)
{
    for (directory_file_data* file = folder->files; file; file = file->next) {
        if (file->entry_kind != ZD_KIND_FILE || !file->find_data.name ||
            (m_ignored && m_ignored(file->find_data.name, false)))
            continue;
        const wxString name = Below(rel, file->find_data.name);
        Planned planned{file, Below(shownPath, name), {}};
        // With from.path "/srv", rel "a/" and name "x", the server is asked for "/srv/a/x".
        planned.fetch.remotePath = Below(from.path, name);
        // Numbered: a server's name need not be one this disk takes.
        planned.fetch.localPath = copy + "/" + std::to_string(m_plan.size());
        planned.fetch.size = file->find_data.size;
        m_plan.push_back(std::move(planned));
    }
    // rel is passed down with its closing slash. Leaving out a folder leaves out everything below
    // it, since its lists are never walked.
    for (directory_file_data* sub = folder->folders; sub; sub = sub->next)
        if (sub->find_data.name && !(m_ignored && m_ignored(sub->find_data.name, true)))
            Plan(sub, Below(rel, sub->find_data.name) + "/", from, shownPath, copy);
}

// The entry takes the size of the bytes that came, or the reason they did not.
void RemoteSideCopy::Take(Planned& file, bool stopped)
{
    struct stat info;
    // A fetch marked done still counts as failed unless a regular file is there; lstat keeps a
    // link from passing as its target.
    if (file.fetch.done && ::lstat(Native(file.fetch.localPath).c_str(), &info) == 0 &&
        S_ISREG(info.st_mode)) {
        file.entry->find_data.size = static_cast<uint64_t>(info.st_size);
        return;
    }
    // A file missing because of the stop gets no error of its own: root's incomplete mark stands
    // for it.
    if (stopped)
        return;
    file.entry->error = ZD_ERR_REMOTE_FETCH;
    if (m_errors)
        m_errors(file.shown, ZD_ERR_REMOTE_FETCH,
                 file.fetch.error.empty() ? _("The file was not downloaded.") : file.fetch.error);
}

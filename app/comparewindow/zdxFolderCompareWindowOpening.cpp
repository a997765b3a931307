// Opening a row's files, folders or archives in a new comparison.
#include "Config/zdConfig.h"
#include "FolderSynchronization/OpenedServerFile.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "files/ArchiveKinds.h"
#include "files/PathClassification.h"
#include "folders/FileKindDetector.h"
#include "services/PromptService.h"
#include "sessions/stSessionSettings.h"

#include <array>

FolderOpenContext zdxFolderCompareWindow::OpenContext()
{
    FolderOpenContext context;
    context.mode = m_mode;
    for (int side = 1; side <= SideCount(); ++side) {
        context.loaded[side - 1] = !m_paths[side - 1].empty();
        context.archiveSide[side - 1] = IsArchiveSide(side);
    }
    m_candidates.CopySelections(context.selections);
    if (const zdConfig* config = zdConfig::Instance()) {
        context.textExtensions = config->m_textFileExtensions;
        context.binaryExtensions = config->m_binaryFileExtensions;
        context.forceDetect = config->m_forceLoadUndetectedInSpecifiedMode;
    }
    FileKindDetector* detector = m_detector.get();
    context.detectKind = [detector](const wxString& path) {
        unsigned char kind = 0;
        detector->Detect(path, kind, 0);
        return kind;
    };
    context.isArchiveFile = [](const wxString& path) {
        return IsArchive(static_cast<uint64_t>(IsArchiveOrFolderOrFile(path, 0)));
    };
    context.unpackEntry = [this](int side, const wxString& name, const wxString& folder,
                                 wxString& path, wxString& why) {
        return m_archiveSides.PrepareForChangingArchive(side, name, path, folder, 0, nullptr,
                                                        &why) == 1;
    };
    return context;
}

void zdxFolderCompareWindow::OnRowActivated(int, directory_result_file_data* row)
{
    if (!row || IsComparing())
        return;
    // The row's kind is learnt with its type, which may not have been shown yet.
    m_modes->Engine().TypeText(row);
    const FolderOpenPlan plan = PlanRowOpening(*row, OpenContext());
    if (!plan.message.empty()) {
        ZDxMessageBox(plan.message.wc_str(), zdxBoxStyle::kOkInformation, plan.title);
        return;
    }
    if (plan.mode == 0 || !m_frame.Owner())
        return;
    m_candidates.ResetFileToLoad();
    OpenComparison(plan.mode, plan.paths);
}

void zdxFolderCompareWindow::OpenComparison(int mode, const wxString (&paths)[3])
{
    zdxCompareWindowOwner* owner = m_frame.Owner();
    if (!owner)
        return;
    const std::array<wxString, 3> copy = {paths[0], paths[1], paths[2]};
    auto open = [owner, mode, copy]() {
        const wxString opened[3] = {copy[0], copy[1], copy[2]};
        owner->OpenComparison(mode, opened);
    };
    // Deferred: the new session's tab takes the focus from the event that asked for it.
    if (!IsBinaryMode(mode) || !HoldServerFiles(paths, open))
        m_frame.CallAfter(open);
}

bool zdxFolderCompareWindow::HoldServerFiles(const wxString (&paths)[3], std::function<void()> open)
{
    if (IsJobRunning() || m_serverFetch.IsRunning())
        return false;
    std::vector<std::pair<std::shared_ptr<RemoteSyncSide>, wxString>> files;
    for (const wxString& path : paths)
        for (int side = 0; side < SideCount(); ++side) {
            wxString below, why;
            if (path.empty() || !m_remote[side] ||
                !GetFTPRemoteDirName(m_paths[side], path, below) || !IsConfinedRemotePath(below))
                continue;
            if (const std::shared_ptr<RemoteSyncSide> remote =
                    m_syncJobs.KeptRemoteSide(m_paths[side], why))
                files.emplace_back(remote, below);
        }
    if (files.empty())
        return false;
    // A file that cannot be held still opens: the comparison fetches it on its own.
    return m_serverFetch.Start([this, files, open = std::move(open), alive = m_alive]() {
        BusyCursorCount::Scope busy(m_busyCursor);
        for (const auto& [remote, below] : files) {
            wxString why;
            HoldOpenedServerFile(*remote, below, why, [this] { return m_closing.load(); });
        }
        m_frame.CallAfter([alive, open]() {
            if (*alive)
                open();
        });
    });
}

// The folder session's difference steps and its runs: Accept All and the copy,
// synchronisation and delete jobs on the job worker.
#include "comparewindow/zdxFolderCompareWindow.h"

#include "Config/zdConfig.h"
#include "comparewindow/model/FolderAcceptAll.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxFolderRunHost.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "services/PromptService.h"

#include "textcompare/PromptOnMerge.h"
#include <algorithm>

namespace {

long FirstSelection(const CZDTreeCtrlEx* view)
{
    if (!view)
        return 0;
    wxArrayTreeItemIds items;
    if (view->GetSelections(items) == 0)
        return 0;
    return reinterpret_cast<long>(items[0].GetID());
}

} // namespace

long zdxFolderCompareWindow::GetNextNavigation(bool previous)
{
    const long selected = FirstSelection(View(1));
    if (!selected)
        return FirstSelection(View(2));
    if (IsBusy())
        return 0;
    CDirModes& modes = *m_modes;
    const int moved =
        previous ? modes.GetPreTreeListItem(selected) : modes.GetNextTreeListItem(selected);
    const long entry = modes.Navigation().Current();
    if (moved != 0 || entry < 0 || entry >= m_index.Size())
        return 0;
    return m_index.Item(entry, 1) ? m_index.Item(entry, 1) : m_index.Item(entry, 2);
}

bool zdxFolderCompareWindow::IsJobRunning() const
{
    return m_runs && m_runs->IsRunning();
}

bool zdxFolderCompareWindow::AcceptAllDM(int direction)
{
    return CopyRows(direction, [this](directory_result_file_data* root,
                                      const FolderCopyDirection& d, wxString& refusal) {
        FolderCopyPlan plan = PlanFolderAcceptAll(root, d, m_paths, false, m_mode);
        refusal = FolderUnlistedRefusal(plan);
        return plan;
    });
}

bool zdxFolderCompareWindow::MergeSelectedDM(int direction)
{
    const std::vector<directory_result_file_data*> selected = SelectedRows();
    return CopyRows(direction, [this, &selected](directory_result_file_data* root,
                                                 const FolderCopyDirection& d, wxString& refusal) {
        FolderCopyPlan plan = PlanFolderMerge(root, selected, d, m_paths, m_mode);
        refusal = FolderRowsRefusal(plan);
        return plan;
    });
}

bool zdxFolderCompareWindow::CopyRows(int direction, const PlanMaker& makePlan)
{
    FolderCopyDirection d;
    if (!FolderCopyDirectionOf(direction, d) || d.sourceSide > SideCount() ||
        d.targetSide > SideCount())
        return false;
    if (IsComparing() || IsJobRunning()) {
        ::ErrorMsg(_("A comparison or folder operation of this session is running."));
        return false;
    }
    FolderCopyPlan plan;
    wxString refusal;
    {
        std::lock_guard<std::recursive_mutex> hold(m_modes->Engine().TreeLock());
        directory_result_file_data* root = m_modes->Engine().GetRootItem();
        if (!root)
            return false;
        refusal = FolderCopyRefusal(root, d);
        if (refusal.empty())
            plan = makePlan(root, d, refusal);
    }
    if (!refusal.empty()) {
        ::ErrorMsg(refusal);
        return false;
    }
    if (plan.items.empty())
        return false;
    plan.promptReplaceNewer = m_frame.Settings().promptBeforeReplacingNewer;
    // A copy the job refuses is said before anything is asked.
    wxString why;
    std::unique_ptr<FolderJob> job = m_jobs->MakeCopyJob(plan, why);
    if (!job) {
        ::ErrorMsg(why);
        return false;
    }
    const unsigned remembered = static_cast<unsigned>(zdConfig::Instance()->m_promptOnMerge);
    unsigned state = FolderCopyQuestionState(remembered, plan);
    const unsigned answer = ZDxMessageBoxEx(FolderCopyQuestion(plan).wc_str(), 0, state,
                                            zdxBoxStyle::kYesNo | zdxBoxStyle::kNoDefault,
                                            zdxBoxStyle::kIconQuestion, nullptr, nullptr, 1);
    UpdatePromptOnMerge(static_cast<int>(FolderCopyStateAfter(remembered, state)));
    if (answer != zdxANSWER_YES)
        return false;
    return MergeFolders(std::move(job), false);
}

bool zdxFolderCompareWindow::DeleteSelectedRows(SyncFolderJob::DeletePrompt prompt)
{
    if (IsComparing() || IsJobRunning()) {
        ::ErrorMsg(_("A comparison or folder operation of this session is running."));
        return false;
    }
    std::vector<directory_result_file_data*> rows;
    wxString why;
    if (!m_modes->OnDeleteFOF(rows, why)) {
        ::ErrorMsg(why);
        return false;
    }
    if (rows.empty())
        return false;
    const wxString roots[3] = {GetSidePath(1), GetSidePath(2), GetSidePath(3)};
    std::unique_ptr<FolderJob> job =
        SideCount() == 3 ? m_syncJobs.MakeThreeWayDeleteJob(rows.data(), rows.size(), roots,
                                                            std::move(prompt), why, m_clickedSide)
                         : m_syncJobs.MakeDeleteJob(rows.data(), rows.size(), 1, roots,
                                                    std::move(prompt), why, m_clickedSide);
    if (!job) {
        if (!why.empty())
            ::ErrorMsg(why);
        return false;
    }
    return MergeFolders(std::move(job), true);
}

bool zdxFolderCompareWindow::MergeFolders(std::unique_ptr<FolderJob> job, bool remove)
{
    if (!job)
        return false;
    // A server file being fetched for a binary comparison lands in a download folder.
    if (IsComparing() || IsJobRunning() || m_serverFetch.IsRunning() || m_closing.load()) {
        ::ErrorMsg(_("A comparison or folder operation of this session is running."));
        return false;
    }
    auto* body = remove ? &DeleteFolders : job->GetSyncMode() != 0 ? &SyncFolders : &DirMerge;
    // A stop meant for an earlier comparison does not end this run.
    m_stop.store(false);
    if (!m_runs->Start(std::move(job), body)) {
        ::ErrorMsg(_("The folder operation could not be started."));
        return false;
    }
    WorkStarted();
    return true;
}

zdxFolderRowPainter zdxFolderCompareWindow::RowPainter(int side)
{
    zdxFolderRowPainter::Setup setup;
    setup.side = side;
    setup.compareMode = m_mode;
    setup.comparing = IsComparing();
    setup.named = CanCompare() || IsComparing() || m_index.Size() > 0;
    setup.images = &m_singleImages;
    setup.pairImages = &m_pairImages;
    setup.cellText = [this, side](const directory_result_file_data* row, int column) {
        return CellText(row, side, column);
    };
    const zdConfig* config = zdConfig::Instance();
    setup.dateAlignment = config ? config->m_dateTimeAlignment : 2;
    if (CZDTreeCtrlEx* view = View(side)) {
        setup.stripes = view->Stripes();
        std::vector<std::pair<int, int>> shown; // position, id
        for (int id = 1; id <= 7; ++id) {
            const int position = view->GetColPos(id);
            if (position >= 0 && view->IsColOn(id))
                shown.emplace_back(position, id);
        }
        std::sort(shown.begin(), shown.end());
        for (const auto& [position, id] : shown)
            setup.columns.push_back({id, view->GetColumnWidth(position)});
    }
    return zdxFolderRowPainter(std::move(setup));
}

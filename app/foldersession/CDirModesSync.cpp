// The controller's synchronisation half: actions from the session's rule sets, the
// user's changes of them, and the confirmed job of Start.
#include "foldersession/CDirModes.h"

#include "Config/zdConfig.h"
#include "FolderSynchronization/CZD_RulesList.h"
#include "FolderSynchronization/SyncActions.h"
#include "FolderSynchronization/SyncJobSides.h"
#include "FolderSynchronization/SyncPlan.h"
#include "FolderSynchronization/SyncStates.h"
#include "common/HexString.h"
#include "folders/directory_result_file_data.h"
#include "services/PromptService.h"

#include <wx/intl.h>

namespace {

// Takes the side as an index from 0, unlike the public methods, which count from 1.
bool OnSide(const directory_result_file_data& row, int side)
{
    return (row.status & ZdSideBit(ZD_ST_PRESENT, side)) != 0;
}

bool IsFolderRow(const directory_result_file_data& row)
{
    return (row.status & ZdStatusBit(ZD_ST_FOLDER)) != 0;
}

bool Takes(const directory_result_file_data& row)
{
    return IsSyncAvailable(row.row_flags) != 0;
}

// Shown once per change, and not at all once the user ticked "do not show again".
void TellOnce(const wxString& text, unsigned& state, bool& asked)
{
    if (asked)
        return;
    // The flag is shared by reference through a whole climb or descent, so a change that touches
    // many rows shows one message at most.
    asked = true;
    ZDxMessageBoxEx(text.wc_str(), 0, state, zdxBoxStyle::kOk, wxICON_INFORMATION, nullptr, nullptr,
                    1);
}

} // namespace

// Both modes plan and run a synchronization, but the handling of pending and changed rule sets in
// this class applies to mode 7 alone.
bool CDirModes::Synchronizing() const
{
    const int mode = m_engine.Settings().compareMode;
    return mode == 1 || mode == 7;
}

// Returns a test that is true for rows that take part. It captures this, so it must not outlive
// the controller, and it fixes the hide setting and side count at the time of the call; build a
// new one after either changes.
std::function<bool(const directory_result_file_data&)> CDirModes::SyncRowFilter()
{
    const bool hideMarked = AreMarkedHiddenFiles(false);
    const int sides = SideCount();
    return [this, hideMarked, sides](const directory_result_file_data& row) {
        if (m_engine.List().FilterDisplayFoldersAndFiles(&row))
            return false;
        const bool folder = (row.view_flags & ZD_VIEW_OWNS_PATHS) != 0;
        // Being hidden on one side is enough to leave the whole row out. A folder is looked up by
        // its path alone, a file by its folder's path and its name.
        for (int s = 0; hideMarked && s < sides; ++s)
            if (row.path[s] && IsFileHidden(s + 1, row.path[s], folder ? nullptr : row.name))
                return false;
        return true;
    };
}

void CDirModes::LoadSyncSettings()
{
    const zdConfig& settings = *zdConfig::Instance();
    m_syncRules.Load(orv::FromHexString(settings.m_currentRules));
    m_syncOptions.showLog = settings.m_syncShowLogInOutWnd;
    m_syncOptions.childrenPrompt = static_cast<unsigned>(settings.m_syncChildrenPrompt);
    m_syncOptions.parentsPrompt = static_cast<unsigned>(settings.m_syncParentsPrompt);
    m_syncOptions.reSyncPrompt = static_cast<unsigned>(settings.m_syncReSyncPrompt);
}

// A null row stands for the whole tree. Without a current rule, or outside synchronization, the
// rows keep the actions they have.
void CDirModes::SetActions(directory_result_file_data* row)
{
    if (!Synchronizing() || !m_syncRules.Current())
        return;
    std::lock_guard<std::recursive_mutex> hold(m_engine.TreeLock());
    ::SetActions(row ? row : m_engine.GetRootItem(), m_syncRules.Current(), SyncRowFilter());
}

void CDirModes::TestSyncUpdate()
{
    // The mode is tested first, so in other modes TakePending is not called and a pending change
    // keeps waiting.
    if (m_engine.Settings().compareMode == 7 && m_syncRules.TakePending())
        m_syncRules.TakeProgramSets();
}

// Pending rule sets are taken before the actions are set, so that the actions follow the new
// rules.
void CDirModes::AfterRenumber()
{
    TestSyncUpdate();
    SetActions(nullptr);
    SetHiddenStatus(true);
}

void CDirModes::UpdateSFRulesWithGlobalRules()
{
    if (m_engine.Settings().compareMode != 7)
        return;
    // Rules are not replaced under a running comparison. The change is only noted here, and
    // TestSyncUpdate picks it up when the rows are numbered again.
    if (IsComparing()) {
        m_syncRules.SetPending();
        return;
    }
    m_syncRules.TakeProgramSets();
    InvalidateRules();
}

void CDirModes::InvalidateRules()
{
    // The sets have just been replaced, so the current name is chosen again among the new ones.
    // The tree is filled last, once numbering and actions are up to date.
    m_syncRules.Choose(m_syncRules.Name());
    m_engine.ReNumberItems();
    AfterRenumber();
    m_host.FillTree(nullptr);
}

bool CDirModes::TestReSyncFlag()
{
    // Taken before the mode is looked at, so the request is fetched in every mode, even where it
    // leads to nothing.
    const bool reSync = m_syncRules.TakeReSync();
    if (!reSync || m_engine.Settings().compareMode != 7 || !m_syncRules.Current())
        return false;
    bool asked = false;
    TellOnce(_("The currently selected Synchronization rule has been changed. You must re-run "
               "the Synchronization scan in order to continue."),
             m_syncOptions.reSyncPrompt, asked);
    // OnSFStartBtn requires state 1, so this blocks the start until the state is set again.
    m_syncState = 0;
    return true;
}

// The rows are brought up to date with the new list before the program receives the sets; the
// check for a needed new scan comes last because it can open a message.
void CDirModes::RulesApplied(const wxString& name)
{
    m_syncRules.ListReplaced(name);
    InvalidateRules();
    m_syncRules.GiveProgramSets();
    TestReSyncFlag();
}

// Returns false only when the name cannot be chosen. Before there is a tree, the choice is kept
// and no rows are touched.
bool CDirModes::OnSFSelChangeRules(const wxString& name)
{
    if (!m_syncRules.Choose(name))
        return false;
    if (m_engine.GetRootItem()) {
        SetActions(nullptr);
        m_host.FillTree(nullptr);
    }
    return true;
}

bool CDirModes::ChangeItemAction(uint8_t code, int activeSide)
{
    const std::vector<directory_result_file_data*> selected = m_host.SelectedRows();
    if (selected.empty() || !selected.front())
        return false;
    // Only the first selected row is changed directly, and any active side other than 2 counts as
    // the left one.
    return ChangeRowAction(*selected.front(), activeSide == 2 ? 2 : 1, code);
}

// Refuses the root, an item missing on that side, and every change while a comparison runs. The
// side test comes before OnSide, which needs an index of 0 or 1.
bool CDirModes::TakesUserAction(const directory_result_file_data& row, int side) const
{
    return Synchronizing() && m_syncRules.Current() && !IsComparing() && (side == 1 || side == 2) &&
           OnSide(row, side - 1) && Takes(row) && !(row.row_flags & ZD_ROW_ROOT);
}

bool CDirModes::ChangeRowAction(directory_result_file_data& row, int side, uint8_t code)
{
    // A side cannot take the copy that would write onto itself: the left side refuses copying
    // left, the right side copying right.
    const uint8_t refused = side == 2 ? ZD_SYNC_COPY_RIGHT : ZD_SYNC_COPY_LEFT;
    // The range test relies on the action codes running in one unbroken order from
    // ZD_SYNC_COPY_RIGHT to ZD_SYNC_NONE.
    if (code < ZD_SYNC_COPY_RIGHT || code > ZD_SYNC_NONE || code == refused ||
        !TakesUserAction(row, side))
        return false;
    {
        std::lock_guard<std::recursive_mutex> hold(m_engine.TreeLock());
        SetUserAction(row, side - 1, code);
        // An action that differs from the rule's default is the user's own. Without the inherited
        // mark, SetChildrenActions warns before a later folder change overwrites it.
        if (!CZD_RulesList::IsActionDefault(m_syncRules.Current(), RowSyncState(row),
                                            row.sync_action[0], row.sync_action[1]))
            row.sync_flags &= static_cast<uint8_t>(~ZD_SYNCF_INHERITED);
        bool askedParents = false;
        TestParentActions(row, row.sync_action[0], row.sync_action[1], askedParents);
        if (IsFolderRow(row)) {
            bool askedChildren = false;
            SetChildrenActions(row, askedChildren);
        }
    }
    m_host.FillTree(nullptr);
    return true;
}

// Makes room above a row that is to be copied. Left and right stay those of the row first changed,
// at every level of the climb.
void CDirModes::TestParentActions(directory_result_file_data& row, uint8_t left, uint8_t right,
                                  bool& asked)
{
    directory_result_file_data* parent = row.parent;
    if (!parent || !Takes(row))
        return;
    // The climb reaches the top before anything changes.
    TestParentActions(*parent, left, right, asked);
    // A copy needs its folder to remain, so a parent set to be deleted cannot stand above it.
    // Other actions need nothing from the parent.
    const bool copies = left == ZD_SYNC_COPY_RIGHT || right == ZD_SYNC_COPY_LEFT;
    if (!copies ||
        (parent->sync_action[0] != ZD_SYNC_DELETE && parent->sync_action[1] != ZD_SYNC_DELETE))
        return;
    TellOnce(IsFolderRow(row) ? _("ZD must automatically change the parent folder's action in "
                                  "order to support this subfolder's action setting.")
                              : _("ZD must automatically change the parent folder's action in "
                                  "order to support this file's new action setting."),
             m_syncOptions.parentsPrompt, asked);
    // Only the deleting side is changed: a parent with copy right and delete becomes copy right
    // and none.
    for (uint8_t& action : parent->sync_action)
        if (action == ZD_SYNC_DELETE)
            action = ZD_SYNC_NONE;
    parent->sync_flags |= ZD_SYNCF_USER;
}

void CDirModes::SetChildrenActions(directory_result_file_data& folder, bool& asked)
{
    const uint8_t left = folder.sync_action[0];
    const uint8_t right = folder.sync_action[1];
    auto give = [&](directory_result_file_data& child) {
        // The false result also keeps the loop below from descending, so everything under such a
        // folder keeps its actions.
        if (!Takes(child))
            return false;
        // The message is due only when a choice that was not inherited is about to be replaced by
        // a different one. It offers no refusal; the action is applied either way.
        if (!(child.sync_flags & ZD_SYNCF_INHERITED) &&
            (child.sync_action[0] != left || child.sync_action[1] != right))
            TellOnce(_("Changing a folder's action setting will apply the same action setting to "
                       "all the files and folders it contains."),
                     m_syncOptions.childrenPrompt, asked);
        child.sync_action[0] = left;
        child.sync_action[1] = right;
        child.sync_flags |= ZD_SYNCF_USER;
        // The mark is worked out for each child, because the same pair of actions can be the
        // default for one child's state and not for another's.
        if (CZD_RulesList::IsActionDefault(m_syncRules.Current(), RowSyncState(child), left, right))
            child.sync_flags |= ZD_SYNCF_INHERITED;
        else
            child.sync_flags &= static_cast<uint8_t>(~ZD_SYNCF_INHERITED);
        return true;
    };
    for (directory_result_file_data* file = folder.files; file; file = file->next)
        give(*file);
    // The subfolder already carries the new actions when the descent reads them, so the same pair
    // reaches every level.
    for (directory_result_file_data* sub = folder.folders; sub; sub = sub->next)
        if (give(*sub))
            SetChildrenActions(*sub, asked);
}

std::unique_ptr<CDirMergeD3M> CDirModes::OnSFStartBtn(SyncJobSides* archives)
{
    if (m_syncState != 1)
        return nullptr;
    return PrepareSynchronization(archives);
}

// Checks the session, maps and checks the roots, builds the plan, counts it and asks the user. The
// caller owns the job returned; null means that a check failed or the user declined. The early
// state checks return without a message, while later refusals give their reason.
std::unique_ptr<CDirMergeD3M> CDirModes::PrepareSynchronization(SyncJobSides* archives)
{
    const FolderRunSettings& settings = m_engine.Settings();
    const wxString left = m_host.GetSidePath(1);
    const wxString right = m_host.GetSidePath(2);
    if (!Synchronizing() || m_host.IsBusy() || !Loaded(1) || !Loaded(2) || left.empty() ||
        right.empty() || !m_engine.GetRootItem())
        return nullptr;
    // Folders below the first level that were never compared would be planned as empty.
    if (!settings.recursive) {
        ::ErrorMsg(_("The folders cannot be synchronized: they were not compared below the "
                     "first level. Compare them again in synchronization mode."));
        return nullptr;
    }
    auto job = std::make_unique<CDirMergeD3M>(1, 1);
    // A side on a server stores its own number, 1 or 2, and a local side -1, so the tests below
    // only ask for a value above 0.
    job->m_nLeftRemoteSide = settings.remote[0] ? 1 : -1;
    job->m_nRightRemoteSide = settings.remote[1] ? 2 : -1;
    job->m_bHasArchive = settings.IsArchiveSide(0) || settings.IsArchiveSide(1);
    // The one question before anything changes stands for the job's own questions.
    job->m_bPromptOnMerge = 0;
    job->m_bPromptReplaceNewer = 0;
    wxString refusal;
    wxString roots[2] = {left, right};
    const bool remote = job->m_nLeftRemoteSide > 0 || job->m_nRightRemoteSide > 0;
    // MapRoots receives the roots array and may replace its entries, which is why SetRoots is
    // given roots and not left and right.
    if ((job->m_bHasArchive || remote) && archives && !archives->MapRoots(*job, roots, refusal)) {
        ::ErrorMsg(refusal);
        return nullptr;
    }
    // Server sides without their remote side are refused before their addresses are
    // judged as folders.
    if (((job->m_nLeftRemoteSide > 0 && !job->RemoteSide(0)) ||
         (job->m_nRightRemoteSide > 0 && !job->RemoteSide(1))) &&
        !job->CheckRunnable(refusal)) {
        ::ErrorMsg(refusal);
        return nullptr;
    }
    if (!job->SetRoots(roots[0], roots[1], refusal) || !job->CheckRunnable(refusal)) {
        ::ErrorMsg(refusal);
        return nullptr;
    }
    {
        // One hold covers both the completeness check and the building of the plan, so the tree
        // that was checked is the tree that is planned. It ends before the free space check and
        // the question, which can take long.
        std::lock_guard<std::recursive_mutex> hold(m_engine.TreeLock());
        directory_result_file_data* root = m_engine.GetRootItem();
        if (!CheckListingsComplete(root, refusal)) {
            ::ErrorMsg(refusal);
            return nullptr;
        }
        BuildSyncJob(root, *job, SyncRowFilter());
    }
    // What would change an archive that is never written stays out, and is said.
    const wxString leftOut = archives ? archives->LeaveOutUnwritten(*job) : wxString();
    // Counted after the unwritten archive changes were left out, so that the figures and the space
    // check match what the job will do.
    const SyncPlanCounts counts = CountPlan(*job);
    job->m_nLeftDeleteBytes = counts.bytesDeleted[0];
    job->m_nRightDeleteBytes = counts.bytesDeleted[1];
    // The counts are indexed by the side that is written: copying left to right fills the right
    // side, index 1.
    job->m_nLeftToRightCopyBytes = counts.bytesCopied[1];
    job->m_nRightToLeftCopyBytes = counts.bytesCopied[0];
    // An empty plan needs no space and skips the check, but it still goes on to the confirmation.
    if (!counts.Empty() && !CheckFreeSpace(*job, refusal)) {
        ::ErrorMsg(refusal);
        return nullptr;
    }
    if (!ConfirmSynchronization(*job, leftOut))
        return nullptr;
    return job;
}

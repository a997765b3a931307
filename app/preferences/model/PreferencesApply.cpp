/*
 * Applies the edited preferences: the backup folder is checked first, and its refusal ends the
 * apply before anything is stored; then the steps are written in order and the target is told to
 * bring the running application in line.
 */
#include "preferences/model/PreferencesApply.h"

#include "services/PromptService.h"
#include "services/WideStringCleaners.h"

#include <wx/filefn.h>

namespace {

constexpr int kBackupFolderId = 10006;

// Only an existing folder is taken; an archive of that name is not one.
bool AcceptBackupFolder(const PreferenceValues& values, zdConfig& settings)
{
    wxString folder = values.At(kBackupFolderId).text;
    RemoveBothSlashes(folder);
    // The cleaned text is compared, so an unchanged folder is accepted without checking that it
    // still exists; an empty one is accepted too and clears the path.
    if (folder == settings.m_mergeBackupPath)
        return true;
    if (!folder.empty() && !wxDirExists(folder)) {
        wxString message = _("Warning: The specified folder does not exist:\n\n%filename%\n\nYou "
                             "must enter a path for an existing folder.");
        message.Replace("%filename%", folder);
        ZDxMessageBox(message.wc_str(), zdxBoxStyle::kOk | zdxBoxStyle::kIconWarning);
        return false;
    }
    settings.m_mergeBackupPath = folder;
    return true;
}

} // namespace

bool WriteSettings(const PreferenceValues& values, zdConfig& settings,
                   zdxPreferencesApplyTarget& target)
{
    if (!AcceptBackupFolder(values, settings))
        return false;
    // This and the comparison below need the old settings, so both are made before the steps
    // overwrite them.
    const bool sessionDefaultsChanged = values.SessionDefaultsChanged(settings);
    const bool markMergedBlocks = settings.m_markMergedBlocks;
    if (const PreferenceRow* row = FindPreferenceRow(11070);
        row && (values.At(row->id).state != 0) != markMergedBlocks)
        target.RepaintActiveWindow();
    values.WriteStep(3, settings);
    values.WriteStep(5, settings);
    values.WriteStep(6, settings);
    target.ChangeAccountStore();
    // "ShowMoveToFSConfirm" stays as stored: the user never saw that question here.
    values.WriteStep(7, settings);
    // Comes after the last step, because it is handed the updated settings.
    target.RefreshApplicationCopies(settings);
    target.SetSessionTabsAtTop(settings.m_showSessionsTabOnTheTop);
    if (sessionDefaultsChanged)
        target.OfferSessionDefaults();
    target.ApplyToolbarChanges();
    target.RefreshSidePanes();
    return true;
}

void OutputFormatFlags(int format, int flags[3])
{
    // Format 1 gives 0, 1, 0; a format outside 0 to 2 gives three zeros.
    for (int i = 0; i < 3; ++i)
        flags[i] = i == format ? 1 : 0;
}

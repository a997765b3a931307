/*
 * Copies new default settings into an open window's session record and makes the window follow
 * them. StoreSessionDefaults fills the record and passes on the values the window or its folder
 * session holds itself; SendRefresh then updates the display and queues a new comparison. The
 * remaining methods pass straight through to the window.
 */
#include "comparewindow/zdxSessionDefaultsAdapter.h"

#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxFolderCompareWindow.h"

bool zdxSessionDefaultsAdapter::HasSession() const
{
    return m_window.GetCompareMode() > 0;
}

int zdxSessionDefaultsAdapter::GetCompareMode() const
{
    return m_window.GetCompareMode();
}

// The synchronisation values live in the folder session, beside its rule sets. Nothing
// copies permissions or dates by those two settings yet, so the session keeps no copy.
void zdxSessionDefaultsAdapter::StoreSessionDefaults(const zdxSessionDefaults& defaults)
{
    stSessionSettings& settings = m_window.Settings();
    // The comparison reads the window's own options; the record mirrors them.
    settings.ignore = m_window.IgnoreOptions();
    // Each group is optional: one that is absent leaves the session's present values as they are.
    if (defaults.text) {
        settings.showScaledMap = defaults.text->mapFlag;
        settings.charToCharLines = defaults.text->charToCharLineComparison;
        settings.disableCharHighlighting = defaults.text->characterHighlightingOff;
        settings.markEmptyLines = defaults.text->markEmptyLines;
        settings.showTabsAndSpaces = defaults.text->showTabs;
        settings.tabStop = defaults.text->tabWidth;
        settings.showLineTerminators = defaults.text->showLineTerminators;
    }
    if (defaults.decimalOffset)
        settings.decimalOffsets = *defaults.decimalOffset;
    if (defaults.folder) {
        settings.folderCompareMethod = defaults.folder->compareMethod;
        settings.textModeInResult = defaults.folder->textModeInResult;
        // One default drives both recursion settings, so they end up equal.
        settings.recursive = settings.recursive3 = defaults.folder->recursive;
        settings.ignoreFilter = defaults.folder->ignoreFilter;
        settings.ignoreTimestamps = defaults.folder->ignoreTimestampDifferences;
        settings.displayRootFolders = defaults.folder->displayRootDirectories;
    }
    // Taken from the record rather than from the defaults: without a text group the window is
    // given the value the session already had.
    m_window.SetCharacterHighlightingDisabled(settings.disableCharHighlighting != 0);
    m_window.Session().doubleClickWord = defaults.doubleClickWord != 0;
    m_window.Session().tripleClickLine = defaults.tripleClickLine != 0;
    // The synchronisation values need both a folder session and their group; otherwise they are
    // passed over.
    if (zdxFolderCompareWindow* folder = m_window.FolderSession(); folder && defaults.sync) {
        SyncSessionOptions& options = folder->Modes().SyncOptions();
        options.showLog = defaults.sync->showLog != 0;
        options.reSyncPrompt = static_cast<unsigned>(defaults.sync->reSyncPrompt);
    }
}

stTMSIgnoreOptions& zdxSessionDefaultsAdapter::SessionIgnoreOptions()
{
    return m_window.IgnoreOptions();
}

// The second argument, keepSyncState, has no effect here.
void zdxSessionDefaultsAdapter::EnableGoButton(bool enable, bool)
{
    m_window.EnableGoButton(enable);
}

// Of the arguments only the mode counts: display options are applied for modes 3 and 4, and only
// where a text controller exists. The comparison is queued in any mode.
void zdxSessionDefaultsAdapter::SendRefresh(bool, int compareMode, int, int)
{
    if ((compareMode == 3 || compareMode == 4) && m_window.TextController())
        m_window.ApplyDisplayOptions();
    m_window.Refresh();
    // The session compares again with the applied defaults, as its Refresh command does,
    // once the dialog that applied them has closed.
    zdMDIChildFrame* window = &m_window;
    // The lambda holds the window and not this adapter, which may be gone when it runs. The folder
    // session is looked up at that time, not now, so the choice between Go and RefreshSession fits
    // the window's state then.
    window->CallAfter([window] {
        if (zdxFolderCompareWindow* folder = window->FolderSession())
            folder->Go();
        else
            window->RefreshSession();
    });
}

int zdxSessionDefaultsAdapter::GetParsingState() const
{
    return m_window.NonTextParsingOff();
}

void zdxSessionDefaultsAdapter::SetParsingState(int state)
{
    m_window.SetNonTextParsingOff(state);
}

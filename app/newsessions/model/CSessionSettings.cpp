/*
 * Fills, copies and hands out the options of one session. LoadSessionSettings and the setters
 * write the fields, while copying and assignment both run through CopySessionSettingsData. The
 * compare mode steers the loading: it decides whether the text ignore options are read, which kind
 * of history is asked for, and whether a later settings change is taken over. Set it before
 * calling LoadSessionSettings, LoadHistoryData or UpdateGlobalSettingsFromConfig. Data runs one
 * way here, from the settings and history stores into the record.
 */
#include "newsessions/model/CSessionSettings.h"

#include "Config/zdConfig.h"
#include "common/UuidText.h"
#include "services/CompareModes.h"
#include "sessions/PathHistories.h"

#include <wx/intl.h>

CSessionSettings::CSessionSettings()
    : m_sessionUUID(orv::GenerateUUID()), m_secondUUID(orv::GenerateUUID()),
      m_dirCompIgnoreFilter(wxGetTranslation("*.svn"))
{
    // LoadSessionSettings fills these options just for the modes IsTMSMode accepts, so they need
    // starting values here for the others.
    ResetIgnoreOptions(&m_tmsIgnoreOptions);
}

// Generates no ids: the copy carries the same two ids as its source. A caller that wants a
// distinct session has to give it new ones afterwards.
CSessionSettings::CSessionSettings(const CSessionSettings& other)
{
    CopySessionSettingsData(other);
}

CSessionSettings& CSessionSettings::operator=(const CSessionSettings& other)
{
    CopySessionSettingsData(other);
    return *this;
}

// The list is written by hand and serves both the copy constructor and the assignment. A field
// added to the class must be added here too; otherwise a copy shows its default and an assigned
// record keeps its old value, with no message from the compiler.
void CSessionSettings::CopySessionSettingsData(const CSessionSettings& other)
{
    // Leaving early on self-assignment keeps the path and history copies below from being handed
    // their own object as the source.
    if (this == &other)
        return;
    m_sessionUUID = other.m_sessionUUID;
    m_sessionName = other.m_sessionName;
    m_compareMode = other.m_compareMode;
    m_inProgress = other.m_inProgress;
    m_sessionClosed = other.m_sessionClosed;
    m_sessionUpdateFlags = other.m_sessionUpdateFlags;
    m_secondUUID = other.m_secondUUID;
    m_spareText1 = other.m_spareText1;
    m_spareText2 = other.m_spareText2;
    m_spareText3 = other.m_spareText3;
    m_spareText4 = other.m_spareText4;
    for (int i = 0; i < 3; ++i) {
        m_comparePath[i].CopyPathObjectData(other.m_comparePath[i]);
        m_addressBarHistory[i].CopyPathHistoryData(other.m_addressBarHistory[i]);
        m_columnsData[i] = other.m_columnsData[i];
    }
    m_verticalViewMode = other.m_verticalViewMode;
    m_showMode = other.m_showMode;
    m_spareFlag1 = other.m_spareFlag1;
    m_spareValue1 = other.m_spareValue1;
    m_spareValue2 = other.m_spareValue2;
    m_relationLinesMode = other.m_relationLinesMode;
    CopyIgnoreOptions(m_tmsIgnoreOptions, other.m_tmsIgnoreOptions);
    m_spareValue3 = other.m_spareValue3;
    m_spareValue4 = other.m_spareValue4;
    m_spareFlag2 = other.m_spareFlag2;
    m_onReplaceNewerFile = other.m_onReplaceNewerFile;
    m_refreshAfterMerge = other.m_refreshAfterMerge;
    m_displayRootDir = other.m_displayRootDir;
    m_useCRC = other.m_useCRC;
    m_crcMethodOnly = other.m_crcMethodOnly;
    m_crcConfirmed = other.m_crcConfirmed;
    m_fmsCompareMode = other.m_fmsCompareMode;
    m_smsCompareMode = other.m_smsCompareMode;
    m_useLiteCRC = other.m_useLiteCRC;
    m_syncColumnWidths = other.m_syncColumnWidths;
    m_spareValue5 = other.m_spareValue5;
    m_dirCompIgnoreFilter = other.m_dirCompIgnoreFilter;
    m_spareText5 = other.m_spareText5;
    m_textModeCompareResultInDirMode = other.m_textModeCompareResultInDirMode;
    m_filterDirHide = other.m_filterDirHide;
    m_ignoreTimestampDifferences = other.m_ignoreTimestampDifferences;
    m_spareFlag3 = other.m_spareFlag3;
    m_spareFlag4 = other.m_spareFlag4;
    m_spareFlag5 = other.m_spareFlag5;
    m_recursive = other.m_recursive;
    m_spareFlag6 = other.m_spareFlag6;
    m_spareFlag7 = other.m_spareFlag7;
    m_hideShowColumns = other.m_hideShowColumns;
}

void CSessionSettings::SetComparePath(int pane, const PathObject& path)
{
    if (IsPane(pane))
        m_comparePath[pane - 1].CopyPathObjectData(path);
}

// Points at the record's own list, so edits through it change the session, and the pointer must
// not outlive the record. Unlike GetComparePath, there is no fallback to pane 1, so callers have
// to check for null.
std::vector<PathObject>* CSessionSettings::GetAddressBarHistoryList(int pane)
{
    return IsPane(pane) ? &m_addressBarHistory[pane - 1].m_pathList : nullptr;
}

void CSessionSettings::SetAddressBarHistoryList(int pane, const std::vector<PathObject>* list)
{
    if (IsPane(pane))
        m_addressBarHistory[pane - 1].SetHistoryList(list);
}

void CSessionSettings::GetTMSIgnoreOptions(stTMSIgnoreOptions& out) const
{
    CopyIgnoreOptions(out, m_tmsIgnoreOptions);
}

void CSessionSettings::SetTMSIgnoreOptions(const stTMSIgnoreOptions& options)
{
    CopyIgnoreOptions(m_tmsIgnoreOptions, options);
}

// With the value 5, bits 2 and on true the result is 7; the same call with on false turns 7 back
// into 5.
void CSessionSettings::SetFilterDirHideEx(int bits, bool on)
{
    m_filterDirHide = on ? (m_filterDirHide | bits) : (m_filterDirHide & ~bits);
}

wxString CSessionSettings::GetColumnsData(int pane) const
{
    return IsPane(pane) ? m_columnsData[pane - 1] : wxString();
}

void CSessionSettings::SetColumnsData(int pane, const wxString& text)
{
    if (IsPane(pane))
        m_columnsData[pane - 1] = text;
}

// Overwrites what the session had set for these options: some come from the store, the rest return
// to fixed values. Calling it on a running session therefore drops choices such as the show mode
// and the hide filter.
void CSessionSettings::LoadSessionSettings(const zdConfig& settings, PathHistories* histories)
{
    m_verticalViewMode = true;
    m_showMode = 0;
    m_spareFlag1 = false;
    m_spareValue1 = 0;
    m_spareValue2 = 0;
    m_relationLinesMode = settings.m_relationLinesMode;
    // In other modes the ignore options keep the values they had before the call.
    if (IsTMSMode(m_compareMode))
        ReadIgnoreOptions(&m_tmsIgnoreOptions, true, settings);
    m_spareValue3 = -1;
    m_spareValue4 = 0;
    m_spareFlag2 = false;
    m_onReplaceNewerFile = settings.m_promptOnMerge != 0;
    // No setting of the store holds this option: the record keeps the value it has.
    m_hideShowColumns.clear();
    m_displayRootDir = settings.m_displayRootDirectories;
    m_useCRC = settings.m_ftpUseCRC != 0;
    m_crcMethodOnly = 0;
    m_crcConfirmed = false;
    m_fmsCompareMode = settings.m_folderComparisonMethod;
    m_smsCompareMode = settings.m_syncFolderComparisonMethod;
    m_useLiteCRC = false;
    m_syncColumnWidths = settings.m_syncedWithdChanging;
    m_spareValue5 = 0;
    m_dirCompIgnoreFilter = settings.m_ignoreFoldersFileTypes;
    m_spareText5.clear();
    m_textModeCompareResultInDirMode = settings.m_textModeInResult;
    m_filterDirHide = 0;
    m_ignoreTimestampDifferences = settings.m_ignoreTimestampDifferences;
    m_spareFlag3 = m_spareFlag4 = m_spareFlag5 = false;
    m_recursive = settings.m_folderCompareRecursiveMode;
    m_spareFlag6 = m_spareFlag7 = false;
    for (wxString& columns : m_columnsData)
        columns.clear();
    LoadHistoryData(histories);
}

// One list carries the stored paths for the three panes in turn: it is filled by the history
// store, copied into the pane's history and emptied again.
void CSessionSettings::LoadHistoryData(PathHistories* histories)
{
    zdxList<wxString> stored(10);
    for (int pane = 1; pane <= 3; ++pane) {
        PathHistory& history = m_addressBarHistory[pane - 1];
        // Clearing comes before the null check, so a null store leaves the histories empty rather
        // than stale.
        history.ClearHistory();
        if (!histories)
            continue;
        stHystoryParams request;
        request.action = ZD_HISTORY_TO_SESSION;
        request.side = static_cast<unsigned char>(pane);
        // Folder sessions and the other sessions ask for separate histories.
        request.folder = IsFMSMode(m_compareMode) ? 1 : 0;
        request.list = &stored;
        // The request holds the address of the list above, and the loop below reads the answer
        // from it straight after the call.
        histories->OnUseHistoryData(&request, nullptr);
        for (__zdxNode at = stored.HeadPosition(); at; at = stored.NextPosition(at)) {
            PathObject entry;
            entry.m_path = stored.ElementAt(at);
            history.AddItemToHistory(entry);
        }
        // Without this, the paths of pane 1 would turn up again in the histories of panes 2 and 3.
        stored.RemoveAll();
    }
}

// Replaces the session's own values for the options listed here. The synchronisation method, the
// hide filter and the column texts are left as the session has them.
void CSessionSettings::UpdateGlobalSettingsFromConfig(const zdConfig& settings)
{
    if (!IsFMSMode(m_compareMode))
        return;
    m_fmsCompareMode = settings.m_folderComparisonMethod;
    m_textModeCompareResultInDirMode = settings.m_textModeInResult;
    m_recursive = settings.m_folderCompareRecursiveMode;
    m_dirCompIgnoreFilter = settings.m_ignoreFoldersFileTypes;
    m_ignoreTimestampDifferences = settings.m_ignoreTimestampDifferences;
    m_displayRootDir = settings.m_displayRootDirectories;
    m_useCRC = settings.m_ftpUseCRC != 0;
}

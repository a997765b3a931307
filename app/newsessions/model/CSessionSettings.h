// The settings record of one session window: ids, name, compare mode, three pane paths
// with their address-bar histories, and the view, folder and text options. A plain
// value of the user-interface thread; it stores nothing itself (its only text form is
// the folder session string).
//
// Panes are numbered 1 to 3; a pane-indexed getter maps any other number to pane 1,
// a setter ignores it.
#pragma once

#include "diff/stTMSIgnoreOptions.h"
#include "newsessions/model/PathHistory.h"
#include "newsessions/model/PathObject.h"

#include <wx/string.h>

#include <vector>

class PathHistories;
class zdConfig;

// m_sessionUpdateFlags: the frame re-checks the pane paths from its controls.
constexpr int kSessionUpdatePaths = 2;

class CSessionSettings
{
public:
    CSessionSettings();
    CSessionSettings(const CSessionSettings& other);
    CSessionSettings& operator=(const CSessionSettings& other);
    ~CSessionSettings() = default;

    void CopySessionSettingsData(const CSessionSettings& other);

    wxString GetSessionUUID() const { return m_sessionUUID; }
    void SetSessionUUID(const wxString& id) { m_sessionUUID = id; }
    wxString GetSessionName() const { return m_sessionName; }
    void SetSessionName(const wxString& name) { m_sessionName = name; }
    int GetCompareMode() const { return m_compareMode; }
    void SetCompareMode(int mode) { m_compareMode = mode; }
    bool GetInProgress() const { return m_inProgress; }
    void SetInProgress(bool on) { m_inProgress = on; }
    bool GetSessionClosed() const { return m_sessionClosed; }
    void SetSessionClosed(bool on) { m_sessionClosed = on; }
    int GetSessionUpdateFlags() const { return m_sessionUpdateFlags; }
    void SetSessionUpdateFlags(int flags) { m_sessionUpdateFlags = flags; }

    PathObject GetComparePath(int pane) const { return m_comparePath[IndexOf(pane)]; }
    PathObject* GetComparePathPointer(int pane) { return &m_comparePath[IndexOf(pane)]; }
    void SetComparePath(int pane, const PathObject& path);
    // Null for a pane outside 1 to 3.
    std::vector<PathObject>* GetAddressBarHistoryList(int pane);
    void SetAddressBarHistoryList(int pane, const std::vector<PathObject>* list);

    bool GetVerticalViewMode() const { return m_verticalViewMode; }
    void SetVerticalViewMode(bool on) { m_verticalViewMode = on; }
    int GetShowMode() const { return m_showMode; }
    void SetShowMode(int mode) { m_showMode = mode; }
    bool GetRelationLinesMode() const { return m_relationLinesMode; }
    void SetRelationLinesMode(bool on) { m_relationLinesMode = on; }
    void GetTMSIgnoreOptions(stTMSIgnoreOptions& out) const;
    void SetTMSIgnoreOptions(const stTMSIgnoreOptions& options);
    bool GetOnReplaceNewerFile() const { return m_onReplaceNewerFile; }
    void SetOnReplaceNewerFile(bool on) { m_onReplaceNewerFile = on; }
    bool GetRefreshAfterMerge() const { return m_refreshAfterMerge; }
    void SetRefreshAfterMerge(bool on) { m_refreshAfterMerge = on; }
    bool GetDisplayRootDir() const { return m_displayRootDir; }
    void SetDisplayRootDir(bool on) { m_displayRootDir = on; }
    bool GetUseCRC() const { return m_useCRC; }
    void SetUseCRC(bool on) { m_useCRC = on; }
    int GetCRCMethodOnly() const { return m_crcMethodOnly; }
    void SetCRCMethodOnly(int method) { m_crcMethodOnly = method; }
    bool GetCRCConfirmed() const { return m_crcConfirmed; }
    void SetCRCConfirmed(bool on) { m_crcConfirmed = on; }
    int GetFMSCompareMode() const { return m_fmsCompareMode; }
    void SetFMSCompareMode(int mode) { m_fmsCompareMode = mode; }
    int GetSMSCompareMode() const { return m_smsCompareMode; }
    void SetSMSCompareMode(int mode) { m_smsCompareMode = mode; }
    bool GetUseLiteCRC() const { return m_useLiteCRC; }
    void SetUseLiteCRC(bool on) { m_useLiteCRC = on; }
    bool GetSyncColumnWidths() const { return m_syncColumnWidths; }
    void SetSyncColumnWidths(bool on) { m_syncColumnWidths = on; }
    wxString GetDirCompIgnoreFilter() const { return m_dirCompIgnoreFilter; }
    void SetDirCompIgnoreFilter(const wxString& filter) { m_dirCompIgnoreFilter = filter; }
    bool GetTextModeCompareResultInDirMode() const { return m_textModeCompareResultInDirMode; }
    void SetTextModeCompareResultInDirMode(bool on) { m_textModeCompareResultInDirMode = on; }
    int GetFilterDirHide() const { return m_filterDirHide; }
    void SetFilterDirHide(int bits) { m_filterDirHide = bits; }
    // Sets (on) or clears the given bits; the others keep their value.
    void SetFilterDirHideEx(int bits, bool on);
    bool GetIgnoreTimestampDifferences() const { return m_ignoreTimestampDifferences; }
    void SetIgnoreTimestampDifferences(bool on) { m_ignoreTimestampDifferences = on; }
    bool GetRecursive() const { return m_recursive; }
    void SetRecursive(bool on) { m_recursive = on; }
    wxString GetHideShowColumns() const { return m_hideShowColumns; }
    void SetHideShowColumns(const wxString& text) { m_hideShowColumns = text; }
    // Empty for a pane outside 1 to 3.
    wxString GetColumnsData(int pane) const;
    void SetColumnsData(int pane, const wxString& text);

    // The view, folder and text options from the settings store, then the histories
    // from histories (emptied when it is null). Ids, name, mode, flags and paths stay.
    void LoadSessionSettings(const zdConfig& settings, PathHistories* histories);
    // Each pane's history becomes the stored one of its kind, repeats left out.
    void LoadHistoryData(PathHistories* histories);
    // Folder modes only: the folder options that follow the settings store.
    void UpdateGlobalSettingsFromConfig(const zdConfig& settings);
    // Nothing is stored yet.
    void SaveSessionSettings() {}
    void SaveHistoryData() {}

    wxString m_sessionUUID;
    wxString m_sessionName;
    int m_compareMode = 0; // 0: none yet
    bool m_inProgress = false;
    bool m_sessionClosed = false;
    int m_sessionUpdateFlags = 0;
    wxString m_secondUUID;
    wxString m_spareText1;
    wxString m_spareText2;
    wxString m_spareText3;
    wxString m_spareText4;
    PathObject m_comparePath[3];
    PathHistory m_addressBarHistory[3];
    bool m_verticalViewMode = true; // panes side by side
    int m_showMode = 0;             // 0 all, 1 differences, 2 matching
    bool m_spareFlag1 = false;
    int m_spareValue1 = 0;
    int m_spareValue2 = 0;
    bool m_relationLinesMode = false;
    stTMSIgnoreOptions m_tmsIgnoreOptions;
    int m_spareValue3 = -1;
    int m_spareValue4 = 0;
    bool m_spareFlag2 = false;
    bool m_onReplaceNewerFile = true;
    bool m_refreshAfterMerge = false;
    bool m_displayRootDir = false;
    bool m_useCRC = false;
    int m_crcMethodOnly = 0;
    bool m_crcConfirmed = false;
    int m_fmsCompareMode = 0; // 0 size and date, 1 full, 2 smart
    int m_smsCompareMode = 0;
    bool m_useLiteCRC = false;
    bool m_syncColumnWidths = false;
    int m_spareValue5 = 0;
    wxString m_dirCompIgnoreFilter;
    wxString m_spareText5;
    bool m_textModeCompareResultInDirMode = false;
    int m_filterDirHide = 0;
    bool m_ignoreTimestampDifferences = false;
    bool m_spareFlag3 = false;
    bool m_spareFlag4 = false;
    bool m_spareFlag5 = false;
    bool m_recursive = false;
    bool m_spareFlag6 = false;
    bool m_spareFlag7 = false;
    wxString m_hideShowColumns;
    wxString m_columnsData[3];

private:
    static bool IsPane(int pane) { return pane >= 1 && pane <= 3; }
    static int IndexOf(int pane) { return IsPane(pane) ? pane - 1 : 0; }
};

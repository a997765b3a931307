// The default session settings that reach an open session when the user applies
// changed defaults, chosen by the session's compare mode. Pure logic over zdConfig;
// the window side is reached through zdxSessionDefaultsTarget.
#pragma once

#include "diff/stTMSIgnoreOptions.h"

#include <cstdint>
#include <optional>
#include <vector>

class zdConfig;

struct zdxTextSessionDefaults
{
    int mapFlag = 0; // 1 when the map does not scroll
    int charToCharLineComparison = 0;
    int characterHighlightingOff = 0;
    stTMSIgnoreOptions ignoreOptions;
    uint8_t markEmptyLines = 0;
    int showTabs = 0;
    int tabWidth = 0;
    int showLineTerminators = 0;
};

struct zdxFolderSessionDefaults
{
    int compareMethod = 0;
    int textModeInResult = 0;
    int recursive = 0;
    wxString ignoreFilter;
    int ignoreTimestampDifferences = 0;
    int displayRootDirectories = 0;
};

struct zdxSyncSessionDefaults
{
    int showLog = 0;
    int copyPermissions = 0;
    int copyDates = 0;
    int reSyncPrompt = 0;
};

struct zdxSessionDefaults
{
    std::optional<zdxTextSessionDefaults> text;     // modes 3 and 4
    std::optional<uint8_t> decimalOffset;           // modes 5 and 6
    std::optional<zdxFolderSessionDefaults> folder; // modes 1 and 2
    std::optional<zdxSyncSessionDefaults> sync;     // mode 7
    int parsingState = 0;                           // 1 Word parsing off + 4 PDF parsing off
    int doubleClickWord = 0;
    int tripleClickLine = 0;
};

// The text ignore options come whole from the "IgnoreOptions" settings, so ignoring
// tabs follows ignoring white space as everywhere else.
zdxSessionDefaults BuildSessionDefaults(const zdConfig& settings, int compareMode);

// One compare window's session as the apply-defaults step sees it. The compare
// window implements it; tests use a fake. User-interface thread.
class zdxSessionDefaultsTarget
{
public:
    virtual ~zdxSessionDefaultsTarget() = default;
    virtual bool HasSession() const = 0;
    virtual int GetCompareMode() const = 0;
    // Copies every value of defaults except the ignore options and the parsing state
    // into the session record (the folder values through the session's setters, with
    // mode -1).
    virtual void StoreSessionDefaults(const zdxSessionDefaults& defaults) = 0;
    virtual stTMSIgnoreOptions& SessionIgnoreOptions() = 0;
    virtual int GetParsingState() const = 0;
    virtual void SetParsingState(int state) = 0;
    // True when the session's text controller has its line tables.
    virtual bool HasLineTables() const = 0;
    virtual void ResetConvertToUTF8(int table) = 0;
    virtual void EnableGoButton(bool enable, bool keepSyncState) = 0;
    virtual void SendRefresh(bool refresh, int compareMode, int value1, int value2) = 0;
};

// The open compare windows, for the apply-defaults dialog. The main window implements it.
class zdxOpenSessions
{
public:
    virtual ~zdxOpenSessions() = default;
    // Null when the active child is no compare window.
    virtual zdxSessionDefaultsTarget* ActiveCompareWindow() = 0;
    // The notebook's compare windows, last page first.
    virtual std::vector<zdxSessionDefaultsTarget*> CompareWindowsLastFirst() = 0;
};

/*
 * Turns the stored configuration into the defaults for one compare mode. BuildSessionDefaults
 * fills at most one of the optional groups, through the helper for that group where there is one,
 * and leaves the others empty. The parsing state and the two click settings are set whatever the
 * mode.
 */
#include "dialogs/SessionDefaults.h"

#include "Config/zdConfig.h"
#include "diff/BoolInt.h"

namespace {

zdxTextSessionDefaults TextDefaults(const zdConfig& s)
{
    zdxTextSessionDefaults text;
    text.mapFlag = Bool2Int(!s.m_scrollableMap);
    text.charToCharLineComparison = Bool2Int(s.m_useCharacterToCharacterLineComparison);
    text.characterHighlightingOff = Bool2Int(s.m_disableCharacterHighlighting);
    ReadIgnoreOptions(&text.ignoreOptions, true, s);
    text.markEmptyLines = s.m_markEmptyLines ? 1 : 0;
    text.showTabs = Bool2Int(s.m_showTabs);
    text.tabWidth = s.m_tabStopValue;
    text.showLineTerminators = Bool2Int(s.m_showLineTerminators);
    return text;
}

zdxFolderSessionDefaults FolderDefaults(const zdConfig& s)
{
    zdxFolderSessionDefaults folder;
    folder.compareMethod = s.m_folderComparisonMethod;
    folder.textModeInResult = Bool2Int(s.m_textModeInResult);
    folder.recursive = Bool2Int(s.m_folderCompareRecursiveMode);
    folder.ignoreFilter = s.m_ignoreFoldersFileTypes;
    folder.ignoreTimestampDifferences = Bool2Int(s.m_ignoreTimestampDifferences);
    folder.displayRootDirectories = Bool2Int(s.m_displayRootDirectories);
    return folder;
}

zdxSyncSessionDefaults SyncDefaults(const zdConfig& s)
{
    // Filled by position, so the order has to match the fields of zdxSyncSessionDefaults: log,
    // permissions, dates, prompt. Swapping two entries would still compile.
    return {Bool2Int(s.m_syncShowLogInOutWnd), Bool2Int(s.m_syncCopyPermissions),
            Bool2Int(s.m_syncCopyDates), s.m_syncReSyncPrompt};
}

} // namespace

zdxSessionDefaults BuildSessionDefaults(const zdConfig& s, int mode)
{
    zdxSessionDefaults defaults;
    // A mode outside 1 to 7 leaves all four groups empty.
    if (mode == 3 || mode == 4)
        defaults.text = TextDefaults(s);
    else if (mode == 5 || mode == 6)
        defaults.decimalOffset = s.m_decimalOffset ? 1 : 0;
    else if (mode == 1 || mode == 2)
        defaults.folder = FolderDefaults(s);
    if (mode == 7)
        defaults.sync = SyncDefaults(s);
    // The two flags add up without overlapping: Word off alone gives 1, PDF off alone 4, both 5.
    defaults.parsingState = (s.m_disableWORDParsing ? 1 : 0) + (s.m_disablePDFParsing ? 4 : 0);
    defaults.doubleClickWord = Bool2Int(s.m_tmsDblclkWord);
    defaults.tripleClickLine = Bool2Int(s.m_tmsTripleLine);
    return defaults;
}

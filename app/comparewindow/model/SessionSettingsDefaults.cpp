/*
 * Fills a session's settings from the application's configuration, text options first, then folder
 * options, then the few that belong to neither group. The session's mode is not consulted, so both
 * groups are set for every session. The session is changed in place, and fields not assigned here
 * keep what they held.
 */
#include "comparewindow/model/SessionSettingsDefaults.h"

#include "Config/zdConfig.h"
#include "comparewindow/model/FolderShowFilters.h"

namespace {

int Flag(bool value)
{
    // Any nonzero setting arrives as true, so a 2 would be stored as 1.
    return value ? 1 : 0;
}

void ReadTextDefaults(const zdConfig& c, stSessionSettings& s)
{
    s.relationalLines = Flag(c.m_relationLinesMode);
    s.wordWrap = Flag(c.m_wrapLongLines);
    s.lineModeMerge = Flag(c.m_lineModeMerge);
    s.charToCharLines = Flag(c.m_useCharacterToCharacterLineComparison);
    s.disableCharHighlighting = Flag(c.m_disableCharacterHighlighting);
    s.textLineNumbers = Flag(c.m_showLineNumbers);
    ReadIgnoreOptions(&s.ignore, true, c);
    s.showTabsAndSpaces = Flag(c.m_showTabs);
    s.showLineTerminators = Flag(c.m_showLineTerminators);
    s.markEmptyLines = static_cast<unsigned char>(Flag(c.m_markEmptyLines));
    // A width, not a switch, so it is copied without Flag, which would turn 4 into 1.
    s.tabStop = c.m_tabStopValue;
    // Column rules are the session's own: a new one starts without any.
    s.columnRangeUse = 0;
    // Every range is reset explicitly because the session passed in may already hold some.
    for (int range = 0; range < kColumnRanges; ++range)
        s.compareRanges[range] = s.ignoreRanges[range] = stColumnRange();
}

void ReadFolderDefaults(const zdConfig& c, stSessionSettings& s)
{
    // The compare methods have more than two values and are copied as numbers.
    s.folderCompareMethod = c.m_folderComparisonMethod;
    s.syncCompareMethod = c.m_syncFolderComparisonMethod;
    s.textModeInResult = Flag(c.m_textModeInResult);
    // One setting seeds both flags; from then on SessionFolderOptions can change them separately.
    s.recursive = s.recursive3 = Flag(c.m_folderCompareRecursiveMode);
    s.displayRootFolders = Flag(c.m_displayRootDirectories);
    s.ignoreTimestamps = Flag(c.m_ignoreTimestampDifferences);
    s.ignoreFilter = c.m_ignoreFoldersFileTypes;
    s.useCRC = c.m_ftpUseCRC;
    // The last filter the user chose in any folder session.
    s.hideFilter = zdShowFilter::ApplicationFilter();
}

} // namespace

void ReadSessionDefaults(const zdConfig& config, stSessionSettings& session)
{
    ReadTextDefaults(config, session);
    ReadFolderDefaults(config, session);
    session.decimalOffsets = static_cast<unsigned char>(Flag(config.m_decimalOffset));
    // The configuration holds a number here, and any value but 0 turns the prompt on.
    session.promptBeforeReplacingNewer = config.m_promptOnMerge != 0;
}

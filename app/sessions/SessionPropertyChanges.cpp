/*
 * Works out which properties differ between an open session and the accepted record, then passes
 * just those to the window. CompareSessionProperties fills a set of flags, with the paths first
 * because the text, binary and folder comparisons all build on them. ApplySessionProperties reads
 * the flags in a fixed order: the string, the single settings, and at the end at most one of
 * switching the relational mode, comparing or laying out again. Nothing is kept between the two
 * calls, so the caller must pass the same accepted record to both.
 */
#include "sessions/SessionPropertyChanges.h"

namespace {

// Ranges are compared slot by slot, so the same ranges in another order count as a change.
bool SameRanges(const stColumnRange (&a)[kColumnRanges], const stColumnRange (&b)[kColumnRanges])
{
    for (int i = 0; i < kColumnRanges; ++i)
        if (a[i].from != b[i].from || a[i].to != b[i].to)
            return false;
    return true;
}

bool SameIgnoreOptions(const stTMSIgnoreOptions& a, const stTMSIgnoreOptions& b)
{
    // CopyIgnoreOptions writes into its first argument and its result tells whether anything
    // differed. The scratch copy keeps the caller's options untouched.
    stTMSIgnoreOptions copy = a;
    return !CopyIgnoreOptions(copy, b);
}

void ComparePaths(const stSessionSettings& current, const stSessionSettings& accepted,
                  stSessionPropertyChanges& changes)
{
    // Three panes are compared when either side is 3-way, so going from mode 4 to mode 3 still
    // reports the third path that was dropped.
    const int panes = IsThreeWayMode(accepted.mode) || IsThreeWayMode(current.mode) ? 3 : 2;
    for (int pane = 0; pane < panes; ++pane)
        changes.paths[pane] = current.panes[pane].path != accepted.panes[pane].path;
}

bool AnyPath(const stSessionPropertyChanges& changes)
{
    // Valid only after ComparePaths has set the flags. Before that it says false for any pair of
    // records.
    return changes.paths[0] || changes.paths[1] || changes.paths[2];
}

void CompareText(const stSessionSettings& c, const stSessionSettings& a, bool ignoreOptionsChanged,
                 stSessionPropertyChanges& changes)
{
    changes.relational = c.relationalLines != a.relationalLines;
    changes.wrap = c.wordWrap != a.wordWrap;
    changes.lineModeMerge = c.lineModeMerge != a.lineModeMerge;
    changes.scaledMap = c.showScaledMap != a.showScaledMap;
    // The scaled map counts as a display change too, so switching it also sends the row marks and
    // highlighting again.
    changes.display = changes.scaledMap || c.showTabsAndSpaces != a.showTabsAndSpaces ||
                      c.showLineTerminators != a.showLineTerminators || c.tabStop != a.tabStop ||
                      c.markEmptyLines != a.markEmptyLines ||
                      c.disableCharHighlighting != a.disableCharHighlighting;
    // Lists what can alter the result of a text comparison. Word wrap, line mode merge and tab
    // stop are left out because they get their own calls. A confirmed ignore dialog counts even
    // when its options came back equal.
    changes.recompare = AnyPath(changes) || c.charToCharLines != a.charToCharLines ||
                        ignoreOptionsChanged || !SameIgnoreOptions(c.ignore, a.ignore) ||
                        c.columnRangeUse != a.columnRangeUse ||
                        !SameRanges(c.compareRanges, a.compareRanges) ||
                        !SameRanges(c.ignoreRanges, a.ignoreRanges) || c.mode != a.mode;
}

void CompareBinary(const stSessionSettings& c, const stSessionSettings& a,
                   stSessionPropertyChanges& changes)
{
    changes.binaryOffsets = c.decimalOffsets != a.decimalOffsets;
    // The offsets' base is drawn, not compared.
    changes.recompare = AnyPath(changes);
}

void CompareFolder(const stSessionSettings& c, const stSessionSettings& a,
                   stSessionPropertyChanges& changes)
{
    changes.folder = AnyPath(changes) || c.ignoreTimestamps != a.ignoreTimestamps ||
                     c.ignoreFilter != a.ignoreFilter || c.hideFilter != a.hideFilter ||
                     c.folderCompareMethod != a.folderCompareMethod ||
                     c.textModeInResult != a.textModeInResult || c.recursive != a.recursive ||
                     c.recursive3 != a.recursive3 || c.useCRC != a.useCRC ||
                     c.displayRootFolders != a.displayRootFolders ||
                     !SameIgnoreOptions(c.ignore, a.ignore) || c.mode != a.mode;
    // For folders each listed option, the hide filter included, leads to a new comparison, so the
    // two flags are equal.
    changes.recompare = changes.folder;
}

} // namespace

stSessionPropertyChanges CompareSessionProperties(const stSessionSettings& current,
                                                  const stSessionSettings& accepted,
                                                  bool ignoreOptionsChanged)
{
    stSessionPropertyChanges changes;
    changes.title = current.name != accepted.name;
    ComparePaths(current, accepted, changes);
    // The accepted mode picks the group of options. A switch inside a group, such as 2 to 1, is
    // caught by the mode test in CompareText or CompareFolder.
    if (IsTextMode(accepted.mode))
        CompareText(current, accepted, ignoreOptionsChanged, changes);
    else if (IsBinaryMode(accepted.mode))
        CompareBinary(current, accepted, changes);
    else if (IsFolderMode(accepted.mode))
        CompareFolder(current, accepted, changes);
    return changes;
}

void ApplySessionProperties(const stSessionPropertyChanges& changes,
                            const stSessionSettings& accepted, const wxString& acceptedString,
                            zdxSessionPropertiesTarget& target, bool compareNow)
{
    // The record first, so whatever runs next sees every new option.
    target.TakeSessionString(acceptedString);
    if (changes.title)
        target.SetSessionTitle(accepted.name);
    // The target counts panes from 1, the arrays from 0: paths[2] goes out as pane 3. A third path
    // that was removed is sent as an empty text.
    for (int pane = 0; pane < 3; ++pane)
        if (changes.paths[pane])
            target.SetPanePath(pane + 1, accepted.panes[pane].path);
    if (changes.lineModeMerge)
        target.SetLineModeMerge(accepted.lineModeMerge != 0);
    if (changes.wrap)
        target.SetWordWrap(accepted.wordWrap != 0);
    if (changes.display) {
        target.SetRowMarks(accepted.showTabsAndSpaces != 0, accepted.showLineTerminators != 0,
                           accepted.tabStop);
        target.SetCharacterHighlighting(accepted.disableCharHighlighting != 0);
    }
    if (changes.scaledMap)
        target.SetScaledMap(accepted.showScaledMap != 0);
    if (changes.binaryOffsets)
        target.SetDecimalOffsets(accepted.decimalOffsets != 0);
    // Comes before the relational branch, which returns early; otherwise Go would stay as it was
    // when both kinds of change are accepted together.
    if (changes.recompare)
        target.EnableGo();
    if (changes.relational) {
        // Switching the mode compares again, with every other new option.
        target.SetRelationalLines(accepted.relationalLines != 0);
        // Going on would run the comparison a second time. This branch doesn't look at compareNow.
        return;
    }
    // Title, wrap or display changes alone end here: they were handed over above and leave the
    // result as it is.
    if (!changes.recompare)
        return;
    // With compareNow false the caller runs the comparison itself, so the window is only laid out
    // again to avoid comparing twice.
    if (compareNow)
        target.RunComparison();
    else
        target.Relayout();
}

#include "mainframe/SessionCommandRules.h"

#include "mainframe/CommandIds.h"
#include "sessions/stSessionSettings.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using SessionContext = zdxSessionCommandContext;

bool SessionText(const SessionContext& c)
{
    return IsTextMode(c.mode) && !c.closing;
}
bool HasTextResult(const SessionContext& c)
{
    return SessionText(c) && c.hasResult && !c.running;
}
bool PairLoaded(const SessionContext& c)
{
    return c.activePair == 2 ? c.loaded[1] && c.loaded[2] : c.loaded[0] && c.loaded[1];
}
bool SessionFiles(const SessionContext& c)
{
    return (IsTextMode(c.mode) || IsBinaryMode(c.mode)) && !c.running && !c.closing;
}
bool SessionIdle(const SessionContext& c)
{
    return (SessionFiles(c) || IsFolderMode(c.mode)) && !c.running && !c.closing;
}
bool TextOrBinary(const SessionContext& c)
{
    return (IsTextMode(c.mode) || IsBinaryMode(c.mode)) && !c.closing;
}
// Stepping through differing characters needs every row shown and the highlights.
template <int Direction> bool DiffCharsLeft(const SessionContext& c)
{
    return HasTextResult(c) && c.showMode == 0 && c.toolsEnabled && !c.noCharHighlights &&
           c.diffChars[Direction];
}
bool SessionAlways(const SessionContext&)
{
    return true;
}
// Not running in a text session; off in every other mode.
bool SessionTextIdle(const SessionContext& c)
{
    return SessionText(c) && !c.running;
}

struct SessionRule
{
    int id;
    bool (*applies)(const SessionContext&); // false: left to the other rules
    bool (*enabled)(const SessionContext&);
    bool (*checked)(const SessionContext&) = nullptr;
};

template <int Index> bool Ignoring(const SessionContext& c)
{
    return c.ignore[Index];
}
template <int Mode> bool ModeIs(const SessionContext& c)
{
    return c.mode == Mode;
}
// A pane that can show its file as a web page: a text pane of the mode that holds one.
template <int Pane> bool BrowserPane(const SessionContext& c)
{
    return IsTextMode(c.mode) && (Pane < 3 || c.mode == 4) && c.loaded[Pane - 1];
}
template <int Pane> bool InBrowserView(const SessionContext& c)
{
    return c.browserView[Pane - 1];
}
// A pane whose file the web browser can open: text and binary panes holding one.
template <int Pane> bool BrowserFile(const SessionContext& c)
{
    return (IsTextMode(c.mode) || IsBinaryMode(c.mode)) && c.loaded[Pane - 1];
}
template <int Index> bool Synchronised(const SessionContext& c)
{
    return c.scrollSync[Index];
}

// Text commands that apply to every mode are off outside a text session, so a tool a
// text session left enabled does not stay so in the next tab.
const SessionRule kSessionRules[] = {
    // Difference characters, pane switch, centring and synchronising.
    {30019, &SessionAlways, &DiffCharsLeft<0>},
    {30020, &SessionAlways, &DiffCharsLeft<1>},
    {30268, &SessionText, &SessionAlways},
    {30035, &SessionAlways, &HasTextResult},
    {30044, &SessionAlways, &HasTextResult},
    // Lines and files of the active pane, and the manual alignment.
    {30027, &SessionAlways,
     [](const SessionContext& c) { return SessionTextIdle(c) && c.canDeleteLine; }},
    {30159, &SessionText,
     [](const SessionContext& c) {
         return !c.running && c.activePane >= 1 && c.loaded[c.activePane - 1];
     }},
    {30600, &SessionText, [](const SessionContext& c) { return HasTextResult(c); }},
    {30022, &SessionAlways, &HasTextResult},
    {30601, &SessionText,
     [](const SessionContext& c) {
         return c.alignment[1] > 0 || (c.alignment[0] > 0 && c.alignment[2] > 0);
     }},
    // Bookmarks of the active row.
    {30029, &SessionAlways,
     [](const SessionContext& c) { return SessionText(c) && c.bookmarkAdd; }},
    {30030, &SessionAlways,
     [](const SessionContext& c) { return SessionText(c) && c.bookmarkDelete; }},
    // The 3-way text merges act on the controller's active pair.
    {30113, [](const SessionContext& c) { return c.mode == 4 && !c.closing; },
     [](const SessionContext& c) { return !c.running && c.mergeLeftToRight; }},
    {30114, [](const SessionContext& c) { return c.mode == 4 && !c.closing; },
     [](const SessionContext& c) { return !c.running && c.mergeRightToLeft; }},
    {30128, &SessionAlways,
     [](const SessionContext& c) {
         return HasTextResult(c) && PairLoaded(c) && c.readOnlyPane != 2;
     }},
    {30129, &SessionAlways,
     [](const SessionContext& c) { return HasTextResult(c) && PairLoaded(c); }},
    {30110, &SessionAlways, &SessionTextIdle,
     [](const SessionContext& c) { return c.lineModeMerge; }},
    {30126, &SessionAlways, &SessionAlways,
     [](const SessionContext& c) { return (c.promptOnMerge & 1) != 0; }},
    // Ignore options of the text session.
    {30095, &SessionAlways, &SessionTextIdle, &Ignoring<0>},
    {30096, &SessionAlways, &SessionTextIdle, &Ignoring<1>},
    {30097, &SessionAlways, &SessionTextIdle, &Ignoring<2>},
    {30098, &SessionAlways, &SessionTextIdle, &Ignoring<3>},
    // Offsets are a binary view's.
    {30099, &SessionAlways, [](const SessionContext& c) { return IsBinaryMode(c.mode); },
     [](const SessionContext& c) { return c.decimalOffset; }},
    {30005, &SessionAlways, [](const SessionContext& c) { return !c.running && !c.closing; }},
    {30046, &SessionFiles, [](const SessionContext& c) { return c.goEnabled; }},
    // Layout, pane flips and synchronised scrolling.
    // Folder panes always stand side by side.
    {30135, &SessionIdle, &SessionAlways, [](const SessionContext& c) { return c.vertical; }},
    {30136, &SessionIdle, [](const SessionContext& c) { return !IsFolderMode(c.mode); },
     [](const SessionContext& c) { return !c.vertical; }},
    {30139, [](const SessionContext& c) { return IsTextMode(c.mode) || IsBinaryMode(c.mode); },
     [](const SessionContext& c) {
         const auto [first, second] = FlippedPanes(c.mode, c.previousPane, c.activePane);
         return !c.running && first && c.loaded[first - 1] && c.loaded[second - 1];
     }},
    {30145, &SessionAlways, &SessionAlways, &Synchronised<0>},
    {30146, &SessionAlways, &SessionAlways, &Synchronised<1>},
    {30147, &SessionAlways, [](const SessionContext& c) { return IsTextMode(c.mode); },
     [](const SessionContext& c) { return IsTextMode(c.mode) && c.scrollSync[2]; }},
    // Mode switches: checked for the window's mode.
    {30075, &SessionAlways, &SessionAlways, &ModeIs<3>},
    {30076, &SessionAlways, &SessionAlways, &ModeIs<4>},
    {30077, &SessionAlways, &SessionAlways, &ModeIs<5>},
    {30078, &SessionAlways, &SessionAlways, &ModeIs<6>},
    {30079, &SessionAlways, &SessionAlways, &ModeIs<1>},
    {30080, &SessionAlways, &SessionAlways, &ModeIs<2>},
    {30163, &SessionAlways, &SessionAlways, &ModeIs<7>},
    {30047, &SessionAlways, &SessionAlways},
    {30048, &SessionAlways, &SessionAlways},
    {30049, &SessionAlways, &SessionAlways},
    // Find, select all and the bookmark dialog.
    // Folder sessions have nothing to search.
    {30021, &SessionAlways,
     [](const SessionContext& c) {
         return TextOrBinary(c) && !c.running &&
                (IsTextMode(c.mode) ? c.hasResult : c.loaded[0] || c.loaded[1]);
     }},
    {30031, &TextOrBinary, &SessionAlways},
    {30028, &SessionAlways, &HasTextResult},
    // Browser views of the text panes and the files in the web browser.
    {30278, &SessionAlways,
     [](const SessionContext& c) {
         return IsTextMode(c.mode) && (c.loaded[0] || c.loaded[1] || c.loaded[2]);
     }},
    {30144, &SessionText,
     [](const SessionContext& c) {
         return c.activePane >= 1 && c.activePane <= 3 && c.loaded[c.activePane - 1];
     },
     [](const SessionContext& c) {
         return c.activePane >= 1 && c.activePane <= 3 && c.browserView[c.activePane - 1];
     }},
    {30272, &SessionAlways, &BrowserPane<1>, &InBrowserView<1>},
    {30273, &SessionAlways, &BrowserPane<2>, &InBrowserView<2>},
    {30274, &SessionAlways, &BrowserPane<3>, &InBrowserView<3>},
    {30275, &SessionAlways, &BrowserFile<1>},
    {30276, &SessionAlways, &BrowserFile<2>},
    {30277, &SessionAlways, &BrowserFile<3>},
    // Closing sessions.
    {30068, &SessionAlways, &SessionAlways},
    {30069, &SessionAlways, &SessionAlways},
    {30070, &SessionAlways, [](const SessionContext& c) { return c.sessions > 1; }},
    // Next and Previous Session Tab.
    {30142, &SessionAlways, [](const SessionContext& c) { return c.sessions > 0; }},
    {30143, &SessionAlways, [](const SessionContext& c) { return c.sessions > 0; }},
};

} // namespace

std::vector<int> SessionCommandIds()
{
    return CommandIdsOf(kSessionRules);
}

std::optional<zdxCommandState> GetSessionCommandState(int id, const zdxSessionCommandContext& c)
{
    const auto rule = std::find_if(std::begin(kSessionRules), std::end(kSessionRules),
                                   [id](const SessionRule& r) { return r.id == id; });
    if (rule == std::end(kSessionRules))
        return std::nullopt;
    zdxCommandState state;
    // Every session command acts on a compare window.
    if (!c.hasWindow)
        return state;
    if (!rule->applies(c))
        return std::nullopt;
    state.enabled = rule->enabled(c);
    if (rule->checked)
        state.checked = rule->checked(c);
    return state;
}

std::pair<int, int> FlippedPanes(int mode, int previousPane, int activePane)
{
    if (mode != 4)
        return {1, 2};
    const auto pane = [](int p) { return p >= 1 && p <= 3; };
    if (!pane(previousPane) || !pane(activePane) || previousPane == activePane)
        return {0, 0};
    return {std::min(previousPane, activePane), std::max(previousPane, activePane)};
}

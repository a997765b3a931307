#include "mainframe/SessionCommandRules.h"

#include "mainframe/CommandIds.h"
#include "sessions/stSessionSettings.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using Context = zdxSessionCommandContext;

bool Text(const Context& c)
{
    return IsTextMode(c.mode) && !c.closing;
}
bool TextResult(const Context& c)
{
    return Text(c) && c.hasResult && !c.running;
}
bool PairLoaded(const Context& c)
{
    return c.activePair == 2 ? c.loaded[1] && c.loaded[2] : c.loaded[0] && c.loaded[1];
}
bool Files(const Context& c)
{
    return (IsTextMode(c.mode) || IsBinaryMode(c.mode)) && !c.running && !c.closing;
}
bool TextOrBinary(const Context& c)
{
    return (IsTextMode(c.mode) || IsBinaryMode(c.mode)) && !c.closing;
}
bool Always(const Context&)
{
    return true;
}
// Not running in a text session; off in every other mode.
bool TextIdle(const Context& c)
{
    return Text(c) && !c.running;
}

struct Rule
{
    int id;
    bool (*applies)(const Context&); // false: left to the other rules
    bool (*enabled)(const Context&);
    bool (*checked)(const Context&) = nullptr;
    bool withoutWindow = false;
};

template <int Index> bool Ignoring(const Context& c)
{
    return c.ignore[Index];
}
template <int Mode> bool ModeIs(const Context& c)
{
    return c.mode == Mode;
}
// A pane that can show its file as a web page: a text pane of the mode that holds one.
template <int Pane> bool BrowserPane(const Context& c)
{
    return IsTextMode(c.mode) && (Pane < 3 || c.mode == 4) && c.loaded[Pane - 1];
}
template <int Pane> bool InBrowserView(const Context& c)
{
    return c.browserView[Pane - 1];
}
// A pane whose file the web browser can open: text and binary panes holding one.
template <int Pane> bool BrowserFile(const Context& c)
{
    return (IsTextMode(c.mode) || IsBinaryMode(c.mode)) && c.loaded[Pane - 1];
}
template <int Index> bool Synchronised(const Context& c)
{
    return c.scrollSync[Index];
}

// Text commands that apply to every mode are off outside a text session, so a tool a
// text session left enabled does not stay so in the next tab.
const Rule kRules[] = {
    // Difference characters, pane switch, centring and synchronising.
    {30019, &Always, &TextResult},
    {30020, &Always, &TextResult},
    {30268, &Text, &Always},
    {30035, &Always, &TextResult},
    {30044, &Always, &TextResult},
    // Lines and files of the active pane, and the manual alignment.
    {30027, &Always, [](const Context& c) { return TextIdle(c) && c.canDeleteLine; }},
    {30159, &Text,
     [](const Context& c) {
         return !c.running && c.activePane >= 1 && c.loaded[c.activePane - 1];
     }},
    {30600, &Text, [](const Context& c) { return TextResult(c); }},
    {30022, &Always, &TextResult},
    {30601, &Text,
     [](const Context& c) {
         return c.alignment[1] > 0 || (c.alignment[0] > 0 && c.alignment[2] > 0);
     }},
    // Bookmarks of the active row.
    {30029, &Always, [](const Context& c) { return Text(c) && c.bookmarkAdd; }},
    {30030, &Always, [](const Context& c) { return Text(c) && c.bookmarkDelete; }},
    // The 3-way text merges act on the controller's active pair.
    {30113, [](const Context& c) { return c.mode == 4 && !c.closing; },
     [](const Context& c) { return !c.running && c.mergeLeftToRight; }},
    {30114, [](const Context& c) { return c.mode == 4 && !c.closing; },
     [](const Context& c) { return !c.running && c.mergeRightToLeft; }},
    {30128, &Always,
     [](const Context& c) { return TextResult(c) && PairLoaded(c) && c.readOnlyPane != 2; }},
    {30129, &Always, [](const Context& c) { return TextResult(c) && PairLoaded(c); }},
    {30110, &Always, &TextIdle, [](const Context& c) { return c.lineModeMerge; }},
    {30126, &Always, &Always, [](const Context& c) { return (c.promptOnMerge & 1) != 0; }, true},
    // Ignore options of the text session.
    {30095, &Always, &TextIdle, &Ignoring<0>},
    {30096, &Always, &TextIdle, &Ignoring<1>},
    {30097, &Always, &TextIdle, &Ignoring<2>},
    {30098, &Always, &TextIdle, &Ignoring<3>},
    {30099, &Always, &Always, [](const Context& c) { return c.decimalOffset; }, true},
    {30005, &Always, [](const Context& c) { return !c.running && !c.closing; }},
    {30046, &Files, [](const Context& c) { return c.goEnabled; }},
    // Layout, pane flips and synchronised scrolling.
    {30135, &Files, &Always, [](const Context& c) { return c.vertical; }},
    {30136, &Files, &Always, [](const Context& c) { return !c.vertical; }},
    {30139, [](const Context& c) { return IsTextMode(c.mode) || IsBinaryMode(c.mode); },
     [](const Context& c) {
         const auto [first, second] = FlippedPanes(c.mode, c.previousPane, c.activePane);
         return !c.running && first && c.loaded[first - 1] && c.loaded[second - 1];
     }},
    {30145, &Always, &Always, &Synchronised<0>},
    {30146, &Always, &Always, &Synchronised<1>},
    {30147, &Always, [](const Context& c) { return IsTextMode(c.mode); },
     [](const Context& c) { return IsTextMode(c.mode) && c.scrollSync[2]; }},
    // Mode switches: checked for the window's mode.
    {30075, &Always, &Always, &ModeIs<3>},
    {30076, &Always, &Always, &ModeIs<4>},
    {30077, &Always, &Always, &ModeIs<5>},
    {30078, &Always, &Always, &ModeIs<6>},
    {30079, &Always, &Always, &ModeIs<1>},
    {30080, &Always, &Always, &ModeIs<2>},
    {30163, &Always, &Always, &ModeIs<7>},
    {30047, &Always, &Always},
    {30048, &Always, &Always},
    {30049, &Always, &Always},
    // Find, select all and the bookmark dialog.
    // Folder sessions have nothing to search.
    {30021, &Always,
     [](const Context& c) {
         return TextOrBinary(c) && !c.running &&
                (IsTextMode(c.mode) ? c.hasResult : c.loaded[0] || c.loaded[1]);
     }},
    {30031, &TextOrBinary, &Always},
    {30028, &Always, &TextResult},
    // Browser views of the text panes and the files in the web browser.
    {30278, &Always,
     [](const Context& c) {
         return IsTextMode(c.mode) && (c.loaded[0] || c.loaded[1] || c.loaded[2]);
     }},
    {30144, &Text,
     [](const Context& c) {
         return c.activePane >= 1 && c.activePane <= 3 && c.loaded[c.activePane - 1];
     },
     [](const Context& c) {
         return c.activePane >= 1 && c.activePane <= 3 && c.browserView[c.activePane - 1];
     }},
    {30272, &Always, &BrowserPane<1>, &InBrowserView<1>},
    {30273, &Always, &BrowserPane<2>, &InBrowserView<2>},
    {30274, &Always, &BrowserPane<3>, &InBrowserView<3>},
    {30275, &Always, &BrowserFile<1>},
    {30276, &Always, &BrowserFile<2>},
    {30277, &Always, &BrowserFile<3>},
    // Closing sessions.
    {30068, &Always, &Always},
    {30069, &Always, &Always},
    {30070, &Always, &Always},
};

} // namespace

std::vector<int> SessionCommandIds()
{
    return CommandIdsOf(kRules);
}

std::optional<zdxCommandState> GetSessionCommandState(int id, const zdxSessionCommandContext& c)
{
    const auto rule = std::find_if(std::begin(kRules), std::end(kRules),
                                   [id](const Rule& r) { return r.id == id; });
    if (rule == std::end(kRules))
        return std::nullopt;
    zdxCommandState state;
    if (!c.hasWindow) {
        state.enabled = rule->withoutWindow;
        if (rule->withoutWindow && rule->checked)
            state.checked = rule->checked(c);
        return state;
    }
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

#include "mainframe/zdxCommandUpdateRules.h"

#include <algorithm>
#include <iterator>

namespace {

using Context = zdxUpdateContext;

bool IsBinary(const Context& c)
{
    return c.mode == 5 || c.mode == 6;
}
bool IsFolderMerge(const Context& c)
{
    return (c.mode == 1 || c.mode == 2) && !c.closing;
}
bool Loaded(const Context& c, int a, int b)
{
    return c.loaded[a - 1] && c.loaded[b - 1];
}

// The print rules of one side in the 2-way text and binary modes.
bool PrintSide(const Context& c, int pane)
{
    if (!c.printRows[pane])
        return false;
    if (IsBinary(c))
        return c.loaded[pane - 1];
    return c.mode == 3 && c.textPrint[pane - 1] && c.commandsOn;
}

template <int Pane> bool PreviewSide(const Context& c)
{
    if (!c.printRows[Pane])
        return false;
    if (c.mode == 3 || c.mode == 4)
        return c.textPreview[Pane - 1] && c.commandsOn;
    return IsBinary(c) && c.loaded[Pane - 1];
}

// Preview and print of the whole result, one rule for both.
bool PrintResult(const Context& c)
{
    if (c.busy || !c.commandsOn || !c.printRows[0])
        return false;
    if (IsBinary(c))
        return Loaded(c, 1, 2) && c.differences;
    if (c.mode == 1 || c.mode == 7)
        return Loaded(c, 1, 2);
    if (c.mode == 2)
        return c.loaded[0] + c.loaded[1] + c.loaded[2] >= 2;
    if (c.activePair == 2)
        return c.mode == 4 && c.textPrint[1] && c.textPrint[2];
    return (c.mode == 3 || c.mode == 4) && c.activePair == 1 && c.textPrint[0] && c.textPrint[1];
}

// Next and Previous Difference; a folder window's flags say whether its rows shown hold
// a difference.
template <bool Next> bool DifferenceStep(const Context& c)
{
    if (c.mode == 1 || c.mode == 2 || c.mode == 7)
        return !c.busy && (Next ? c.gotoNext : c.gotoPrev);
    return !c.busy && c.differences && (Next ? c.gotoNext : c.gotoPrev);
}

bool Never(const Context&)
{
    return false;
}

bool FolderMerge(const Context& c, int a, int b, int side)
{
    return IsFolderMerge(c) && Loaded(c, a, b) && c.folderItemOnSide[side];
}

bool FolderAccept(const Context& c, int a, int b)
{
    return IsFolderMerge(c) && Loaded(c, a, b);
}

struct Rule
{
    int id;
    bool (*enabled)(const Context&);
    // Null: no check mark.
    bool (*checked)(const Context&) = nullptr;
    bool withoutWindow = false; // enabled without a compare window
};

const Rule kRules[] = {
    {30001, [](const Context&) { return true; }},
    {30002, [](const Context&) { return true; }},
    {30003, [](const Context& c) { return c.objectCount != 2; }},
    {30006, [](const Context&) { return true; }},
    {30017, &DifferenceStep<true>},
    {30018, &DifferenceStep<false>},
    // The active session's report: its command decides what it writes.
    {30008, [](const Context& c) { return !c.closing; }},
    {30009, &PrintResult},
    {30011, &PrintResult},
    {30010, [](const Context&) { return true; }, nullptr, true},
    {30016, [](const Context&) { return true; }, nullptr, true},
    // Preview First and Second: a text session's own pane, in 3-way text as in 2-way.
    {30012, &PreviewSide<1>},
    {30013, &PreviewSide<2>},
    {30157,
     [](const Context& c) {
         return c.mode == 4 && !c.closing && c.textPreview[2] && c.printRows[3];
     }},
    {30014,
     [](const Context& c) {
         if (c.mode == 4)
             return c.resultsShown && c.textPrint[0] && c.printRows[1];
         return (IsBinary(c) || (c.mode == 3 && c.resultsShown)) && PrintSide(c, 1);
     }},
    {30015,
     [](const Context& c) {
         if (c.mode == 4)
             return c.textPrint[1] && c.printRows[2];
         return (IsBinary(c) || (c.mode == 3 && c.resultsShown)) && PrintSide(c, 2);
     }},
    // A third pane prints only where there is one.
    {30158,
     [](const Context& c) {
         return c.mode == 4 && c.resultsShown && c.textPrint[2] && c.printRows[3];
     }},
    {30111, [](const Context& c) { return FolderMerge(c, 1, 2, 0); }},
    {30112, [](const Context& c) { return FolderMerge(c, 1, 2, 1); }},
    {30113, [](const Context& c) { return FolderMerge(c, 2, 3, 1); }},
    {30114, [](const Context& c) { return FolderMerge(c, 2, 3, 2); }},
    // Folder sessions with a first and third side, as for the other folder merges.
    {30168, [](const Context& c) { return FolderMerge(c, 1, 3, 0); }},
    {30169, [](const Context& c) { return FolderMerge(c, 1, 3, 2); }},
    {30170, [](const Context& c) { return FolderAccept(c, 1, 2); }},
    {30171, [](const Context& c) { return FolderAccept(c, 1, 3); }},
    {30172, [](const Context& c) { return FolderAccept(c, 2, 1); }},
    {30173, [](const Context& c) { return FolderAccept(c, 2, 3); }},
    {30174, [](const Context& c) { return FolderAccept(c, 1, 3); }},
    {30175, [](const Context& c) { return FolderAccept(c, 3, 2); }},
    // The text merge commands: a text session's own rows decide them, so a session
    // reaching here has none to offer.
    {30110, &Never},
    {30115, &Never},
    {30116, &Never},
    {30117, &Never},
    {30118, &Never},
    {30123, &Never},
    {30124, &Never},
    {30128, &Never},
    {30129, &Never},
    // Saving the files as merged, and under another name, is the text session's too.
    {30004, &Never},
    {30007, &Never},
    {30125, [](const Context& c) { return c.mode == 1 || c.mode == 2; },
     [](const Context& c) { return c.promptOnNewer; }},
    {30127, [](const Context& c) { return c.mode == 1 || c.mode == 2; },
     [](const Context& c) { return c.refreshAfterMerge; }},
};

} // namespace

std::optional<zdxCommandState> GetCommandState(int id, const zdxUpdateContext& context)
{
    const auto rule = std::find_if(std::begin(kRules), std::end(kRules),
                                   [id](const Rule& r) { return r.id == id; });
    if (rule == std::end(kRules))
        return std::nullopt;
    zdxCommandState state;
    if (!context.hasWindow) {
        state.enabled = rule->withoutWindow;
        return state;
    }
    state.enabled = rule->enabled(context);
    // A check rule marks its item when its option is on and leaves it alone otherwise.
    if (rule->checked && rule->checked(context))
        state.checked = true;
    return state;
}

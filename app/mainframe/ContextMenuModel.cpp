#include "mainframe/ContextMenuModel.h"

#include "menus/PerModeTables.h"

#include <wx/intl.h>

namespace {

using State = zdxContextMenuState;

enum RowKind
{
    kRowItem,
    kRowSeparator,
    kRowBegin, // opens a submenu labelled by the row
    kRowEnd
};

struct Row
{
    RowKind kind;
    const char* label = nullptr;
    // The wording used when the labels name the second and third panes.
    const char* label23 = nullptr;
    int id = -1;
    int image = 0;
    bool (*shown)(const State&) = nullptr;   // null: always
    bool (*enabled)(const State&) = nullptr; // null: always
};

bool Idle(const State& s)
{
    return !s.running;
}
bool L1(const State& s)
{
    return s.loaded[0];
}
bool L2(const State& s)
{
    return s.loaded[1];
}
bool L3(const State& s)
{
    return s.loaded[2];
}
bool PaneInRange(const State& s)
{
    return s.activePane >= 1 && s.activePane <= 3;
}
bool ActivePaneLoaded(const State& s)
{
    return !((s.activePane == 1 && !s.loaded[0]) || (s.activePane == 2 && !s.loaded[1]) ||
             (s.mode == 4 && s.activePane == 3 && !s.loaded[2]));
}
bool Pair23Click(const State& s)
{
    return (s.stateBits & kMenuBitsPair23) != 0 && s.mode == 4;
}
bool Pair23Labels(const State& s)
{
    return s.mode == 4 && s.activePair == 2;
}
template <int Flag> bool Cached(const State& s)
{
    return s.mergeFlags[Pair23Click(s) ? 1 : 0][Flag];
}
template <int Flag> bool LoadedAndCached(const State& s)
{
    return s.loaded[0] && s.loaded[1] && Cached<Flag>(s);
}
bool NotReadOnly2(const State& s)
{
    return s.readOnlyPane != 2;
}
bool ActiveNotReadOnly(const State& s)
{
    return s.activePane != s.readOnlyPane;
}
bool EditableLines(const State& s)
{
    return s.showMode == 0 && ActiveNotReadOnly(s);
}
bool AcceptAllEnabled(const State& s)
{
    return s.loaded[0] && s.loaded[1] && (!Pair23Click(s) || s.loaded[2]);
}
bool DeletesBookmark(const State& s)
{
    return (s.stateBits & kMenuBitBookmarked) && !(s.stateBits & kMenuBitAddBookmark);
}

const Row kNewSessionRows[] = {
    {kRowItem, wxTRANSLATE("Text Mode"), nullptr, 30055, 30075},
    {kRowItem, wxTRANSLATE("3-Way Text Mode"), nullptr, 30056, 30076},
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Binary (fast) Mode"), nullptr, 30057, 30077},
    {kRowItem, wxTRANSLATE("Binary (smart) Mode"), nullptr, 30058, 30078},
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Folder Mode"), nullptr, 30059, 30079},
    {kRowItem, wxTRANSLATE("3-Way Folder Mode"), nullptr, 30060, 30080},
};

const Row kBinaryRows[] = {
    {kRowItem, wxTRANSLATE("Delete File"), nullptr, 30200, 30200, &ActiveNotReadOnly,
     &ActivePaneLoaded},
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Explore First Folder"), nullptr, 30250, 30001, nullptr, &L1},
    {kRowItem, wxTRANSLATE("Explore Second folder"), nullptr, 30251, 30002, nullptr, &L2},
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Refresh"), nullptr, 30045, 30045, nullptr, &Idle},
};

const Row kTextRows[] = {
    {kRowItem, wxTRANSLATE("Open in Pellmark"), nullptr, 30603, 30199, nullptr,
     [](const State& s) { return PaneInRange(s) && s.activeBoxHasText; }},
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Align Manually"), nullptr, 30600, 0, nullptr,
     [](const State& s) {
         return !s.running && s.caretRow >= 0 && PaneInRange(s) && s.loaded[s.activePane - 1];
     }},
    {kRowItem, wxTRANSLATE("Reset Alignment"), nullptr, 30601, 0, nullptr,
     [](const State& s) {
         return s.alignment[1] > 0 || (s.alignment[0] > 0 && s.alignment[2] > 0);
     }},
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Merge First To Second"), wxTRANSLATE("Merge Second to Third"), 30111,
     30111, &NotReadOnly2, &LoadedAndCached<kMergeLeftToRightFlag>},
    {kRowItem, wxTRANSLATE("Merge Second to First"), wxTRANSLATE("Merge Third to Second"), 30112,
     30112, nullptr, &LoadedAndCached<kMergeRightToLeftFlag>},
    {kRowSeparator},
    {kRowBegin, wxTRANSLATE("Advanced Merge")},
    {kRowItem, wxTRANSLATE("Merge First to Second (Before)"),
     wxTRANSLATE("Merge Second to Third (Before)"), 30115, 30115, &NotReadOnly2,
     &Cached<kMergeLeftToRightBeforeFlag>},
    {kRowItem, wxTRANSLATE("Merge First to Second (After The Block)"),
     wxTRANSLATE("Merge Second to Third (After The Block)"), 30116, 30116, &NotReadOnly2,
     &Cached<kMergeLeftToRightAfterFlag>},
    {kRowSeparator, nullptr, nullptr, -1, 0, &NotReadOnly2},
    {kRowItem, wxTRANSLATE("Merge Second to First (Before)"),
     wxTRANSLATE("Merge Third to Second (Before)"), 30117, 30117, nullptr,
     &Cached<kMergeRightToLeftBeforeFlag>},
    {kRowItem, wxTRANSLATE("Merge Second to First (After The Block)"),
     wxTRANSLATE("Merge Third to Second (After The Block)"), 30118, 30118, nullptr,
     &Cached<kMergeRightToLeftAfterFlag>},
    {kRowEnd},
    {kRowSeparator},
    {kRowBegin, wxTRANSLATE("Accept All")},
    {kRowItem, wxTRANSLATE("Accept from Left Frame"), nullptr, 30128, 30111, &NotReadOnly2,
     &AcceptAllEnabled},
    {kRowItem, wxTRANSLATE("Accept from Right Frame"), nullptr, 30129, 30112, nullptr,
     &AcceptAllEnabled},
    {kRowEnd},
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Cut"), nullptr, 30023, 30023, &EditableLines, &ActivePaneLoaded},
    {kRowItem, wxTRANSLATE("Copy"), nullptr, 30024, 30024, nullptr,
     [](const State& s) { return s.showMode != 0 || ActivePaneLoaded(s); }},
    {kRowItem, wxTRANSLATE("Copy frame to Clipboard"), nullptr, 30025, 30024, nullptr,
     &ActivePaneLoaded},
    {kRowItem, wxTRANSLATE("Paste"), nullptr, 30026, 30026, &EditableLines,
     [](const State& s) { return s.pasteEnabled; }},
    {kRowItem, wxTRANSLATE("Delete Selected Line"), nullptr, 30027, 30027, &EditableLines,
     &ActivePaneLoaded},
    {kRowItem, wxTRANSLATE("Delete File"), nullptr, 30200, 30200, &ActiveNotReadOnly,
     &ActivePaneLoaded},
    {kRowItem, wxTRANSLATE("Close This File"), nullptr, 30159, 30159, nullptr, &ActivePaneLoaded},
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Delete Bookmark"), nullptr, 30030, 30030, &DeletesBookmark},
    {kRowItem, wxTRANSLATE("Add line to bookmarks"), nullptr, 30029, 30029,
     [](const State& s) { return !DeletesBookmark(s); }},
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Explore First Folder"), nullptr, 30250, 30001, nullptr, &L1},
    {kRowItem, wxTRANSLATE("Explore Second folder"), nullptr, 30251, 30002, nullptr, &L2},
    {kRowItem, wxTRANSLATE("Explore Third folder"), nullptr, 30252, 30003,
     [](const State& s) { return s.mode == 4; }, &L3},
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Refresh"), nullptr, 30045, 30045, nullptr, &Idle},
};

template <size_t N> std::vector<zdxContextMenuEntry> Fill(const Row (&rows)[N], const State& state)
{
    // The menus being filled: the top one and the open submenus.
    std::vector<std::vector<zdxContextMenuEntry>> open(1);
    for (const Row& row : rows) {
        if (row.kind == kRowEnd) {
            std::vector<zdxContextMenuEntry> children = std::move(open.back());
            open.pop_back();
            open.back().back().children = std::move(children);
            continue;
        }
        if (row.shown && !row.shown(state))
            continue;
        zdxContextMenuEntry entry;
        entry.kind = row.kind == kRowSeparator ? zdxContextMenuEntry::kSeparator
                     : row.kind == kRowBegin   ? zdxContextMenuEntry::kSubmenu
                                               : zdxContextMenuEntry::kItem;
        if (row.label)
            entry.label = row.label23 && Pair23Labels(state) ? row.label23 : row.label;
        entry.id = row.id;
        entry.image = row.image;
        entry.enabled = !row.enabled || row.enabled(state);
        open.back().push_back(std::move(entry));
        if (row.kind == kRowBegin)
            open.emplace_back();
    }
    return std::move(open.front());
}

} // namespace

std::vector<zdxContextMenuEntry> BuildContextMenu(const zdxContextMenuState& state)
{
    if (!state.hasWindow || state.newSession) {
        std::vector<zdxContextMenuEntry> items = Fill(kNewSessionRows, state);
        if (!state.newSession)
            return items;
        zdxContextMenuEntry submenu;
        submenu.kind = zdxContextMenuEntry::kSubmenu;
        submenu.label = wxTRANSLATE("&New Session");
        submenu.children = std::move(items);
        return {std::move(submenu)};
    }
    if (!state.hasSession || !state.toolbarEnabled)
        return {};
    if (IsTextMode(state.mode))
        return state.hasController ? Fill(kTextRows, state) : std::vector<zdxContextMenuEntry>();
    if (IsBinaryMode(state.mode))
        return Fill(kBinaryRows, state);
    // The folder views bring their own menu.
    return {};
}

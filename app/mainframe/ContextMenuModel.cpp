/*
 * Builds the context menu as a tree of entries from a snapshot of the window's state; it neither
 * shows a menu nor runs a command. The fixed parts are constant Row tables whose rows carry small
 * tests of the state, and Fill turns a table into entries, leaving out rows that fail shown and
 * disabling those that fail enabled. BuildContextMenu picks the table by session and mode.
 * FolderMenu pieces its menu together from several tables and from submenus built in code. Pane
 * and side numbers start at 1 while the arrays start at 0, hence the subtractions of 1.
 */
#include "mainframe/ContextMenuModel.h"

#include "sessions/stSessionSettings.h"

#include <wx/intl.h>

namespace {

using State = zdxContextMenuState;

// Each kRowBegin needs its kRowEnd in the same table, since Fill keeps a stack of open menus that
// these two push and pop.
enum RowKind
{
    kRowItem,
    kRowSeparator,
    kRowBegin, // opens a submenu labelled by the row
    kRowEnd
};

// Members left out of a table row take the defaults below, so a separator can be written as its
// kind alone. The tests are plain function pointers: a lambda used as one cannot capture, and a
// flag, bit or pane goes in as a template argument.
struct Row
{
    RowKind kind;
    // Only marked for the catalog by wxTRANSLATE, so the model carries the untranslated text.
    const char* label = nullptr;
    // The wording used when the labels name the second and third panes.
    const char* label23 = nullptr;
    // Stays -1 for separators and submenu heads, which run no command.
    int id = -1;
    // Kept apart from id because several commands share a picture: 30111, 30113 and 30128 all use
    // image 30111.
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
// Has to hold before activePane - 1 is used as an index into loaded.
bool PaneInRange(const State& s)
{
    return s.activePane >= 1 && s.activePane <= 3;
}
// Pane 3 is tested in mode 4 only, and a number outside 1 to 3 counts as loaded, so this test
// alone does not make activePane usable as an index.
bool ActivePaneLoaded(const State& s)
{
    return !((s.activePane == 1 && !s.loaded[0]) || (s.activePane == 2 && !s.loaded[1]) ||
             (s.mode == 4 && s.activePane == 3 && !s.loaded[2]));
}
// One of the pair's bits is enough here, unlike FolderBits, which needs all of its bits.
bool Pair23Click(const State& s)
{
    return (s.stateBits & kMenuBitsPair23) != 0 && s.mode == 4;
}
// The wording follows activePair and not the state bits that Pair23Click reads.
bool Pair23Labels(const State& s)
{
    return s.mode == 4 && s.activePair == 2;
}
// mergeFlags holds one set of flags per pair of panes: set 1 for the second and third, set 0 for
// the first and second. The flags are taken as the state gives them; nothing is worked out anew.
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
// Rows with this as their shown test vanish instead of being disabled when the lines cannot be
// edited.
bool EditableLines(const State& s)
{
    return s.showMode == 0 && ActiveNotReadOnly(s);
}
// The third pane matters only when the click was on the second pair; then all three must be
// loaded.
bool AcceptAllEnabled(const State& s)
{
    return s.loaded[0] && s.loaded[1] && (!Pair23Click(s) || s.loaded[2]);
}
// The add bit wins when both are set. The Add row is shown on the negation of this test, so
// exactly one of the two bookmark rows appears.
bool DeletesBookmark(const State& s)
{
    return (s.stateBits & kMenuBitBookmarked) && !(s.stateBits & kMenuBitAddBookmark);
}

// No row has a test, so the table gives the same entries without a window or a session. Each image
// is the command id plus 20, as in 30055 and 30075.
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

// Serves 2-way and 3-way text compares. For the second pair a merge row changes its wording
// through label23 but keeps its id, so the id alone does not tell the pair: 30111 is First To
// Second as well as Second to Third.
const Row kTextRows[] = {
    {kRowItem, wxTRANSLATE("Open in Pellmark"), nullptr, 30603, 30199, nullptr,
     [](const State& s) { return PaneInRange(s) && s.activeBoxHasText; }},
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Align Manually"), nullptr, 30600, 0, nullptr,
     [](const State& s) {
         // PaneInRange stands before the index so that an activePane of 0 does not read
         // loaded[-1].
         return !s.running && s.caretRow >= 0 && PaneInRange(s) && s.loaded[s.activePane - 1];
     }},
    {kRowItem, wxTRANSLATE("Reset Alignment"), nullptr, 30601, 0, nullptr,
     [](const State& s) {
         // Either the middle value alone or both outer ones enable the row: 0, 2, 0 and 3, 0, 1
         // do, 3, 0, 0 does not.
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

// The folder views' menu, by sections; the sections a mode lacks are left out whole.
template <unsigned char Bits> bool FolderBits(const State& s)
{
    // The whole mask must be present, so a test for two bits does not pass on one.
    return (s.stateBits & Bits) == Bits;
}
bool ThreeWayFolders(const State& s)
{
    return s.mode == 2;
}
template <unsigned char Bits> bool ThreeWayAnd(const State& s)
{
    return ThreeWayFolders(s) && FolderBits<Bits>(s);
}
// The merge-possible flags of both directions: both sides loaded in 2-way, two of
// three in 3-way, never in a synchronisation.
bool MergePossible(const State& s)
{
    // Each loaded side adds 1, so sides 1 and 3 alone give 2, which is enough in mode 2. Modes
    // other than 1 and 2 end in false.
    const int loaded = s.loaded[0] + s.loaded[1] + s.loaded[2];
    return s.mode == 1 ? s.loaded[0] && s.loaded[1] : s.mode == 2 && loaded >= 2;
}
// Bit stands for one direction, while A and B name the pair regardless of direction, which is why
// 1, 2 serves both kFolderBitMerge12 and kFolderBitMerge21.
template <unsigned char Bit, int A, int B> bool FolderMerge(const State& s)
{
    return (s.stateBits & Bit) && s.loaded[A - 1] && s.loaded[B - 1] && MergePossible(s);
}
template <int A, int B> bool BothLoaded(const State& s)
{
    return s.loaded[A - 1] && s.loaded[B - 1];
}
bool LastRowIsFile(const State& s)
{
    return s.folder.lastRowIsFile;
}
// An active pane within the mode's sides is enough even if nothing is loaded; otherwise one loaded
// side will do. With activePane 0 and only side 3 loaded the result is true in mode 2 and false in
// mode 1, where side 3 is not looked at.
bool DeleteEnabled(const State& s)
{
    const int sides = s.mode == 2 ? 3 : 2;
    bool loaded = false;
    for (int side = 1; side <= sides; ++side)
        loaded = loaded || s.loaded[side - 1];
    return (s.activePane >= 1 && s.activePane <= sides) || loaded;
}

const Row kFolderEditorRows[] = {
    {kRowItem, wxTRANSLATE("Open in Pellmark"), nullptr, 30604, 30199,
     [](const State& s) {
         return LastRowIsFile(s) && (s.loaded[0] || s.loaded[1] || s.loaded[2]);
     }},
    {kRowSeparator, nullptr, nullptr, -1, 0, &LastRowIsFile},
};

// The direction bits decide which merge rows are seen, the pair bits which of them are enabled.
// Unlike in the text menu, each pair and direction has an id of its own, so 30113 already says
// Second to Third. Separators that belong to three-way rows carry ThreeWayFolders so that they go
// away with them in mode 1.
const Row kFolderMergeRows[] = {
    {kRowItem, wxTRANSLATE("Merge First To Second"), nullptr, 30111, 30111,
     [](const State& s) { return FolderBits<kFolderBitLeftToRight>(s) && s.readOnlyPane != 2; },
     &FolderMerge<kFolderBitMerge12, 1, 2>},
    {kRowItem, wxTRANSLATE("Merge Second to First"), nullptr, 30112, 30112,
     &FolderBits<kFolderBitRightToLeft>, &FolderMerge<kFolderBitMerge21, 1, 2>},
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Merge Second to Third"), nullptr, 30113, 30111,
     &ThreeWayAnd<kFolderBitLeftToRight>, &FolderMerge<kFolderBitMerge23, 2, 3>},
    {kRowItem, wxTRANSLATE("Merge Third to Second"), nullptr, 30114, 30112,
     &ThreeWayAnd<kFolderBitRightToLeft>, &FolderMerge<kFolderBitMerge32, 2, 3>},
    {kRowSeparator, nullptr, nullptr, -1, 0, &ThreeWayFolders},
    {kRowItem, wxTRANSLATE("Merge First to Third"), nullptr, 30168, 30111,
     &ThreeWayAnd<kFolderBitLeftToRight>, &FolderMerge<kFolderBitMerge13, 1, 3>},
    {kRowItem, wxTRANSLATE("Merge Third to First"), nullptr, 30169, 30112,
     &ThreeWayAnd<kFolderBitRightToLeft>, &FolderMerge<kFolderBitMerge31, 1, 3>},
    {kRowSeparator, nullptr, nullptr, -1, 0, &ThreeWayFolders},
    {kRowBegin, wxTRANSLATE("Accept All")},
    {kRowItem, wxTRANSLATE("Accept from First To Second"), nullptr, 30170, 30111,
     &FolderBits<kFolderBitLeftToRight>, &BothLoaded<1, 2>},
    {kRowItem, wxTRANSLATE("Accept from Second To First"), nullptr, 30172, 30112,
     &FolderBits<kFolderBitRightToLeft>, &BothLoaded<1, 2>},
    {kRowSeparator, nullptr, nullptr, -1, 0, &ThreeWayFolders},
    {kRowItem, wxTRANSLATE("Accept from Second To Third"), nullptr, 30173, 30111,
     &ThreeWayAnd<kFolderBitLeftToRight>, &BothLoaded<2, 3>},
    {kRowItem, wxTRANSLATE("Accept from Third To Second"), nullptr, 30175, 30112,
     &ThreeWayAnd<kFolderBitRightToLeft>, &BothLoaded<2, 3>},
    {kRowSeparator, nullptr, nullptr, -1, 0, &ThreeWayFolders},
    {kRowItem, wxTRANSLATE("Accept from First To Third"), nullptr, 30171, 30111,
     &ThreeWayAnd<kFolderBitLeftToRight>, &BothLoaded<1, 3>},
    {kRowItem, wxTRANSLATE("Accept from Third To First"), nullptr, 30174, 30112,
     &ThreeWayAnd<kFolderBitRightToLeft>, &BothLoaded<1, 3>},
    {kRowEnd},
    {kRowSeparator},
};

// FolderMenu adds these rows in synchronisation too; the one row for a third side has its own
// test.
const Row kFolderMarkRows[] = {
    {kRowItem, wxTRANSLATE("Mark"), nullptr, 30164, 30164, nullptr,
     [](const State& s) { return s.folder.markEnabled; }},
    {kRowItem, wxTRANSLATE("Reset Marked"), nullptr, 30165, 30165, nullptr,
     [](const State& s) { return s.folder.hideMarkedEnabled; }},
    {kRowItem, wxTRANSLATE("Hide Marked"), nullptr, 30166, 30166, nullptr,
     [](const State& s) { return s.folder.hideMarkedEnabled; }},
    {kRowItem, wxTRANSLATE("Show Hidden"), nullptr, 30167, 30167, nullptr,
     [](const State& s) { return s.folder.showHiddenEnabled; }},
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Delete Selected file(s)/folder(s)..."), nullptr, 30200, 30200, nullptr,
     &DeleteEnabled},
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Explore First Folder"), nullptr, 30250, 30001, nullptr, &L1},
    {kRowItem, wxTRANSLATE("Explore Second folder"), nullptr, 30251, 30002, nullptr, &L2},
    {kRowItem, wxTRANSLATE("Explore Third folder"), nullptr, 30252, 30003, &ThreeWayFolders, &L3},
};

// Opens with its own separator because it is appended to a menu that already has rows.
const Row kFolderExpandRows[] = {
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Expand All Items"), nullptr, 30254, 30222},
    {kRowItem, wxTRANSLATE("Collapse All Items"), nullptr, 30255, 30223},
};

const Row kRefreshRows[] = {
    {kRowSeparator},
    {kRowItem, wxTRANSLATE("Refresh"), nullptr, 30045, 30045, nullptr, &Idle},
};

// Works through the table once with a stack of menus: a begin row adds its entry to the menu on
// top and pushes an empty one, later rows land there, and the end row hands them back to that
// entry. Neighbouring separators are not merged, so one that belongs to optional rows needs a
// shown test too.
template <size_t N> std::vector<zdxContextMenuEntry> Fill(const Row (&rows)[N], const State& state)
{
    // The menus being filled: the top one and the open submenus.
    std::vector<std::vector<zdxContextMenuEntry>> open(1);
    for (const Row& row : rows) {
        // Handled before the tests, since an end row has to close its level whatever the state is.
        if (row.kind == kRowEnd) {
            // Moved out before pop_back destroys the level. Afterwards the last entry of the menu
            // on top is the submenu's head, because nothing was added to that menu meanwhile.
            std::vector<zdxContextMenuEntry> children = std::move(open.back());
            open.pop_back();
            open.back().back().children = std::move(children);
            continue;
        }
        // A begin row must not have a shown test: skipping it would leave out the push, and its
        // end row would then pop the wrong level.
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
        // The head is already in the parent menu at this point, where the end row will look for
        // it.
        if (row.kind == kRowBegin)
            open.emplace_back();
    }
    // With balanced begin and end rows only the top menu is left on the stack.
    return std::move(open.front());
}

// Sets neither kind nor enabled, which keep the entry's own defaults.
zdxContextMenuEntry MenuItem(const char* label, int id, int image = 0)
{
    zdxContextMenuEntry entry;
    entry.label = label;
    entry.id = id;
    entry.image = image;
    return entry;
}

zdxContextMenuEntry MenuOf(zdxContextMenuEntry::Kind kind, const char* label = nullptr)
{
    zdxContextMenuEntry entry;
    entry.kind = kind;
    if (label)
        entry.label = label;
    return entry;
}

void Append(std::vector<zdxContextMenuEntry>& menu, std::vector<zdxContextMenuEntry> part)
{
    for (zdxContextMenuEntry& entry : part)
        menu.push_back(std::move(entry));
}

// Bit 0 stands for side 1, so a presence of 5 means sides 1 and 3. The range is checked first
// because activePane is passed in as it comes, and a side of 0 would give a negative shift.
bool OnSide(const State& s, int side)
{
    return side >= 1 && side <= 3 && (s.folder.presence & (1u << (side - 1)));
}

// The synchronisation action of the row under the pointer.
void AppendActionMenu(const State& s, std::vector<zdxContextMenuEntry>& menu)
{
    // With no row, or one that is absent on the active side, the menu gets neither the submenu nor
    // its separator.
    if (!s.folder.hasRow || !OnSide(s, s.activePane))
        return;
    zdxContextMenuEntry action = MenuOf(zdxContextMenuEntry::kSubmenu, wxTRANSLATE("Action"));
    // The arrow depends on the active side: side 1 copies to the right, any other to the left.
    action.children.push_back(s.activePane == 1 ? MenuItem(wxTRANSLATE("Copy-->"), 31223)
                                                : MenuItem(wxTRANSLATE("<--Copy"), 31224));
    action.children.push_back(MenuItem(wxTRANSLATE("Delete"), 31225));
    action.children.push_back(MenuItem(wxTRANSLATE("None"), 31226));
    menu.push_back(std::move(action));
    menu.push_back(MenuOf(zdxContextMenuEntry::kSeparator));
}

// "Sync Folders..." for a folder row on the sides the active side needs.
void AppendSyncFolders(const State& s, std::vector<zdxContextMenuEntry>& menu)
{
    if (!s.folder.hasRow || !s.folder.rowIsFolder)
        return;
    const int side = s.activePane;
    // Sides 1 and 3 each need the middle side, while side 2 needs at least one neighbour. A row on
    // sides 1 and 3 only gives no menu whichever side is active. Passing this test also means that
    // side is 1 to 3, which the index into kDirections relies on.
    const bool fits = (side == 1 && OnSide(s, 1) && OnSide(s, 2)) ||
                      (side == 2 && OnSide(s, 2) && (OnSide(s, 1) || OnSide(s, 3))) ||
                      (side == 3 && OnSide(s, 2) && OnSide(s, 3));
    if (!fits)
        return;
    // Two sides leave a single target, so a plain item does. Its ids are the ones the table below
    // uses for 1 to 2 and 2 to 1 when a row is on all three sides.
    if (s.mode == 1) {
        menu.push_back(MenuItem(wxTRANSLATE("Sync Folders..."), side == 1 ? 31217 : 31218));
        menu.push_back(MenuOf(zdxContextMenuEntry::kSeparator));
        return;
    }
    // Per source side: the two targets, with the ids of a row on all three sides and
    // of any other row.
    struct Direction
    {
        const char* label;
        int allSides;
        int other;
    };
    // Indexed by the active side less 1. Side 2 with a presence of 7 gives 31218 and 31221, with a
    // presence of 3 it gives 31206 and 31209; both targets are listed in either case.
    static const Direction kDirections[3][2] = {
        {{wxTRANSLATE("Synchronize 1 to 2"), 31217, 31205},
         {wxTRANSLATE("Synchronize 1 to 3"), 31219, 31207}},
        {{wxTRANSLATE("Synchronize 2 to 1"), 31218, 31206},
         {wxTRANSLATE("Synchronize 2 to 3"), 31221, 31209}},
        {{wxTRANSLATE("Synchronize 3 to 1"), 31220, 31208},
         {wxTRANSLATE("Synchronize 3 to 2"), 31222, 31210}},
    };
    const bool allSides = OnSide(s, 1) && OnSide(s, 2) && OnSide(s, 3);
    zdxContextMenuEntry sync =
        MenuOf(zdxContextMenuEntry::kSubmenu, wxTRANSLATE("Sync Folders..."));
    for (const Direction& d : kDirections[side - 1])
        sync.children.push_back(MenuItem(d.label, allSides ? d.allSides : d.other));
    menu.push_back(std::move(sync));
    menu.push_back(MenuOf(zdxContextMenuEntry::kSeparator));
}

// One load submenu: an item per compare pane, then "Run in ZandolinX" once a pane has
// been given an entry.
zdxContextMenuEntry LoadMenu(const State& s, int source)
{
    static const char* const kSubmenus[] = {wxTRANSLATE("Load First File"),
                                            wxTRANSLATE("Load Second File"),
                                            wxTRANSLATE("Load Third File")};
    static const char* const kPanes[] = {wxTRANSLATE("Load In First Frame "),
                                         wxTRANSLATE("Load In Second Frame "),
                                         wxTRANSLATE("Load in Third Frame ")};
    // The first index is the source, the second the pane to load into. The ids do not run on from
    // source to source, as 31084 is followed by 31094, so they are looked up and not computed.
    static const int kIds[3][3] = {
        {31082, 31083, 31084}, {31094, 31095, 31096}, {31097, 31098, 31099}};
    zdxContextMenuEntry load = MenuOf(zdxContextMenuEntry::kSubmenu, kSubmenus[source - 1]);
    bool chosen = false;
    for (int pane = 1; pane <= (s.mode == 2 ? 3 : 2); ++pane) {
        zdxContextMenuEntry item = MenuItem(kPanes[pane - 1], kIds[source - 1][pane - 1]);
        // chosen is kept per pane and not per source, so each load submenu shows the same marks. A
        // pane without an entry gets the image of its number, 30001 to 30003.
        if (s.folder.chosen[pane - 1].empty()) {
            item.image = 30000 + pane;
        } else {
            // This part is already translated and joined with the chosen entry, so it stays apart
            // from label, which is still a catalog key.
            item.labelTail = wxString(_("You have selected: ")) + s.folder.chosen[pane - 1];
            item.checkable = item.checked = chosen = true;
        }
        load.children.push_back(std::move(item));
    }
    if (chosen)
        load.children.push_back(MenuItem(wxTRANSLATE("Run in ZandolinX"), 31102, 30221));
    return load;
}

void AppendLoadMenus(const State& s, std::vector<zdxContextMenuEntry>& menu)
{
    // One of the side's two merge bits is enough, together with the side being loaded. The third
    // side has no bit test and needs mode 2 instead.
    const bool first = (s.stateBits & (kFolderBitMerge12 | kFolderBitMerge13)) && s.loaded[0];
    const bool second = (s.stateBits & (kFolderBitMerge21 | kFolderBitMerge23)) && s.loaded[1];
    const bool third = s.mode == 2 && s.loaded[2];
    if (first) {
        menu.push_back(MenuOf(zdxContextMenuEntry::kSeparator));
        menu.push_back(LoadMenu(s, 1));
    }
    if (second) {
        // Only the first submenu that appears brings the separator, so the group has exactly one
        // whichever of the three are present.
        if (!first)
            menu.push_back(MenuOf(zdxContextMenuEntry::kSeparator));
        menu.push_back(LoadMenu(s, 2));
    }
    if (third) {
        if (!first && !second)
            menu.push_back(MenuOf(zdxContextMenuEntry::kSeparator));
        menu.push_back(LoadMenu(s, 3));
    }
}

// The order of the calls is the order of the menu. Modes 1 and 2 get the editor, merge and sync
// parts, another folder mode the Action submenu in their place; marks, load menus and Refresh are
// common to both branches. The expand rows are left out while a compare runs, whereas Refresh
// stays and is only disabled.
std::vector<zdxContextMenuEntry> FolderMenu(const State& s)
{
    std::vector<zdxContextMenuEntry> menu;
    const bool pairs = s.mode == 1 || s.mode == 2;
    if (pairs) {
        Append(menu, Fill(kFolderEditorRows, s));
        Append(menu, Fill(kFolderMergeRows, s));
        AppendSyncFolders(s, menu);
    } else {
        AppendActionMenu(s, menu);
    }
    Append(menu, Fill(kFolderMarkRows, s));
    if (pairs && !s.running)
        Append(menu, Fill(kFolderExpandRows, s));
    AppendLoadMenus(s, menu);
    Append(menu, Fill(kRefreshRows, s));
    return menu;
}

} // namespace

// An empty result means that there is no menu for this state. The new-session list is dealt with
// before the session checks because it has to work without a window or a session.
std::vector<zdxContextMenuEntry> BuildContextMenu(const zdxContextMenuState& state)
{
    if (!state.hasWindow || state.newSession) {
        std::vector<zdxContextMenuEntry> items = Fill(kNewSessionRows, state);
        if (!state.newSession)
            return items;
        // A request for a new session wraps the items in one submenu; when there is merely no
        // window they form the menu itself.
        zdxContextMenuEntry submenu;
        submenu.kind = zdxContextMenuEntry::kSubmenu;
        submenu.label = wxTRANSLATE("&New Session");
        submenu.children = std::move(items);
        return {std::move(submenu)};
    }
    if (!state.hasSession || !state.toolbarEnabled)
        return {};
    // Text and folder menus need a controller and come back empty without one; the binary menu
    // does not ask for it.
    if (IsTextMode(state.mode))
        return state.hasController ? Fill(kTextRows, state) : std::vector<zdxContextMenuEntry>();
    if (IsBinaryMode(state.mode))
        return Fill(kBinaryRows, state);
    if (IsFolderMode(state.mode) && state.hasController)
        return FolderMenu(state);
    return {};
}

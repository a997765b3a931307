/*
 * Carries out a text session's commands from one table, whose rows pair an id with functions that
 * run it, tell whether it is enabled and, for the show modes, whether it is checked. Running a
 * command and asking its state both find the row through FindCommand, so the two agree on when a
 * command applies. Undo is looked at before the table, because a focused path box takes it
 * whatever the session's mode. Block merges end in MergeCurrentBlock, which decides between the
 * line-mode and the block merge.
 */
#include "mainframe/zdxTextSessionCommands.h"

#include "comparewindow/zdMDIChildFrame.h"
#include "mainframe/CommandIds.h"
#include "mainframe/zdxDifferenceSteps.h"
#include "mainframe/zdxEditCommands.h"
#include "textcompare/CTextModes.h"

#include <wx/textentry.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kUndo = 30123;

// The functions are plain pointers, so a lambda in the table must capture nothing.
// RunTextSessionCommand calls run only after enabled has returned true, and both get a controller
// that is not null.
struct TextCommand
{
    int id;
    void (*run)(zdMDIChildFrame& window, CTextModes& modes);
    bool (*enabled)(zdMDIChildFrame& window, CTextModes& modes);
    // Null: no check mark.
    bool (*checked)(zdMDIChildFrame& window) = nullptr;
};

bool Idle(zdMDIChildFrame& window)
{
    return !window.IsCompareRunning();
}

// Fits a controller method without arguments to the run column. The method is a template argument,
// so each instantiation is an ordinary function whose address the table can hold.
template <void (CTextModes::*Command)()> void Run(zdMDIChildFrame&, CTextModes& modes)
{
    (modes.*Command)();
}
template <int Mode> bool Shown(zdMDIChildFrame& window)
{
    return window.GetShowMode() == Mode;
}
bool HasResult(zdMDIChildFrame& window, CTextModes& modes)
{
    // The idle test comes first, so the controller is not asked about its result while a
    // comparison runs.
    return Idle(window) && modes.AllIsHere(1);
}

// Undo All Changes takes back the merges and the edits, with all lines shown only.
bool UndoAllEnabled(zdMDIChildFrame& window, CTextModes& modes)
{
    // One pane with a file is enough; pane numbers start at 1.
    bool loaded = false;
    for (int pane = 1; pane <= 3; ++pane)
        loaded = loaded || window.PaneSession(pane).hasFile;
    // Either kind of change will do: with no merge to undo but two edits counted, the command is
    // enabled.
    return Idle(window) && !window.IsClosing() && window.ToolsEnabled() &&
           window.GetShowMode() == 0 && loaded &&
           (modes.TestUndoEnable() != 0 || window.GetEditUndoCount() > 0);
}

// Reading the files again drops what the panes hold unsaved: the user saves it,
// lets it go or cancels first.
void RefreshKeepingChanges(zdMDIChildFrame& window, CTextModes&)
{
    window.RefreshSession();
}

// Undo takes back the newest edit, else the newest merge; with all lines shown only.
bool UndoEnabled(zdMDIChildFrame& window, CTextModes& modes)
{
    // Less is asked than for Undo All Changes: neither a loaded file nor a window that is not
    // closing.
    return Idle(window) && window.ToolsEnabled() && window.GetShowMode() == 0 &&
           (modes.TestUndoEnable() != 0 || window.GetEditUndoCount() > 0);
}

// Row 30116, for example, uses Kind 2 and so ends in MergeCurrentBlock with leftToRight true and
// kind 2.
template <int Kind> void MergeToSecond(zdMDIChildFrame& window, CTextModes& modes)
{
    MergeCurrentBlock(window, modes, true, Kind);
}
template <int Kind> void MergeToFirst(zdMDIChildFrame& window, CTextModes& modes)
{
    MergeCurrentBlock(window, modes, false, Kind);
}
template <int (CTextModes::*Update)()> bool MergeEnabled(zdMDIChildFrame& window, CTextModes& modes)
{
    return Idle(window) && (modes.*Update)() != 0;
}

// The block merges act on the controller's active pair in 3-way sessions too.
const TextCommand kCommands[] = {
    {30017, &Run<&CTextModes::OnGoNext>,
     [](zdMDIChildFrame& w, CTextModes&) { return DifferenceStepEnabled(w, 30017); }},
    {30018, &Run<&CTextModes::OnGoPrev>,
     [](zdMDIChildFrame& w, CTextModes&) { return DifferenceStepEnabled(w, 30018); }},
    {30111, &MergeToSecond<0>, &MergeEnabled<&CTextModes::UpdateMergeLeftToRight>},
    {30112, &MergeToFirst<0>, &MergeEnabled<&CTextModes::UpdateMergeRightToLeft>},
    {30115, &MergeToSecond<1>, &MergeEnabled<&CTextModes::UpdateMergeLeftToRightBefore>},
    {30116, &MergeToSecond<2>, &MergeEnabled<&CTextModes::UpdateMergeLeftToRightAfter>},
    {30117, &MergeToFirst<1>, &MergeEnabled<&CTextModes::UpdateMergeRightToLeftBefore>},
    {30118, &MergeToFirst<2>, &MergeEnabled<&CTextModes::UpdateMergeRightToLeftAfter>},
    {kUndo, &Run<&CTextModes::EditMergeUndoRedo>, &UndoEnabled},
    {30124, &Run<&CTextModes::ToOriginal>, &UndoAllEnabled},
    {30007, [](zdMDIChildFrame&, CTextModes& m) { m.OnMSave(0); },
     [](zdMDIChildFrame& w, CTextModes& m) { return Idle(w) && m.OnUpdateMSave(); }},
    {30004, [](zdMDIChildFrame& w, CTextModes& m) { w.OnFileSaveAs(m.m_nActivePane); },
     [](zdMDIChildFrame&, CTextModes& m) { return m.OnUpdateSavers(); }},
    {30045, &RefreshKeepingChanges,
     [](zdMDIChildFrame& w, CTextModes&) { return Idle(w) && w.EnableGoState(); }},
    {30032, &Run<&CTextModes::OnShowAll>, &HasResult, &Shown<0>},
    {30033, &Run<&CTextModes::OnShowDiff>, &HasResult, &Shown<1>},
    {30034, &Run<&CTextModes::OnShowMatch>, &HasResult, &Shown<2>},
};

// The row of id that applies to the window, and its controller; null when none does.
const TextCommand* FindCommand(zdMDIChildFrame& window, int id, CTextModes*& modes)
{
    // modes is filled in before the mode is checked, so it can be set although the result is null;
    // callers must test the returned row, not modes.
    modes = window.TextController();
    const int mode = window.GetCompareMode();
    if (!modes || !IsTextMode(mode))
        return nullptr;
    // The first match wins, so a second row with the same id would not be reached.
    const auto row = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [id](const TextCommand& c) { return c.id == id; });
    if (row == std::end(kCommands))
        return nullptr;
    return row;
}

} // namespace

std::vector<int> TextSessionCommandIds()
{
    return CommandIdsOf(kCommands);
}

bool RunTextSessionCommand(zdMDIChildFrame& window, int id)
{
    // A focused path box undoes its own typing.
    if (wxTextEntry* box = id == kUndo ? FocusedPathBox(&window) : nullptr) {
        box->Undo();
        return true;
    }
    CTextModes* modes = nullptr;
    const TextCommand* command = FindCommand(window, id, modes);
    if (!command)
        return false;
    // Tested again here, since the state may have changed after the menu was last updated. A
    // disabled command does nothing but still counts as carried out.
    if (command->enabled(window, *modes))
        command->run(window, *modes);
    return true;
}

std::optional<zdxCommandState> GetTextSessionCommandState(zdMDIChildFrame& window, int id)
{
    zdxCommandState state;
    // As RunTextSessionCommand does, in every mode.
    if (wxTextEntry* box = id == kUndo ? FocusedPathBox(&window) : nullptr) {
        state.enabled = box->CanUndo();
        return state;
    }
    CTextModes* modes = nullptr;
    const TextCommand* command = FindCommand(window, id, modes);
    if (!command)
        return std::nullopt;
    state.enabled = command->enabled(window, *modes);
    // Rows without a check function leave checked as zdxCommandState sets it up.
    if (command->checked)
        state.checked = command->checked(window);
    return state;
}

void MergeCurrentBlock(zdMDIChildFrame& window, CTextModes& modes, bool leftToRight, int kind)
{
    // No enabled test is made here: the table's merge rows get theirs from MergeEnabled, and a
    // direct caller gets none.
    if (window.Session().lineModeMerge) {
        if (leftToRight)
            modes.MergeLeftToRight_LineMode(kind);
        else
            modes.MergeRightToLeft_LineMode(kind);
    } else if (leftToRight) {
        modes.MergeLeftToRight(kind, 0, std::string(), 0, 0, 0);
    } else {
        modes.MergeRightToLeft(kind, 0, std::string(), 0, 0, 0);
    }
}

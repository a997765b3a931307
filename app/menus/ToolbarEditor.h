// The toolbar customisation dialog's state without its window: the dialog's own copy
// of the toolbar set, the names its toolbar choice lists, the current toolbar, the
// command list, every edit and the changed flag. Questions and refusals go through
// the prompt service. User-interface thread.
#pragma once

#include "menus/ToolbarStore.h"

#include <wx/string.h>

#include <vector>

// The command ids never offered for toolbars (30264 is not among them).
extern const int kToolbarExcludedCommandIds[10];

// One row of the command list: the record an addition copies, and the group shown.
struct zdxToolbarCommandRow
{
    CommandObject command; // plain label, Name, ID, Style, Group and bitmap only
    bool separator = false;
};

// The rows for a group (empty: all commands) and a find text: the separator row
// always, then every named catalogue command not excluded whose plain label holds the find
// text in any letter case; sorted by label in code-unit order.
std::vector<zdxToolbarCommandRow> BuildToolbarCommandList(const wxString& group,
                                                          const wxString& findText);

class zdxToolbarEditor
{
public:
    // defaults: the store whose default toolbars Defaults restores; it must outlive
    // the editor.
    zdxToolbarEditor(const zdxToolbarMap& toolbars, const zdxToolbarStore& defaults);

    const zdxToolbarMap& Toolbars() const { return m_toolbars; }
    bool Changed() const { return m_changed; }
    // Cancel: the opener takes nothing.
    void ClearChanged() { m_changed = false; }

    // The toolbar choice's entries and its selection (-1: none).
    const std::vector<wxString>& ChoiceNames() const { return m_choice; }
    int Selection() const { return m_selection; }
    void Select(int index);
    // The toolbar the selected entry names; null when none.
    const CToolbar* Current() const;

    // Creates a toolbar of the first line of name; refuses, with the message, a name
    // the choice holds in any letter case, then a name with a blank or a tab. True
    // when created (it becomes the selection).
    bool CreateToolbar(const wxString& name);
    // Deletes the selected toolbar after Yes; the three built-in toolbars, found by
    // their identifiers, are refused. The selected entry of the choice goes, and the
    // first entry becomes the selection. True when deleted.
    bool DeleteToolbar();

    // Inserts the rows' records in front of the first selected item (at the start
    // when none is selected), in row order.
    void AddCommands(const std::vector<zdxToolbarCommandRow>& rows,
                     const std::vector<unsigned>& selectedItems);
    // Removes exactly the selected items.
    void RemoveItems(const std::vector<unsigned>& selectedItems);
    // Moves the selected items (ascending) one place; the rows to select afterwards.
    // Nothing moves, and the flag is left, when the first (last) selected is at the
    // start (end).
    std::vector<unsigned> MoveUp(const std::vector<unsigned>& selectedItems);
    std::vector<unsigned> MoveDown(const std::vector<unsigned>& selectedItems);

    // The default toolbars replace the copy; the choice lists them.
    void RestoreDefaults();

private:
    CToolbar* CurrentToolbar();
    void FillChoice();

    zdxToolbarMap m_toolbars;
    const zdxToolbarStore& m_defaults;
    std::vector<wxString> m_choice;
    int m_selection = -1;
    bool m_changed = false;
};

/*
 * Drives the toolbar editor without a window and compares its toolbars, its selection and its
 * changed flag after each operation. SetUp fills the command tables first, because the default
 * toolbars are generated from them. Tests of item editing start from WithFive, which adds a
 * selected user toolbar to those defaults. Where the editor asks or refuses, the answer is queued
 * in prompts_ beforehand, and the boxes shown are read back from there.
 */
#include "menus/ToolbarEditor.h"

#include "Generated/Commands.h"
#include "menus/CommandGroups.h"
#include "menus/CommandMaps.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ToolbarEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitCommandStrings();
        maps_.InitToolbarAndMenuCommandTables();
        store_.GenerateDefaultToolbars(start_);
    }
    CToolbarItem Item(const wxString& name) const
    {
        // The name has to be a key of the toolbar command table; the record stored under it is
        // parsed into a command object.
        return CToolbarItem(StringToCommandObject(maps_.ToolbarCommands().at(name)));
    }
    // A user toolbar "Five" with five items A..E, selected.
    zdxToolbarEditor WithFive()
    {
        CToolbar five;
        five.m_name = wxS("Five");
        for (const char* name : {"ID_VIEW_ALL", "ID_VIEW_DIFFERENCES", "ID_VIEW_MATCHING",
                                 "ID_VIEW_REFRESH", "ID_FILE_EXIT"})
            five.m_items.push_back(Item(name));
        zdxToolbarMap toolbars = start_;
        // The default toolbars use the keys 0 to 2, so 3 is the next free one.
        toolbars[3] = five;
        // The map is local to this function and the editor is returned, so the editor has to keep
        // its own toolbars. The store is a member of the fixture and outlives it.
        zdxToolbarEditor editor(toolbars, store_);
        // Adding, removing and moving work on the selected toolbar, so it is chosen here.
        // Selecting does not set the changed flag, which the tests of that flag rely on.
        editor.Select(3);
        return editor;
    }
    static std::vector<wxString> Names(const CToolbar& toolbar)
    {
        std::vector<wxString> names;
        // A separator is written as "-", so one list of names can show both kinds of item.
        for (const CToolbarItem& item : toolbar.m_items)
            names.push_back(item.m_separator ? wxString(wxS("-")) : item.m_command.Name);
        return names;
    }
    // Picks rows out of the unfiltered command list. They come back in the order of that list, not
    // in the order of the names passed, so tests compare with the returned rows and not with their
    // own arguments.
    static std::vector<zdxToolbarCommandRow> Rows(std::initializer_list<const char*> names)
    {
        std::vector<zdxToolbarCommandRow> rows;
        for (const zdxToolbarCommandRow& row : BuildToolbarCommandList(wxString(), wxString()))
            for (const char* name : names)
                if (row.command.Name == name || (row.separator && std::string(name) == "-"))
                    rows.push_back(row);
        return rows;
    }

    zdxCommandMaps maps_;
    // Takes its table from maps_, which therefore has to be declared before it: members are
    // constructed in the order of their declaration.
    zdxToolbarStore store_{maps_.ToolbarCommands()};
    zdxToolbarMap start_;
    ScriptedPrompts prompts_;
};

TEST_F(ToolbarEditorTest, CommandListHoldsTheSeparatorAndOnlyNamedOfferedCommands)
{
    const auto all = BuildToolbarCommandList(wxString(), wxString());
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& r) { return r.separator; }), 1);
    // The separator row takes part in the sort by its label like the others. The comparison is by
    // character code, so capitals come before small letters.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a.command.Label.ToStdWstring() < b.command.Label.ToStdWstring();
    }));
    for (const auto& row : all) {
        const int id = row.command.CommandId();
        EXPECT_EQ(std::count(std::begin(kToolbarExcludedCommandIds),
                             std::end(kToolbarExcludedCommandIds), id),
                  0)
            << id;
        EXPECT_NE(row.command.Group, kInternalUseOnlyGroup) << row.command.Name;
        EXPECT_NE(id, 30264) << "the catalogue makes 30264 internal";
        EXPECT_EQ(row.command.Label.find('&'), wxString::npos) << row.command.Label;
        // A row without a name (the ends of the themes' id range) cannot be told apart.
        EXPECT_FALSE(row.command.Label.Strip(wxString::both).empty()) << row.command.Name;
        EXPECT_TRUE(row.command.CustomLabel.empty());
    }
    // Nothing matches: the separator row is still there.
    const auto none = BuildToolbarCommandList(wxString(), wxS("no such label at all"));
    // ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none.front().separator);
}

TEST_F(ToolbarEditorTest, FindTextMatchesInAnyLetterCaseAndGroupsNarrow)
{
    const auto small = BuildToolbarCommandList(wxString(), wxS("diff"));
    const auto capital = BuildToolbarCommandList(wxString(), wxS("DIFF"));
    // The separator row is there for whatever text is searched, so more than two rows are asked
    // for to be sure that real commands matched.
    ASSERT_GT(small.size(), 2u);
    ASSERT_EQ(small.size(), capital.size());
    for (std::size_t i = 0; i < small.size(); ++i) {
        EXPECT_EQ(small[i].command.Name, capital[i].command.Name);
        EXPECT_TRUE(small[i].separator || small[i].command.Label.Lower().Contains("diff"));
    }
    const auto edit = BuildToolbarCommandList(wxS("Edit"), wxString());
    ASSERT_GT(edit.size(), 1u);
    for (const auto& row : edit)
        EXPECT_TRUE(row.separator || row.command.Group == wxS("Edit")) << row.command.Name;
    const std::vector<wxString> groups = CommandGroupNames(maps_.MenuCommands());
    EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end()));
    EXPECT_EQ(std::count(groups.begin(), groups.end(), wxString(kInternalUseOnlyGroup)), 0);
    // In a sorted list equal names stand side by side, so finding no equal neighbours proves that
    // there are no duplicates.
    EXPECT_EQ(std::adjacent_find(groups.begin(), groups.end()), groups.end());
}

TEST_F(ToolbarEditorTest, CreateRefusesEmptyExistingAndBlankNames)
{
    struct Case
    {
        const char* name;
        const char* message; // null: created without a box; "": refused without a box
    };
    // The order of the checks shows in the messages: "TWO words" is refused as existing, not for
    // its blank, so the search for an equal name comes first. That search ignores letter case, as
    // "main" against "Main" shows.
    const Case cases[] = {
        {"", ""},
        {"main", "Toolbar \"main\" already exists."},
        {"My Bar", "Invalid toolbar name: \nToolbar names cannot contain spaces or tabs."},
        {"My\tBar", "Invalid toolbar name: \nToolbar names cannot contain spaces or tabs."},
        {"TWO words", "Toolbar \"TWO words\" already exists."},
        {"Mine\nsecond line", nullptr},
    };
    // A file can hold a name with a blank; one equal to it is refused as existing.
    zdxToolbarMap withBlank = start_;
    withBlank[3].m_name = wxS("Two words");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new editor for each case, so that Changed() starts as false and a toolbar created by
        // one case cannot clash with the next.
        zdxToolbarEditor editor(withBlank, store_);
        prompts_.boxes.clear();
        // An answer is queued just for the cases that expect a box; an empty name is refused
        // silently.
        if (c.message && *c.message)
            prompts_.AnswerBox(zdxANSWER_OK);
        const bool created = editor.CreateToolbar(wxString::FromUTF8(c.name));
        EXPECT_EQ(created, c.message == nullptr);
        EXPECT_EQ(editor.Changed(), created);
        if (c.message && *c.message) {
            ASSERT_EQ(prompts_.boxes.size(), 1u);
            EXPECT_EQ(prompts_.boxes[0].text, wxString::FromUTF8(c.message));
        } else {
            EXPECT_TRUE(prompts_.boxes.empty());
        }
    }
    zdxToolbarEditor editor(start_, store_);
    // The name ends at the first line break: "Mine\nignored" becomes "Mine".
    ASSERT_TRUE(editor.CreateToolbar(wxS("Mine\nignored")));
    EXPECT_EQ(editor.ChoiceNames().back(), wxS("Mine"));
    // The new toolbar is selected at once, under key 3, so items can be added to it without a call
    // of Select.
    EXPECT_EQ(editor.Selection(), 3);
    ASSERT_NE(editor.Current(), nullptr);
    EXPECT_EQ(editor.Current()->m_name, wxS("Mine"));
    EXPECT_EQ(editor.Current()->m_id.length(), 36u);
    EXPECT_EQ(editor.Toolbars().rbegin()->first, 3);
}

TEST_F(ToolbarEditorTest, DeleteRefusesBuiltInToolbarsByIdAndAsks)
{
    zdxToolbarMap renamed = start_;
    // The refusal goes by the toolbar's id. Although this one is renamed, deleting it is still
    // refused, and the message gives the built-in name "Main".
    renamed[0].m_name = wxS("Renamed");
    struct Case
    {
        int index;
        const char* message;
    };
    for (const Case& c : {Case{0, "Deleting the \"Main\" toolbar is not permitted!"},
                          Case{1, "Deleting the \"Merge\" toolbar is not permitted!"},
                          Case{2, "Deleting the \"Display\" toolbar is not permitted!"}}) {
        zdxToolbarEditor editor(renamed, store_);
        editor.Select(c.index);
        prompts_.boxes.clear();
        prompts_.AnswerBox(zdxANSWER_OK);
        EXPECT_FALSE(editor.DeleteToolbar());
        ASSERT_EQ(prompts_.boxes.size(), 1u);
        EXPECT_EQ(prompts_.boxes[0].text, c.message);
        EXPECT_EQ(editor.Toolbars().size(), 3u);
        EXPECT_FALSE(editor.Changed());
    }
    zdxToolbarEditor editor = WithFive();
    prompts_.boxes.clear();
    // Answering No leaves both the toolbars and the changed flag as they were.
    prompts_.AnswerBox(zdxANSWER_NO);
    EXPECT_FALSE(editor.DeleteToolbar());
    EXPECT_EQ(prompts_.boxes.back().text, "Are you sure you want to delete the \"Five\" toolbar?");
    EXPECT_EQ(editor.Toolbars().size(), 4u);
    EXPECT_FALSE(editor.Changed());
    prompts_.AnswerBox(zdxANSWER_YES);
    EXPECT_TRUE(editor.DeleteToolbar());
    EXPECT_EQ(editor.Toolbars().size(), 3u);
    // The selected toolbar is gone, so the selection goes back to the first one.
    EXPECT_EQ(editor.Selection(), 0);
    EXPECT_TRUE(editor.Changed());
}

TEST_F(ToolbarEditorTest, DeleteTakesTheSelectedEntryWhenNamesDifferOnlyInCase)
{
    zdxToolbarMap toolbars = start_;
    // Keys 3 and 4 hold names that differ only in case. A search by name without regard to case
    // would hit key 3, although key 4 is selected.
    toolbars[3].m_name = wxS("Tools");
    toolbars[4].m_name = wxS("tools");
    toolbars[5].m_name = wxS("Last");
    zdxToolbarEditor editor(toolbars, store_);
    editor.Select(4);
    prompts_.AnswerBox(zdxANSWER_YES);
    ASSERT_TRUE(editor.DeleteToolbar());
    const std::vector<wxString> expected = {"Main", "Merge", "Display", "Tools", "Last"};
    EXPECT_EQ(editor.ChoiceNames(), expected);
    // Deleting leaves a gap: the keys 3 and 5 stay as they are and nothing is renumbered.
    ASSERT_EQ(editor.Toolbars().count(3), 1u);
    EXPECT_EQ(editor.Toolbars().at(3).m_name, wxS("Tools"));
    EXPECT_EQ(editor.Toolbars().count(4), 0u);
    // A new toolbar comes last, under a key one above the largest.
    ASSERT_TRUE(editor.CreateToolbar(wxS("New")));
    // The largest key left is 5, so the new toolbar gets 6; the free key 4 is not used again,
    // which keeps the new one last.
    EXPECT_EQ(editor.Toolbars().rbegin()->first, 6);
    EXPECT_EQ(editor.ChoiceNames().back(), wxS("New"));
}

TEST_F(ToolbarEditorTest, AddInsertsAtTheSelectionOrTheStart)
{
    const auto rows = Rows({"ID_FILE_PRINT_RESULT", "ID_NEW_SESSION", "-"});
    ASSERT_EQ(rows.size(), 3u);
    // Without a selection the rows go to the start. With items 2 and 4 selected they go in front
    // of the first of them, so at is 2.
    for (const unsigned at : {0u, 2u}) {
        zdxToolbarEditor editor = WithFive();
        editor.AddCommands(rows, at == 0 ? std::vector<unsigned>{} : std::vector<unsigned>{2, 4});
        const auto names = Names(*editor.Current());
        // Five items and three added ones.
        ASSERT_EQ(names.size(), 8u);
        for (unsigned i = 0; i < 3; ++i)
            EXPECT_EQ(names[at + i], rows[i].separator ? wxString("-") : rows[i].command.Name);
        EXPECT_TRUE(editor.Changed());
    }
    zdxToolbarEditor editor = WithFive();
    const auto session = Rows({"ID_NEW_SESSION"});
    editor.AddCommands(session, {});
    // A command that the toolbar already holds may be added again; both copies stay.
    editor.AddCommands(session, {});
    EXPECT_EQ(Names(*editor.Current())[0], wxS("ID_NEW_SESSION"));
    EXPECT_EQ(Names(*editor.Current())[1], wxS("ID_NEW_SESSION"));
    // The toolbar now has seven items, and the separator takes index 4, pushing the later ones
    // back by one.
    editor.AddCommands(Rows({"-"}), {4});
    EXPECT_TRUE(editor.Current()->m_items[4].m_separator);
    EXPECT_TRUE(editor.Current()->m_items[4].m_noImage);
    EXPECT_EQ(editor.Current()->m_items[4].m_commandId, 0);
}

TEST_F(ToolbarEditorTest, AddedCommandsKeepCommandListOrderInFrontOfTheSelectedItem)
{
    zdxToolbarEditor editor = WithFive();
    const auto rows = Rows({"ID_FILE_PRINT_RESULT", "ID_NEW_SESSION", "ID_VIEW_TOGGLE_WORD_WRAP"});
    ASSERT_EQ(rows.size(), 3u);
    // Item 4 is ID_FILE_EXIT. The three rows take the indexes 4 to 6 in their list order and move
    // it to 7. Inserting them one by one at index 4 would reverse them.
    editor.AddCommands(rows, {4});
    const auto names = Names(*editor.Current());
    ASSERT_EQ(names.size(), 8u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(names[4 + i], rows[i].command.Name);
    EXPECT_EQ(names[7], wxS("ID_FILE_EXIT"));
}

TEST_F(ToolbarEditorTest, RemoveAndMoveWorkOnTheSelectedItems)
{
    const std::vector<wxString> a = {"ID_VIEW_ALL", "ID_VIEW_DIFFERENCES", "ID_VIEW_MATCHING",
                                     "ID_VIEW_REFRESH", "ID_FILE_EXIT"};
    {
        zdxToolbarEditor editor = WithFive();
        // Both indexes refer to the list before the removal. Taking out 1 first and then using 3
        // unadjusted would remove a[4] instead of a[3].
        editor.RemoveItems({1, 3});
        EXPECT_EQ(Names(*editor.Current()), (std::vector<wxString>{a[0], a[2], a[4]}));
        EXPECT_TRUE(editor.Changed());
    }
    {
        zdxToolbarEditor editor = WithFive();
        // The result is the new place of the moved items, so that a caller can select them again.
        // The lower index has to move first; starting with 3 would let the two items pass each
        // other and lose their order.
        EXPECT_EQ(editor.MoveUp({2, 3}), (std::vector<unsigned>{1, 2}));
        EXPECT_EQ(Names(*editor.Current()), (std::vector<wxString>{a[0], a[2], a[3], a[1], a[4]}));
        EXPECT_TRUE(editor.Changed());
    }
    {
        zdxToolbarEditor editor = WithFive();
        // The top item cannot move up: its index comes back unchanged and the toolbars do not
        // count as changed.
        EXPECT_EQ(editor.MoveUp({0}), (std::vector<unsigned>{0}));
        EXPECT_EQ(Names(*editor.Current()), a);
        EXPECT_FALSE(editor.Changed());
    }
    {
        zdxToolbarEditor editor = WithFive();
        EXPECT_EQ(editor.MoveDown({4}), (std::vector<unsigned>{4}));
        EXPECT_EQ(Names(*editor.Current()), a);
        EXPECT_FALSE(editor.Changed());
        // Downwards the higher index has to move first, for the same reason. Item a[3] ends up in
        // front of the moved pair.
        EXPECT_EQ(editor.MoveDown({1, 2}), (std::vector<unsigned>{2, 3}));
        EXPECT_EQ(Names(*editor.Current()), (std::vector<wxString>{a[0], a[3], a[1], a[2], a[4]}));
        EXPECT_TRUE(editor.Changed());
    }
}

TEST_F(ToolbarEditorTest, DefaultsReplaceTheCopyOnlyAndCancelClearsTheFlag)
{
    zdxToolbarEditor editor = WithFive();
    EXPECT_FALSE(editor.Changed());
    editor.RestoreDefaults();
    EXPECT_TRUE(editor.Changed());
    // The user toolbar is dropped as well: the defaults replace the whole set and are not merged
    // into it.
    ASSERT_EQ(editor.Toolbars().size(), 3u);
    EXPECT_EQ(editor.ChoiceNames(), (std::vector<wxString>{"Main", "Merge", "Display"}));
    EXPECT_EQ(editor.Toolbars().at(0).m_id, kMainToolbarId);
    EXPECT_EQ(Names(editor.Toolbars().at(1)), Names(start_.at(1)));
    editor.ClearChanged();
    EXPECT_FALSE(editor.Changed());
}

} // namespace

// The Key Mapping page as a user works it: keys pressed on the display into the
// new-key field, Assign, Remove and Defaults, OK and Cancel; then what the commands
// file holds (Python's XML reader against the file the program writes at start-up) and
// what the menus bind from it.
#include "preferences/KeyMappingPage.h"

#include "Generated/Commands.h"
#include "Generated/CommandsXMLWriter.h"
#include "files/UserDirectories.h"
#include "menus/CommandMaps.h"
#include "menus/KeyAssignmentsFile.h"
#include "menus/MenuItemText.h"
#include "menus/StartupCommandsFile.h"
#include "menus/wx/AcceleratorTable.h"
#include "services/AppVersion.h"
#include "support/ProgramOutput.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TestCatalog.h"
#include "support/ToolkitKeyPress.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// GDK key values.
constexpr unsigned kTab = 0xff09, kBackSpace = 0xff08, kHome = 0xff50, kF9 = 0xffc6,
                   kKeypad7 = 0xffb7, kCapsLock = 0xffe5;
using toolkitKeys::kAlt;
using toolkitKeys::kControl;
using toolkitKeys::kShift;
using toolkitKeys::kShiftMask;

// Every key of every key set of the file, as the toolkit binds it, held by one command.
void ExpectOneCommandPerKey(const wxString& path)
{
    std::vector<zdxKeyAssignment> records;
    ASSERT_TRUE(ReadKeyAssignments(path, records));
    // The map starts afresh for each set, so one key may belong to different commands in different
    // sets.
    for (int set = 0; set < 5; ++set) {
        std::map<std::pair<int, int>, wxString> holder;
        for (const zdxKeyAssignment& record : records) {
            zdxAccelList list;
            AddShortCutToAccelList(set, list, record.keys, 1);
            for (const zdxAccelEntry& entry : list) {
                // emplace leaves an existing entry alone and at then points to it, so a failure
                // can name the first holder. Two records of one command may repeat a key, since
                // the page adds a new key as a record of its own.
                const auto [at, added] = holder.emplace(
                    std::make_pair(BoundFlags(entry.flags), entry.keyCode), record.name);
                EXPECT_TRUE(added || at->second == record.name)
                    << "set " << set << ": " << record.name << " has the key of " << at->second;
            }
        }
    }
}

class KeyMappingPageTest : public ::testing::Test
{
protected:
    // The key set is stored before LoadKeyMapping, which reads it, and original_ is taken before
    // any test can write the file.
    void SetUp() override
    {
        ASSERT_TRUE(file_.Written());
        original_ = file_.Original();
        file_.Sandbox().Settings().m_keyMapMode = 4;
        frame_ = new wxFrame(nullptr, wxID_ANY, "Key Mapping", wxDefaultPosition, wxSize(900, 600));
        page_ = new KeyMappingPage(frame_);
        // The dialog's change notice: every text event that reaches it.
        frame_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ++changeNotices_; });
        frame_->Show();
        page_->LoadKeyMapping();
        wxYield();
    }
    // The page is a child of the frame and goes with it, so page_ needs no deletion of its own.
    void TearDown() override { frame_->Destroy(); }

    template <typename T> T* Control(int id) const
    {
        // Gives null for an id that no child has or whose control is of another class, so T must
        // match what the page creates.
        return dynamic_cast<T*>(page_->FindWindow(id));
    }
    wxListCtrl* Commands() const { return Control<wxListCtrl>(KeyMappingPage::kCommandListId); }
    wxListCtrl* Keys() const { return Control<wxListCtrl>(KeyMappingPage::kKeyListId); }
    wxTextCtrl* NewKey() const { return Control<wxTextCtrl>(KeyMappingPage::kNewKeyId); }
    wxString Current() const
    {
        return Control<wxTextCtrl>(KeyMappingPage::kCurrentAssignmentId)->GetValue();
    }
    bool Enabled(int id) const { return page_->FindWindow(id)->IsEnabled(); }

    // Selects a list's row as a click does: the row's state and the selection event.
    static void Select(wxListCtrl* list, long row)
    {
        list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        // ProcessEvent runs the handlers before it returns, so the page has already reacted when
        // Select ends.
        wxListEvent event(wxEVT_LIST_ITEM_SELECTED, list->GetId());
        event.SetEventObject(list);
        event.m_itemIndex = row;
        list->GetEventHandler()->ProcessEvent(event);
    }
    // The whole label must match, so "3-Way Folder" does not find "3-Way Folder Compare". A label
    // that is not listed gives -1.
    long RowOf(const wxString& label) const { return Commands()->FindItem(-1, label); }
    void SelectCommand(const wxString& label)
    {
        const long row = RowOf(label);
        // This leaves only SelectCommand; the calling test goes on with whatever row was selected
        // before.
        ASSERT_GE(row, 0) << label;
        Select(Commands(), row);
    }
    std::vector<wxString> KeyRows() const
    {
        std::vector<wxString> rows;
        for (long row = 0; row < Keys()->GetItemCount(); ++row)
            rows.push_back(Keys()->GetItemText(row));
        return rows;
    }
    // The page shows a command in bold while it has a key in the chosen set, so this turns false
    // when its last key goes.
    bool Bold(const wxString& label) const
    {
        return Commands()->GetItemFont(RowOf(label)).GetWeight() == wxFONTWEIGHT_BOLD;
    }
    void Click(int id)
    {
        // The event goes straight to the button's handlers without a mouse, so it says nothing
        // about whether a user could press the button; the tests ask Enabled for that.
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(page_->FindWindow(id));
        page_->FindWindow(id)->GetEventHandler()->ProcessEvent(click);
    }
    void FocusNewKey()
    {
        frame_->Raise();
        NewKey()->SetFocus();
        // Focus arrives with later display events, so a few rounds of them are let through. The
        // limit turns a focus that does not come into a failure instead of a hang.
        for (int pass = 0; pass < 20 && wxWindow::FindFocus() != NewKey(); ++pass)
            wxYield();
        ASSERT_EQ(wxWindow::FindFocus(), NewKey());
    }
    void Chord(std::initializer_list<unsigned> modifiers, unsigned key)
    {
        FocusNewKey();
        // The callback runs while the key is still down, because the text may change on release:
        // Ctrl with Home shows "Cmd + " while held and nothing afterwards.
        toolkitKeys::Chord(*frame_, modifiers, key, [this] { pressed_ = NewKey()->GetValue(); });
    }

    static std::string File() { return StartupCommandsFile::Bytes(); }
    // The menus built from the file as the main window builds them.
    static zdxCommandMaps Menus(int keySet)
    {
        // The tables are set up before the file is loaded into them. The keys come from the file
        // on disk, so changes still pending in the page do not show here.
        zdxCommandMaps maps;
        maps.InitToolbarAndMenuCommandTables();
        EXPECT_TRUE(maps.LoadCommandsXML(GetCommandsXmlPath(), keySet));
        return maps;
    }
    static bool Binds(const zdxCommandMaps& maps, int flags, int key, const wchar_t* name)
    {
        // Flags are compared for equality, so Ctrl+Shift+N does not count as Ctrl+N, and key and
        // command must match in the same entry.
        for (const wxAcceleratorEntry& entry : AcceleratorEntries(maps.AcceleratorList()))
            if (entry.GetFlags() == flags && entry.GetKeyCode() == key &&
                entry.GetCommand() == CommandIdOf(name))
                return true;
        return false;
    }
    // The text is the label, a tab and the key. A command without a key in the set keeps the tab
    // with nothing after it.
    static wxString MenuText(const zdxCommandMaps& maps, const wchar_t* name, int keySet)
    {
        CommandObject command;
        EXPECT_TRUE(maps.FindMenuCommand(name, command));
        return ComposeMenuItemText(command, keySet);
    }

    // Declared first, so the sandbox with its settings and file exists before the other members
    // and outlives them.
    StartupCommandsFile file_;
    // Answers are queued before the click that asks, and boxes keeps each question shown so far in
    // the test.
    ScriptedPrompts prompts_;
    // The bytes of the file before any edit, against which the tests check that nothing was
    // written.
    std::string original_;
    wxFrame* frame_ = nullptr;
    KeyMappingPage* page_ = nullptr;
    int changeNotices_ = 0;
    wxString pressed_; // the field's text while the chord's key was down
};

TEST_F(KeyMappingPageTest, AnAssignedKeyIsWrittenAndTheMenusBindIt)
{
    EXPECT_EQ(Control<wxChoice>(KeyMappingPage::kKeySetId)->GetSelection(), 4);
    SelectCommand("Next Diff");
    EXPECT_EQ(KeyRows(), (std::vector<wxString>{"Cmd+Shift+N"}));
    EXPECT_TRUE(Bold("Next Diff"));
    EXPECT_EQ(Control<wxTextCtrl>(KeyMappingPage::kDescriptionId)->GetValue(),
              "Show next difference");
    Chord({kControl, kAlt}, 'j');
    // The field puts spaces around each plus sign; the key list and the file hold the same key as
    // "Cmd+Alt+J".
    EXPECT_EQ(pressed_, "Cmd + Alt + J");
    EXPECT_EQ(NewKey()->GetValue(), "Cmd + Alt + J");
    // No command holds this key in the set, so Assign goes ahead without asking.
    EXPECT_EQ(Current(), wxString());
    EXPECT_TRUE(Enabled(KeyMappingPage::kAssignId));
    // Typing the chord has already caused text events, so the count is taken here to see the
    // notice from Assign alone.
    const int notices = changeNotices_;
    Click(KeyMappingPage::kAssignId);
    EXPECT_GT(changeNotices_, notices);
    EXPECT_EQ(KeyRows(), (std::vector<wxString>{"Cmd+Shift+N", "Cmd+Alt+J"}));
    EXPECT_EQ(NewKey()->GetValue(), wxString());
    EXPECT_FALSE(Enabled(KeyMappingPage::kAssignId));
    ASSERT_TRUE(page_->KeysChanged());
    // Assign changes only what the page holds in memory; the file waits for WriteKeyMapping.
    EXPECT_EQ(File(), original_);

    ASSERT_TRUE(page_->WriteKeyMapping());
    EXPECT_TRUE(page_->KeysWritten());
    EXPECT_FALSE(page_->KeysChanged());
    EXPECT_EQ(file_.Sandbox().Settings().m_keyMapMode, 4);
    const std::string before = file_.Sandbox().Root().File("before.xml");
    TempDir::WriteFile(before, original_);
    // The script prints True only if the old records are all there, unchanged and in order, with
    // one record added at the end. Its ShortcutKey has one place per key set, divided by colons:
    // four colons leave sets 0 to 3 empty and put the key in set 4.
    EXPECT_EQ(ProgramOutput({"python3", "-c",
                             "import sys, xml.etree.ElementTree as ET\n"
                             "old = [e.attrib for e in ET.parse(sys.argv[1]).getroot()]\n"
                             "new = [e.attrib for e in ET.parse(sys.argv[2]).getroot()]\n"
                             "print(new[:-1] == old, new[-1])",
                             before, GetCommandsXmlPath().utf8_string()}),
              "True {'Label': 'Next Diff', 'Name': 'ID_EDIT_NEXT_DIFFERENCE', 'ShortcutKey': "
              "'::::Cmd+Alt+J', 'Description': 'Show next difference', 'Group': 'Edit', 'CustomLabel': ''}\n");
    const zdxCommandMaps menus = Menus(4);
    // "Cmd" in the file becomes the Ctrl flag in the menus. Both keys of the command must bind,
    // although its menu text has room only for the first.
    EXPECT_TRUE(Binds(menus, wxACCEL_CTRL | wxACCEL_ALT, 'J', L"ID_EDIT_NEXT_DIFFERENCE"));
    EXPECT_TRUE(Binds(menus, wxACCEL_CTRL | wxACCEL_SHIFT, 'N', L"ID_EDIT_NEXT_DIFFERENCE"));
    EXPECT_EQ(MenuText(menus, L"ID_EDIT_NEXT_DIFFERENCE", 4),
              "Go To &Next Difference\tCtrl+Shift+N");
    // A second OK with nothing changed leaves the file.
    const std::string written = File();
    ASSERT_TRUE(page_->WriteKeyMapping());
    EXPECT_EQ(File(), written);
}

TEST_F(KeyMappingPageTest, AKeyAnotherCommandHoldsMovesOnlyWhenTheUserSaysYes)
{
    SelectCommand("Next Diff");
    Chord({kControl, kAlt}, 'k');
    EXPECT_EQ(Current(), "3-Way Folder Compare");
    prompts_.AnswerBox(zdxANSWER_NO);
    Click(KeyMappingPage::kAssignId);
    ASSERT_EQ(prompts_.boxes.size(), 1u);
    EXPECT_EQ(prompts_.boxes[0].text,
              "Do you want to add this and delete the existing assignment?");
    // After No neither command changes, so the same key can be tried again below.
    EXPECT_FALSE(page_->KeysChanged());
    EXPECT_EQ(KeyRows(), (std::vector<wxString>{"Cmd+Shift+N"}));

    prompts_.AnswerBox(zdxANSWER_YES);
    Click(KeyMappingPage::kAssignId);
    EXPECT_EQ(KeyRows(), (std::vector<wxString>{"Cmd+Shift+N", "Cmd+Alt+K"}));
    // Its only key in this set has moved away, so the row loses its bold font.
    EXPECT_FALSE(Bold("3-Way Folder Compare"));
    // A key held by a command the list does not show asks too, and moves.
    Chord({kControl, kAlt, kShift}, 'K');
    // This holder has no row in the list, yet its key must be found, or two commands would end up
    // with it.
    EXPECT_EQ(Current(), "3-Way Folder");
    prompts_.AnswerBox(zdxANSWER_YES);
    Click(KeyMappingPage::kAssignId);
    // One No and two Yes: the boxes add up over the whole test.
    EXPECT_EQ(prompts_.boxes.size(), 3u);
    ASSERT_TRUE(page_->WriteKeyMapping());
    // Checks all five sets, as moving a key in set 4 must not leave a double in another set
    // either.
    ExpectOneCommandPerKey(GetCommandsXmlPath());
    const zdxCommandMaps menus = Menus(4);
    EXPECT_TRUE(Binds(menus, wxACCEL_CTRL | wxACCEL_ALT, 'K', L"ID_EDIT_NEXT_DIFFERENCE"));
    EXPECT_FALSE(Binds(menus, wxACCEL_CTRL | wxACCEL_ALT, 'K', L"ID_MODE_FOLDER_THREE_WAY"));
    EXPECT_EQ(MenuText(menus, L"ID_MODE_FOLDER_THREE_WAY", 4), "3-Way Folder Compare\t");
}

TEST_F(KeyMappingPageTest, ARemovedKeyNeitherShowsNorFires)
{
    SelectCommand("Next Diff");
    // Remove works on a chosen key row, so choosing a command alone is not enough.
    EXPECT_FALSE(Enabled(KeyMappingPage::kRemoveId));
    Select(Keys(), 0);
    EXPECT_TRUE(Enabled(KeyMappingPage::kRemoveId));
    Click(KeyMappingPage::kRemoveId);
    EXPECT_TRUE(KeyRows().empty());
    EXPECT_FALSE(Enabled(KeyMappingPage::kRemoveId));
    EXPECT_FALSE(Bold("Next Diff"));
    // Cancel, then the dialog opened again: the key is back and the file untouched.
    page_->LoadKeyMapping();
    SelectCommand("Next Diff");
    EXPECT_EQ(KeyRows(), (std::vector<wxString>{"Cmd+Shift+N"}));
    Select(Keys(), 0);
    Click(KeyMappingPage::kRemoveId);
    ASSERT_TRUE(page_->WriteKeyMapping());
    const zdxCommandMaps menus = Menus(4);
    EXPECT_FALSE(Binds(menus, wxACCEL_CTRL | wxACCEL_SHIFT, 'N', L"ID_EDIT_NEXT_DIFFERENCE"));
    EXPECT_EQ(MenuText(menus, L"ID_EDIT_NEXT_DIFFERENCE", 4), "Go To &Next Difference\t");
    // Only the key of set 4 was removed; in set 0 the same command still has F3.
    EXPECT_TRUE(Binds(Menus(0), 0, WXK_F3, L"ID_EDIT_NEXT_DIFFERENCE"));
}

TEST_F(KeyMappingPageTest, DefaultsTakeEffectOnlyWithOk)
{
    SelectCommand("Next Diff");
    Chord({kControl}, kF9);
    Click(KeyMappingPage::kAssignId);
    ASSERT_TRUE(page_->WriteKeyMapping());
    const std::string edited = File();
    // The file must differ from its first state, or the last check would pass even if Defaults did
    // nothing.
    ASSERT_NE(edited, original_);

    prompts_.AnswerBox(zdxANSWER_NO);
    Click(KeyMappingPage::kDefaultsId);
    EXPECT_FALSE(page_->KeysChanged());
    prompts_.AnswerBox(zdxANSWER_YES);
    Click(KeyMappingPage::kDefaultsId);
    EXPECT_EQ(prompts_.boxes.back().text, "This will reset the keyboard configuration.\nAll "
                                          "keyboard configurations will be lost-continue?");
    EXPECT_TRUE(page_->KeysChanged());
    // Next Diff was selected before; the reset fills the list anew and selects its first row.
    EXPECT_EQ(Commands()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
    EXPECT_EQ(File(), edited);
    // Cancel and open again: the assignments of the file.
    page_->LoadKeyMapping();
    EXPECT_EQ(File(), edited);
    SelectCommand("Next Diff");
    // Read back from the file, the added key stands ahead of the old one, while right after Assign
    // a new key is listed last.
    EXPECT_EQ(KeyRows(), (std::vector<wxString>{"Cmd+F9", "Cmd+Shift+N"}));
    prompts_.AnswerBox(zdxANSWER_YES);
    Click(KeyMappingPage::kDefaultsId);
    ASSERT_TRUE(page_->WriteKeyMapping());
    // Saving the defaults must give the start-up file again byte for byte, not just the same keys.
    EXPECT_EQ(File(), original_);
}

TEST_F(KeyMappingPageTest, TheNewKeyFieldTakesOnlyKeysTheMenusBind)
{
    SelectCommand("Next Diff");
    const struct
    {
        // The arrays behind these lists live as long as cases itself, because cases is initialized
        // directly with braces.
        std::initializer_list<unsigned> modifiers;
        unsigned key;
        const char* pressed;
        const char* left; // after every key is let go
        // True unless a row says otherwise, so only the refused keys spell it out.
        bool assignable = true;
    } cases[] = {
        {{kControl, kShift}, kF9, "Cmd + Shift + F9", "Cmd + Shift + F9"},
        {{}, kF9, "F9", "F9"},
        {{kControl}, kBackSpace, "Cmd + BACKSPACE", "Cmd + BACKSPACE"},
        {{}, kBackSpace, "", "", false},
        {{}, kHome, "", "", false},
        {{kControl}, kHome, "Cmd + ", "", false},
        // The display hands a colon as Shift and its key, so no separator is stored.
        {{kControl, kShift}, ':', "Cmd + Shift + ;", "Cmd + Shift + ;"},
        {{}, kTab, "TAB", "TAB"},
        {{kControl}, ' ', "Cmd + Space", "Cmd + Space"},
        {{kAlt}, kKeypad7, "Alt + Num 7", "Alt + Num 7"},
        // Named, but the menus cannot bind it.
        {{}, kCapsLock, "CAPSLOCK", "CAPSLOCK", false},
    };
    // The rows share one field and nothing clears it between them, so order counts: Backspace
    // alone follows a row that leaves "Cmd + BACKSPACE" and must empty the field.
    for (const auto& c : cases) {
        Chord(c.modifiers, c.key);
        EXPECT_EQ(pressed_, c.pressed) << c.pressed;
        EXPECT_EQ(NewKey()->GetValue(), c.left) << c.pressed;
        EXPECT_EQ(Enabled(KeyMappingPage::kAssignId), c.assignable) << c.pressed;
    }
    // Shift alone shows its name, and letting it go clears the field.
    FocusNewKey();
    // Press and release are sent apart here, so the field can be read in between with no other key
    // involved.
    toolkitKeys::Press(*frame_, kShift);
    EXPECT_EQ(NewKey()->GetValue(), "Shift + ");
    toolkitKeys::Release(*frame_, kShift, kShiftMask);
    EXPECT_EQ(NewKey()->GetValue(), wxString());
    EXPECT_FALSE(Enabled(KeyMappingPage::kAssignId));
    // With the box ticked, Tab leaves the field.
    auto* tab = Control<wxCheckBox>(KeyMappingPage::kTabKeyId);
    // SetValue changes the box without sending an event, so the handler gets one built by hand;
    // its integer 1 is what the handler reads as ticked.
    tab->SetValue(true);
    wxCommandEvent tick(wxEVT_CHECKBOX, KeyMappingPage::kTabKeyId);
    tick.SetInt(1);
    tick.SetEventObject(tab);
    tab->GetEventHandler()->ProcessEvent(tick);
    FocusNewKey();
    toolkitKeys::Press(*frame_, kTab);
    wxYield();
    EXPECT_EQ(NewKey()->GetValue(), wxString());
    // Tab must both leave no text and move the focus, unlike the earlier row where it was taken as
    // the key "TAB".
    EXPECT_NE(wxWindow::FindFocus(), NewKey());
    ASSERT_TRUE(page_->WriteKeyMapping());
    // The option is stored by WriteKeyMapping even though no key was changed.
    EXPECT_TRUE(file_.Sandbox().Settings().m_tabKeyMovesFocus);
}

TEST_F(KeyMappingPageTest, TheKeySetChoiceShowsItsKeysAndIsStoredOnlyByOk)
{
    auto* choice = Control<wxChoice>(KeyMappingPage::kKeySetId);
    const auto choose = [choice](int set) {
        // SetSelection sends no event either, so the page learns of the new set only from the one
        // below.
        choice->SetSelection(set);
        wxCommandEvent event(wxEVT_CHOICE, KeyMappingPage::kKeySetId);
        event.SetInt(set);
        event.SetEventObject(choice);
        choice->GetEventHandler()->ProcessEvent(event);
    };
    // Another set leaves no command chosen and the key list empty until one is picked,
    // which then lists its keys in that set.
    const auto chosen = [this] {
        return Commands()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    };
    SelectCommand("3-Way Folder Compare");
    choose(0);
    EXPECT_EQ(chosen(), -1);
    EXPECT_TRUE(KeyRows().empty());
    SelectCommand("3-Way Folder Compare");
    // The same command has "Cmd+Alt+K" in set 4, so the text shows which set is listed.
    EXPECT_EQ(KeyRows(), (std::vector<wxString>{"Ctrl+Alt+K"}));
    // Choosing the set already shown must not clear the selected command, as a real change does.
    choose(0);
    EXPECT_EQ(chosen(), RowOf("3-Way Folder Compare")) << "the same set changes nothing";
    choose(4);
    EXPECT_EQ(chosen(), -1);
    SelectCommand("Next Diff");
    EXPECT_EQ(KeyRows(), (std::vector<wxString>{"Cmd+Shift+N"}));
    choose(1);
    EXPECT_TRUE(KeyRows().empty());
    SelectCommand("Next Diff");
    EXPECT_EQ(KeyRows(), (std::vector<wxString>{"F3"}));
    // The Ctrl key is the command modifier in every set.
    Chord({kControl}, 'j');
    // The field says "Cmd" here too, although set 0 lists its keys with "Ctrl".
    EXPECT_EQ(NewKey()->GetValue(), "Cmd + J");
    page_->LoadKeyMapping();
    // The sets tried so far were not stored, so loading goes back to set 4 from the settings.
    EXPECT_EQ(choice->GetSelection(), 4);
    choose(2);
    ASSERT_TRUE(page_->WriteKeyMapping());
    EXPECT_EQ(file_.Sandbox().Settings().m_keyMapMode, 2);
    // The chosen set lives in the settings and not in the commands file, so saving it alone leaves
    // the file as it was.
    EXPECT_FALSE(page_->KeysWritten());
    EXPECT_EQ(File(), original_);
}

TEST_F(KeyMappingPageTest, AFailedWriteIsToldAndKeepsTheChanges)
{
    // The file's place is taken by a folder, so it can be neither read nor replaced.
    ASSERT_EQ(::unlink(GetCommandsXmlPath().utf8_string().c_str()), 0);
    // An empty folder under the file's name makes both reading and replacing fail, for root as
    // well, which permission bits would not do.
    ASSERT_EQ(::mkdir(GetCommandsXmlPath().utf8_string().c_str(), 0700), 0);
    page_->LoadKeyMapping();
    SelectCommand("Next Diff");
    // With no readable file the page falls back on the built-in assignments.
    EXPECT_EQ(KeyRows(), (std::vector<wxString>{"Cmd+Shift+N"}));
    Chord({kControl}, kF9);
    Click(KeyMappingPage::kAssignId);
    // Queued for the error box that the failing write shows.
    prompts_.AnswerBox(zdxANSWER_OK);
    EXPECT_FALSE(page_->WriteKeyMapping());
    ASSERT_EQ(prompts_.boxes.size(), 1u);
    EXPECT_NE(prompts_.boxes[0].text.find(GetCommandsXmlPath()), wxString::npos);
    // The edit stays pending after the failure, which is what lets the second write below succeed
    // without typing the key again.
    EXPECT_TRUE(page_->KeysChanged());
    EXPECT_FALSE(page_->KeysWritten());
    // rmdir takes only an empty folder, so this also shows that the failed write left nothing
    // inside.
    ASSERT_EQ(::rmdir(GetCommandsXmlPath().utf8_string().c_str()), 0);
    ASSERT_TRUE(page_->WriteKeyMapping());
    EXPECT_TRUE(page_->KeysWritten());
    const zdxCommandMaps menus = Menus(4);
    EXPECT_TRUE(Binds(menus, wxACCEL_CTRL, WXK_F9, L"ID_EDIT_NEXT_DIFFERENCE"));
    // The old file is gone, so this key can come only from the built-in assignments written along
    // with the new one.
    EXPECT_TRUE(Binds(menus, wxACCEL_CTRL | wxACCEL_SHIFT, 'N', L"ID_EDIT_NEXT_DIFFERENCE"));
}

TEST_F(KeyMappingPageTest, UnderATranslationRowsFindTheirKeysAndStoreUntranslatedNames)
{
    // Held by pointer so that the translation can be taken away before the test ends. The texts
    // are split after \xA4 because a hex escape takes in every hex digit that follows, and the "c"
    // of "chster" is one.
    auto catalog = std::make_unique<TestCatalog>("msgid \"Next Diff\"\nmsgstr \"N\xC3\xA4"
                                                 "chster Unterschied\"\n\n"
                                                 "msgid \"Show next difference\"\n"
                                                 "msgstr \"Zeigt den n\xC3\xA4"
                                                 "chsten Unterschied\"\n\n"
                                                 "msgid \"Cmd\"\nmsgstr \"Befehl\"\n");
    ASSERT_TRUE(catalog->Installed());
    // The command texts are made from the catalog in force at the time, so they are built again
    // after it is installed and again after it is removed.
    InitCommandStrings();
    // The file keeps the labels it was written with; the rows show the translation.
    page_->LoadKeyMapping();
    const wxString translated = wxString::FromUTF8("N\xC3\xA4"
                                                   "chster Unterschied");
    SelectCommand(translated);
    EXPECT_EQ(KeyRows(), (std::vector<wxString>{"Cmd+Shift+N"}));
    EXPECT_EQ(Control<wxTextCtrl>(KeyMappingPage::kDescriptionId)->GetValue(),
              wxString::FromUTF8("Zeigt den n\xC3\xA4"
                                 "chsten Unterschied"));
    Chord({kControl, kAlt}, 'j');
    // The field translates the modifier, but the key rows below keep "Cmd", the name that is
    // stored.
    EXPECT_EQ(NewKey()->GetValue(), "Befehl + Alt + J");
    Click(KeyMappingPage::kAssignId);
    EXPECT_EQ(KeyRows(), (std::vector<wxString>{"Cmd+Shift+N", "Cmd+Alt+J"}));
    EXPECT_TRUE(page_->WriteKeyMapping());
    // The menus are built without the translation, so a key saved as "Befehl+Alt+J" would not bind
    // and the last check would fail.
    catalog.reset();
    InitCommandStrings();
    EXPECT_TRUE(Binds(Menus(4), wxACCEL_CTRL | wxACCEL_ALT, 'J', L"ID_EDIT_NEXT_DIFFERENCE"));
}

TEST_F(KeyMappingPageTest, TheFirstOpeningShowsTheStoredKeySet)
{
    const struct
    {
        // A stored -1 is no valid set: the page shows set 4 and writes 4 back to the settings as
        // it loads. A stored 2 stays 2.
        int stored, shown;
        const char* firstKey; // of the first row, "3-Way Folder Compare"
    } cases[] = {{-1, 4, "Cmd+Alt+K"}, {2, 2, "Ctrl+Alt+K"}};
    for (const auto& c : cases) {
        file_.Sandbox().Settings().m_keyMapMode = c.stored;
        // The fixture's page has already been loaded once, so each case makes its own page for a
        // true first opening.
        auto* page = new KeyMappingPage(frame_);
        page->LoadKeyMapping();
        // Control would search the fixture's page, which has controls with the same ids, so the
        // lookups start from this page.
        EXPECT_EQ(
            dynamic_cast<wxChoice*>(page->FindWindow(KeyMappingPage::kKeySetId))->GetSelection(),
            c.shown);
        EXPECT_EQ(file_.Sandbox().Settings().m_keyMapMode, c.shown);
        auto* commands =
            dynamic_cast<wxListCtrl*>(page->FindWindow(KeyMappingPage::kCommandListId));
        auto* keys = dynamic_cast<wxListCtrl*>(page->FindWindow(KeyMappingPage::kKeyListId));
        // The first row is selected without a click, and its keys are listed at once.
        EXPECT_EQ(commands->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
        EXPECT_EQ(commands->GetItemText(0), "3-Way Folder Compare");
        ASSERT_EQ(keys->GetItemCount(), 1);
        EXPECT_EQ(keys->GetItemText(0), c.firstKey);
        page->Destroy();
    }
}

} // namespace

/*
 * Lets the user see and change which keys run each command, one key set at a time, working on a
 * copy of the assignments in memory. LoadKeyMapping must run before the page is used: it fills
 * that copy and the controls. Removing, assigning and restoring defaults alter only the copy and
 * set m_keysChanged; WriteKeyMapping then saves it and reads it back. A pressed key goes through
 * CaptureShortcut into m_captured, which OnAssign stores for the selected command. Rows are found
 * by position, so m_rows must match the command list and m_listedKeys the key list, entry for
 * entry.
 */
#include "preferences/KeyMappingPage.h"

#include "Config/zdConfig.h"
#include "Generated/CommandsXMLWriter.h"
#include "menus/KeyAssignmentsFile.h"
#include "menus/ShortcutCapture.h"
#include "menus/ShortcutKeys.h"
#include "services/AppVersion.h"
#include "services/PromptService.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// Position of "Mac Keys" in the array in CreateControls. These positions are the numbers kept in
// m_keyMapMode, so reordering the array would change the meaning of stored settings.
constexpr int kMacKeySet = 4;
// Must equal the number of names in CreateControls, since wxChoice reads exactly that many strings
// from the array.
constexpr int kKeySets = 5;
// The command list at least: the height that it and a description of its height took
// together, which the dialog's size is made for.
constexpr int kListWidth = 230;
constexpr int kListHeight = 320;

// On macOS wxWidgets reports Command as WXK_CONTROL and the Control key as WXK_RAW_CONTROL;
// elsewhere the two codes are the same.
bool IsModifierKey(int code)
{
    return code == WXK_SHIFT || code == WXK_ALT || code == WXK_CONTROL || code == WXK_RAW_CONTROL;
}

// Any result other than zdxANSWER_YES counts as a refusal, and the callers then return without
// changing anything.
bool AskYes(const wxString& question, const wxString& title)
{
    return ZDxMessageBox(question.wc_str(), zdxBoxStyle::kYesNo | zdxBoxStyle::kIconQuestion,
                         title) == zdxANSWER_YES;
}

wxStaticText* Label(wxWindow* parent, const wxString& text)
{
    return new wxStaticText(parent, wxID_STATIC, text);
}

// An empty, disabled text that only keeps a gap in the layout.
wxStaticText* Gap(wxWindow* parent, const wxSize& size)
{
    auto* gap = new wxStaticText(parent, wxID_STATIC, wxString(), wxDefaultPosition, size);
    gap->Enable(false);
    return gap;
}

} // namespace

KeyMappingPage::KeyMappingPage(wxWindow* parent) : wxPanel(parent, kPageId)
{
    CreateControls();
    zdConfig& settings = *zdConfig::Instance();
    // -1 stands for no key set chosen yet. The replacement goes into the shared settings object,
    // not just into this page.
    if (settings.m_keyMapMode == -1)
        settings.m_keyMapMode = kMacKeySet;
    m_keySet = settings.m_keyMapMode;
}

void KeyMappingPage::CreateControls()
{
    const wxString keySets[] = {_("GNOME Keys"), _("KDE Keys"), _("Windows Keys"), _("Emacs Keys"),
                                _("Mac Keys")};
    m_keySetChoice =
        new wxChoice(this, kKeySetId, wxDefaultPosition, wxSize(150, -1), kKeySets, keySets);
    m_commandList =
        new wxListCtrl(this, kCommandListId, wxDefaultPosition, wxSize(kListWidth, kListHeight),
                       wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL);
    m_commandList->AppendColumn(_("Commands"));
    // Zero width keeps the group out of sight, although FillCommandList still fills it in for each
    // row.
    m_commandList->AppendColumn(_("Group"), wxLIST_FORMAT_LEFT, 0);
    m_description = new wxTextCtrl(this, kDescriptionId, wxString(), wxDefaultPosition,
                                   wxSize(-1, 90), wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    m_description->Enable(false);
    m_keyList = new wxListCtrl(this, kKeyListId, wxDefaultPosition, wxSize(-1, 90),
                               wxLC_REPORT | wxLC_SINGLE_SEL);
    m_keyList->AppendColumn(_("Shortcut Keys"), wxLIST_FORMAT_LEFT, 260);
    m_newKey = new wxTextCtrl(this, kNewKeyId, wxString(), wxDefaultPosition, wxSize(300, -1));
    // Stays disabled until a command is shown or the defaults are restored, because a captured key
    // needs a command to go to.
    m_newKey->Enable(false);
    m_currentAssignment = new wxTextCtrl(this, kCurrentAssignmentId, wxString(), wxDefaultPosition,
                                         wxDefaultSize, wxTE_READONLY);
    m_currentAssignment->Enable(false);
    auto* defaults = new wxButton(this, kDefaultsId, _("&Defaults"));
    m_remove = new wxButton(this, kRemoveId, _("&Remove"));
    m_remove->Enable(false);
    m_assign = new wxButton(this, kAssignId, _("A&ssign"));
    m_assign->Enable(false);
    m_tabKey = new wxCheckBox(this, kTabKeyId, _("TAB Key moves focus from \"New Key\" entry"));

    // The command list takes the page's height, so that many commands show at once; a
    // description is a few lines.
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(m_keySetChoice, 0, wxALL, 5);
    left->Add(m_commandList, 1, wxEXPAND | wxALL, 5);
    left->Add(Label(this, _("Description:")), 0, wxALL, 5);
    left->Add(m_description, 0, wxEXPAND | wxALL, 5);
    auto* middle = new wxBoxSizer(wxVERTICAL);
    middle->Add(Gap(this, wxSize(-1, 11)), 0, wxALL, 5);
    middle->Add(Label(this, _("Existing Key:")), 0, wxALL, 5);
    middle->Add(m_keyList, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);
    middle->Add(Gap(this, wxSize(5, -1)), 0, wxALL, 5);
    middle->Add(Label(this, _("Press New Key:")), 0, wxALL, 4);
    middle->Add(m_newKey, 0, wxALL, 5);
    middle->Add(Gap(this, wxSize(-1, 15)), 0, wxALL, 5);
    middle->Add(Label(this, _("Current Assignment:")), 0, wxALL, 5);
    middle->Add(m_currentAssignment, 0, wxEXPAND | wxALL, 5);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(5, 25, 0, wxALL, 5);
    right->Add(defaults, 0, wxEXPAND | wxALL, 5);
    right->Add(m_remove, 0, wxEXPAND | wxALL, 5);
    right->Add(m_assign, 0, wxEXPAND | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(left, 0, wxEXPAND | wxALL, 5);
    row->Add(middle, 0, wxEXPAND | wxALL, 5);
    row->Add(right, 0, wxEXPAND | wxALL, 5);
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(row, 4, wxEXPAND | wxALL, 5);
    page->Add(m_tabKey, 0, wxALL, 5);
    SetSizer(page);

    // The handlers are bound after all controls exist, since they use several of them at once.
    m_keySetChoice->Bind(wxEVT_CHOICE, &KeyMappingPage::OnKeySetSelected, this);
    m_commandList->Bind(wxEVT_LIST_ITEM_SELECTED, &KeyMappingPage::OnCommandSelected, this);
    m_keyList->Bind(wxEVT_LIST_ITEM_SELECTED, &KeyMappingPage::OnKeySelected, this);
    defaults->Bind(wxEVT_BUTTON, &KeyMappingPage::OnDefaults, this);
    m_remove->Bind(wxEVT_BUTTON, &KeyMappingPage::OnRemove, this);
    m_assign->Bind(wxEVT_BUTTON, &KeyMappingPage::OnAssign, this);
    m_tabKey->Bind(wxEVT_CHECKBOX, &KeyMappingPage::OnTabKey, this);
    m_newKey->Bind(wxEVT_CHAR_HOOK, &KeyMappingPage::OnNewKeyCharHook, this);
    m_newKey->Bind(wxEVT_KEY_DOWN, &KeyMappingPage::OnKeyDown, this);
    m_newKey->Bind(wxEVT_KEY_UP, &KeyMappingPage::OnKeyUp, this);
}

// Drops edits that were not saved, as the kept dialog may still hold some from an earlier opening.
// The key set is read first because FillCommandList builds its rows for m_keySet.
void KeyMappingPage::LoadKeyMapping()
{
    const zdConfig& settings = *zdConfig::Instance();
    m_keySet = settings.m_keyMapMode;
    // A number outside 0 to 4 shows no entry but stays in m_keySet. A stored 7, for example,
    // leaves the choice blank, and WriteKeyMapping writes 7 back unless the user picks a set.
    m_keySetChoice->SetSelection(m_keySet >= 0 && m_keySet < kKeySets ? m_keySet : wxNOT_FOUND);
    m_tabKey->SetValue(settings.m_tabKeyMovesFocus);
    // SetValue raises no check box event, so OnTabKey does not run and the style has to be set
    // here.
    ApplyTabKeyStyle();
    m_keysChanged = false;
    m_assignments.Load(GetCommandsXmlPath());
    FillCommandList();
    SelectRow(0);
}

// Returns false only when saving the file failed. m_keysChanged then stays set, so the next
// attempt saves the same edits again.
bool KeyMappingPage::WriteKeyMapping()
{
    zdConfig& settings = *zdConfig::Instance();
    if (m_keySetChoice->GetSelection() != wxNOT_FOUND)
        m_keySet = m_keySetChoice->GetSelection();
    settings.m_keyMapMode = m_keySet;
    settings.m_tabKeyMovesFocus = m_tabKey->GetValue();
    // The key set and the Tab choice are already in the settings by now; the file is only touched
    // when assignments were edited.
    if (!m_keysChanged)
        return true;
    const wxString path = GetCommandsXmlPath();
    const zdxKeySaveResult saved = SaveKeyAssignments(path, m_assignments, ZdxAppVersion());
    if (saved.outcome == zdxKeySave::kFailed) {
        ErrorMsg(wxString::Format(_("The key assignments could not be saved in \"%s\": %s"), path,
                                  wxString::FromUTF8(saved.error.c_str())));
        return false;
    }
    // Once true, this stays true: a later save with another outcome must not hide that the file
    // was written before.
    m_keysWritten = m_keysWritten || saved.outcome == zdxKeySave::kWritten;
    m_keysChanged = false;
    // The file now holds the changes: reading it again drops them, so a later Apply
    // cannot apply them twice.
    const wxString selected = SelectedCommand();
    m_assignments.Load(path);
    FillCommandList();
    // Looked up by name, since the command may have moved to another row. If it is no longer
    // listed, nothing is selected.
    SelectCommand(selected);
    return true;
}

void KeyMappingPage::SelectCommand(const wxString& name)
{
    for (size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].name == name)
            SelectRow(static_cast<long>(row));
}

// Rebuilds the rows for the current key set and leaves no command selected, so callers that want
// one must select it afterwards. Rows go in at 0, 1, 2 and so on, which makes a list row a valid
// index into m_rows.
void KeyMappingPage::FillCommandList()
{
    m_commandList->DeleteAllItems();
    m_keyList->DeleteAllItems();
    m_listedKeys.clear();
    m_rows = KeyMappingRows(m_assignments, m_keySet);
    for (size_t row = 0; row < m_rows.size(); ++row) {
        const long item =
            m_commandList->InsertItem(static_cast<long>(row), wxGetTranslation(m_rows[row].label));
        m_commandList->SetItem(item, 1, m_rows[row].group);
        m_commandList->SetItemData(item, static_cast<long>(row));
        SetRowLook(item);
    }
    // Has to follow the loop, because the width is measured from the rows present.
    m_commandList->SetColumnWidth(0, wxLIST_AUTOSIZE);
    // Wide enough for the longest name beside a vertical scroll bar: no sideways
    // scrolling.
    constexpr int kScrollBar = 24;
    // A name column of 250 gives 250 + 24 = 274; one of 180 gives 204, so the minimum of 230
    // applies.
    m_commandList->SetMinSize(
        wxSize(std::max(kListWidth, m_commandList->GetColumnWidth(0) + kScrollBar), kListHeight));
    // The sizers only take up the new minimum size when the page is laid out again.
    Layout();
}

// Bold marks a command for which ShowsKey finds a key in the current set, so this must run again
// after an assignment is added or removed. The row is not checked and must be a valid index into
// m_rows.
void KeyMappingPage::SetRowLook(long row)
{
    const zdxKeyMappingRow& command = m_rows[static_cast<size_t>(row)];
    wxFont font = m_commandList->GetFont();
    font.SetWeight(ShowsKey(m_assignments, command.name, m_keySet) ? wxFONTWEIGHT_BOLD
                                                                   : wxFONTWEIGHT_NORMAL);
    font.SetPointSize(12);
    m_commandList->SetItemFont(row, font);
}

void KeyMappingPage::SelectRow(long row)
{
    // Also covers an empty list, where the callers' SelectRow(0) does nothing.
    if (row < 0 || row >= m_commandList->GetItemCount())
        return;
    m_commandList->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_commandList->EnsureVisible(row);
    // A selection event may have done this already; a second run gives the same result.
    ShowSelectedCommand();
}

long KeyMappingPage::SelectedRow() const
{
    // The search begins after the given item, so -1 includes row 0. The result is -1 when nothing
    // is selected.
    return m_commandList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

wxString KeyMappingPage::SelectedCommand() const
{
    const long row = SelectedRow();
    return row < 0 ? wxString() : m_rows[static_cast<size_t>(row)].name;
}

// Starts afresh for the selected command: a key captured for the previous one is dropped, so it
// cannot be assigned to this one by mistake. Without a selection the controls stay as they are.
void KeyMappingPage::ShowSelectedCommand()
{
    const wxString name = SelectedCommand();
    if (name.empty())
        return;
    m_keyList->DeleteAllItems();
    m_remove->Enable(false);
    m_newKey->Enable(true);
    // ChangeValue sends no text event, so merely browsing the commands does not count as a change.
    m_newKey->ChangeValue(wxString());
    m_captured.clear();
    m_assign->Enable(false);
    const zdxKeyAssignment* first = m_assignments.FirstOf(name);
    m_description->ChangeValue(first ? wxGetTranslation(first->description) : wxString());
    // Kept in the order shown, because OnRemove uses the selected row as an index into it.
    m_listedKeys = m_assignments.KeysOf(name, m_keySet);
    for (const wxString& key : m_listedKeys)
        m_keyList->InsertItem(m_keyList->GetItemCount(), key);
}

// Button clicks that alter assignments change no text by themselves. This sends the event that
// typing in the new key field would send, and as a command event it travels up to the dialog.
void KeyMappingPage::TellChanged()
{
    wxCommandEvent changed(wxEVT_TEXT, kNewKeyId);
    changed.SetEventObject(m_newKey);
    m_newKey->ProcessWindowEvent(changed);
}

void KeyMappingPage::ApplyTabKeyStyle()
{
    // Unticked, the field is handed every key, the Tab key included.
    m_newKey->SetWindowStyleFlag(m_tabKey->GetValue() ? 0 : wxWANTS_CHARS);
}

void KeyMappingPage::OnKeySetSelected(wxCommandEvent& event)
{
    event.Skip();
    // Choosing the current set again would only lose the selected command.
    if (event.GetSelection() == m_keySet || event.GetSelection() == wxNOT_FOUND)
        return;
    m_keySet = event.GetSelection();
    // Refilled for the new set with no command chosen: the key list stays empty until
    // the user picks one.
    FillCommandList();
    // The refill emptied the key list, so there is no key left to remove.
    m_remove->Enable(false);
}

void KeyMappingPage::OnCommandSelected(wxListEvent& event)
{
    event.Skip();
    ShowSelectedCommand();
}

void KeyMappingPage::OnKeySelected(wxListEvent& event)
{
    event.Skip();
    m_remove->Enable(true);
}

void KeyMappingPage::OnDefaults(wxCommandEvent&)
{
    if (!AskYes(_("This will reset the keyboard configuration.\nAll keyboard configurations will "
                  "be lost-continue?"),
                _("Restore Keyboard configuration")))
        return;
    if (m_keySetChoice->GetSelection() != wxNOT_FOUND)
        m_keySet = m_keySetChoice->GetSelection();
    m_remove->Enable(false);
    m_newKey->Enable(true);
    // The file stays until Apply or OK, so a Cancel keeps every assignment.
    m_assignments.RestoreDefaults();
    // Comes after the restore, since the rows and their bold look are taken from m_assignments.
    FillCommandList();
    m_keysChanged = true;
    SelectRow(0);
    TellChanged();
}

void KeyMappingPage::OnRemove(wxCommandEvent&)
{
    const long command = SelectedRow();
    const long key = m_keyList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // Both a command and one of its keys must be selected; the size check guards the index into
    // m_listedKeys.
    if (command < 0 || key < 0 || static_cast<size_t>(key) >= m_listedKeys.size())
        return;
    // Must come before the erase below, which would put another key, or none, at this index.
    m_assignments.Remove(m_rows[static_cast<size_t>(command)].name, m_keySet,
                         m_listedKeys[static_cast<size_t>(key)]);
    SetRowLook(command);
    m_keyList->DeleteItem(key);
    // Keeps the vector level with the list: after removing row 1 of three keys, the third key is
    // at index 1 in both.
    m_listedKeys.erase(m_listedKeys.begin() + key);
    m_keysChanged = true;
    // The selected key is gone, so the button waits for the next selection.
    m_remove->Enable(false);
    TellChanged();
}

// Gives the captured key to the selected command, taking it from other holders in this key set
// once the user agrees. Refusing leaves the assignments and the captured key as they were.
void KeyMappingPage::OnAssign(wxCommandEvent&)
{
    const long row = SelectedRow();
    if (row < 0 || m_captured.empty())
        return;
    const wxString name = m_rows[static_cast<size_t>(row)].name;
    const wxString key = m_captured;
    const zdxKeyAssignment* holder = m_assignments.Holder(m_keySet, key);
    // The command already has this key, so there is nothing to add or to ask.
    if (holder && holder->name == name)
        return;
    // One command per key in a key set, whether or not the list shows the holder.
    if (holder) {
        if (!AskYes(_("Do you want to add this and delete the existing assignment?"),
                    _("Key assignment already exists")))
            return;
        // Repeats because several commands may hold the key: with two holders, the first pass
        // frees one, the second the other, and Holder then returns null. If a removal fails the
        // loop stops, as Holder could return the same command forever.
        for (; holder; holder = m_assignments.Holder(m_keySet, key)) {
            // Copied before the removal, which may invalidate the holder pointer.
            const wxString holderName = holder->name;
            if (!m_assignments.Remove(holderName, m_keySet, key))
                break;
        }
        // The loop does not note which rows lost the key, so the look of each row is set again.
        for (long other = 0; other < m_commandList->GetItemCount(); ++other)
            SetRowLook(other);
    }
    if (m_assignments.Add(name, m_keySet, key)) {
        m_keysChanged = true;
        SetRowLook(row);
    }
    // Lists the new key and clears the field and m_captured, which disables Assign until another
    // key is pressed.
    ShowSelectedCommand();
    m_currentAssignment->ChangeValue(wxString());
    TellChanged();
}

void KeyMappingPage::OnTabKey(wxCommandEvent& event)
{
    event.Skip();
    ApplyTabKeyStyle();
}

// Escape and Return would end the dialog before the field sees them: in the field they
// are keys to capture, taken here.
void KeyMappingPage::OnNewKeyCharHook(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    // These keys are not skipped, which ends their handling here; others go on to the normal key
    // events.
    if (code == WXK_ESCAPE || code == WXK_RETURN || code == WXK_NUMPAD_ENTER)
        OnKeyDown(event);
    else
        event.Skip();
}

// Shows and stores the pressed combination instead of letting the field type it; the event is
// skipped only for a Tab that moves the focus.
void KeyMappingPage::OnKeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    const bool control = event.ControlDown(), alt = event.AltDown(), shift = event.ShiftDown();
    const bool held = control || alt || shift || event.MetaDown();
    zdxCapturedShortcut captured = CaptureShortcut(code, control, alt, shift);
    const bool tabMoves = m_tabKey->GetValue() && code == WXK_TAB;
    // Backspace or Delete alone empties the field, while with a modifier held they are captured
    // like other keys. Code 0 stands for no key, so nothing complete is captured.
    if (tabMoves || (!held && (code == WXK_BACK || code == WXK_DELETE)))
        captured = CaptureShortcut(0, control, alt, shift);
    // Through the setter that tells the dialog of the change, which lights Apply up.
    m_newKey->SetValue(captured.shown);
    // An unfinished combination may be shown in the field but leaves this empty, so it cannot be
    // assigned.
    m_captured = captured.complete ? captured.stored : wxString();
    m_currentAssignment->ChangeValue(wxString());
    // Skipping lets wxWidgets carry out the focus move.
    if (tabMoves) {
        event.Skip();
        return;
    }
    // Names the command that holds the key in the current set, before the user decides to assign
    // it.
    if (const zdxKeyAssignment* holder =
            m_captured.empty() ? nullptr : m_assignments.Holder(m_keySet, m_captured))
        m_currentAssignment->ChangeValue(holder->label);
    m_newKey->SetInsertionPointEnd();
}

void KeyMappingPage::OnKeyUp(wxKeyEvent& event)
{
    const wxString text = m_newKey->GetValue().Strip(wxString::both);
    // Releasing Ctrl after "Ctrl+" clears the unfinished text, while "Ctrl+K" does not end in a
    // plus and stays when Ctrl is released.
    if (IsModifierKey(event.GetKeyCode()) && text.EndsWith(wxS("+"))) {
        m_newKey->ChangeValue(wxString());
        m_captured.clear();
    }
    // Only a whole combination can be assigned: a modifier alone names no key.
    m_assign->Enable(!m_captured.empty());
    m_newKey->SetInsertionPointEnd();
}

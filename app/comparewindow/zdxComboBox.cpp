/*
 * A path box with its own history, whose field may show something other than the path it stands
 * for. DoSetValue keeps the full value in m_givenValue and writes a readable, possibly shortened
 * form, remembered in m_fieldText; DoGetValue uses both to decide between the kept path and what
 * the user typed. Refill rebuilds the drop-down list from m_history in the same order, so a list
 * index is also a history index. Choosing an entry or pressing Enter hands the full path to a
 * handler.
 */
#include "comparewindow/zdxComboBox.h"

#include "appgui/DcTextMeasurer.h"
#include "common/UrlPasswords.h"
#include "comparewindow/model/PaneHistory.h"
#include "comparewindow/model/PathBoxMenu.h"
#include "comparewindow/zdxTheClipboard.h"
#include "files/PathShortening.h"
#include "files/ShownName.h"
#include "services/PromptService.h"

#include "menus/wx/CommandImages.h"

#include <wx/intl.h>
#include <wx/menu.h>

namespace {

// What GetShortenPath puts in place of the folders it leaves out.
const wchar_t kShortenedMark[] = L"(...)";

} // namespace

zdxComboBox::zdxComboBox(wxWindow* parent, int id, int targetType, int side, PathHandler onPath)
    : orvThemes::orvComboBox(0, parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxArrayString(), wxCB_DROPDOWN | wxTE_PROCESS_ENTER),
      m_targetType(targetType), m_side(side), m_onPath(std::move(onPath)),
      // Measured once: measuring asks the toolkit to lay the box out again.
      m_fieldMargin(GetSizeFromTextSize(0).x)
{
    Bind(wxEVT_COMBOBOX, &zdxComboBox::OnSelected, this);
    Bind(wxEVT_TEXT_ENTER, &zdxComboBox::OnEnter, this);
    Bind(wxEVT_KEY_DOWN, &zdxComboBox::OnKeyDown, this);
    // The box's own menu in place of the entry's: not passed on, so the entry shows none.
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) { ShowComboPopup(event.GetPosition()); });
    // This event can come from the keyboard, with no pointer position to use, so the menu opens at
    // the box's corner.
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) { ShowComboPopup(wxPoint(0, 0)); });
    for (const stPathBoxMenuItem& item : PathBoxMenuItems())
        Bind(wxEVT_MENU, &zdxComboBox::OnMenuItem, this, item.id);
    Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        UpdateTip();
        event.Skip();
    });
    // A person clicking or tabbing into the box edits the whole path (a click gives the focus);
    // leaving it or a new width shortens it again.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        ShowPath(true);
        event.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        ShowPath(false);
        event.Skip();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // A resize while the box has the focus keeps the whole path, so the text being edited is
        // not cut.
        ShowPath(HasFocus());
        event.Skip();
    });
}

wxString zdxComboBox::FieldText(bool whole) const
{
    // Passwords are left out of the field even while the whole path is shown; m_givenValue still
    // holds the complete address for the handlers.
    wxString text = TextWithoutPasswords(ShownName(m_givenValue));
    if (whole || text.empty())
        return text;
    // The field's room: the box less its button and the entry's margins.
    const int room = GetClientSize().x - m_fieldMargin;
    // A box not laid out yet has no room to measure against; it keeps the whole text until a size
    // event brings it back here.
    if (room <= 0)
        return text;
    const DcTextMeasurer measure(const_cast<zdxComboBox*>(this));
    const wxRect rect(0, 0, room, GetClientSize().y);
    GetShortenPath(text, &rect, &measure, nullptr);
    return text;
}

bool zdxComboBox::ShowsGivenPath() const
{
    // Asks the base class on purpose: this class's DoGetValue would answer with the kept path
    // instead of the characters in the field.
    return orvThemes::orvComboBox::DoGetValue() == m_fieldText;
}

void zdxComboBox::ShowPath(bool whole)
{
    if (!ShowsGivenPath())
        return; // typed text stays as the user left it
    const wxString text = FieldText(whole);
    // Flags of 0 send no text event, as with ChangeValue: the path is the same, only its display
    // differs.
    if (text != m_fieldText)
        WriteField(text, 0);
}

void zdxComboBox::WriteField(const wxString& text, int flags)
{
    m_fieldText = text;
    // The toolkit compares with the field's own text to tell whether it changes.
    m_writing = true;
    // With the kept path /home/a/f shown as "(...)/f", writing it out whole would look like no
    // change if DoGetValue answered /home/a/f, and the toolkit could skip the write. While
    // m_writing is set it answers with the characters really shown.
    orvThemes::orvComboBox::DoSetValue(text, flags);
    m_writing = false;
}

// The field may show the path cut to its width: the tip gives it whole.
void zdxComboBox::UpdateTip()
{
    const wxString path = GetValue();
    if (path.empty())
        UnsetToolTip();
    else
        SetToolTip(TextWithoutPasswords(ShownName(path)));
}

// The list shows each path shortened to the box's width, middle folders replaced by
// "(...)/"; the history keeps the full paths.
void zdxComboBox::Refill()
{
    // Clear empties the field together with the list, so the value is read before it and written
    // back at the end.
    const wxString shown = GetValue();
    Clear();
    const DcTextMeasurer measure(this);
    const wxRect room(wxPoint(0, 0), GetClientSize());
    for (wxString entry : HistoryEntries(m_history)) {
        GetShortenPath(entry, &room, &measure, nullptr);
        Append(TextWithoutPasswords(ShownName(entry)));
    }
    ChangeValue(shown);
}

// SetValue and ChangeValue both end here, the flags telling whether a text event is sent. The
// value is stored first because FieldText works from it.
void zdxComboBox::DoSetValue(const wxString& value, int flags)
{
    m_givenValue = value;
    WriteField(FieldText(HasFocus()), flags);
    UpdateTip();
}

// A shortened text the user edited still stands for the kept path: its "(...)" names
// no folder.
wxString zdxComboBox::DoGetValue() const
{
    const wxString shown = orvThemes::orvComboBox::DoGetValue();
    if (m_writing)
        return shown;
    // An untouched field gives the full path: /home/a/b/x.bin shown as "(...)/x.bin" comes back
    // whole. Edited to "(...)/y.bin" it still contains the mark and gives the kept path; only text
    // without the mark counts as typed.
    if (shown == m_fieldText || shown == ShownName(m_givenValue))
        return m_givenValue;
    if (!m_givenValue.empty() && shown.Contains(kShortenedMark))
        return m_givenValue;
    return shown;
}

bool zdxComboBox::HoldsTypedPath() const
{
    return DoGetValue() != m_givenValue;
}

void zdxComboBox::SwapHistory(zdxComboBox& other)
{
    // Everything needed from this box is copied before the first fill overwrites it; the other
    // box's text is read for that same call, before the second fill replaces it.
    const std::vector<wxString> mine = HistoryEntries(m_history);
    const std::vector<wxString> theirs = HistoryEntries(other.m_history);
    const wxString myText = GetValue();
    auto fill = [](zdxComboBox& box, const std::vector<wxString>& entries, const wxString& text) {
        box.m_history.RemoveAll();
        for (const wxString& entry : entries)
            box.m_history.AddTail(entry);
        box.ChangeValue(text);
        box.Refill();
    };
    fill(*this, theirs, other.GetValue());
    fill(other, mine, myText);
    std::swap(m_lastPath, other.m_lastPath);
}

// The list holds shortened texts, so the path comes from the history at the same index; an index
// outside it gives an empty string.
wxString zdxComboBox::FullPath(int index) const
{
    const std::vector<wxString> entries = HistoryEntries(m_history);
    return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index] : wxString();
}

int zdxComboBox::InsertString(const wxString& path)
{
    if (path.empty() || path == ClearHistoryLabel())
        return -1;
    // Removing the path first moves a known one to the head instead of listing it twice: A, B, C
    // with C inserted becomes C, A, B.
    RemoveHistoryEntry(m_history, path);
    RemoveHistoryTail(m_history);
    AddHistoryHead(m_history, path);
    Refill();
    SetSelection(0);
    // Choosing the entry shows its shortened text: the box holds the full path.
    ChangeValue(path);
    // Kept for two uses: TestClearHistory returns to it when the user declines, and EnterTyped
    // completes typed names against it.
    m_lastPath = path;
    return 0;
}

void zdxComboBox::InsertStringTail(const wxString& path)
{
    if (path.empty() || path == ClearHistoryLabel())
        return;
    const std::vector<wxString> entries = HistoryEntries(m_history);
    if (m_history.Count() >= kHistoryMaxEntries)
        return;
    // The clear command has to stay last: A, clear with B added becomes A, B, clear. The first
    // path put into an empty history brings the command with it.
    if (!entries.empty() && entries.back() == ClearHistoryLabel()) {
        m_history.RemoveTail();
        m_history.AddTail(path);
        m_history.AddTail(ClearHistoryLabel());
    } else {
        m_history.AddTail(path);
        m_history.AddTail(ClearHistoryLabel());
    }
    Refill();
}

void zdxComboBox::RemoveFromHistory(const wxString& path, bool clearAll)
{
    if (clearAll)
        m_history.RemoveAll();
    else
        RemoveHistoryEntry(m_history, path);
    if (m_history.Count() == 1)
        m_history.RemoveAll(); // only the clear command was left
    Refill();
    ChangeValue(wxString());
}

// True means the text was the clear command and has been dealt with, whatever the user answered,
// so the caller must not go on to use it as a path.
bool zdxComboBox::TestClearHistory(const wxString& text)
{
    if (text != ClearHistoryLabel())
        return false;
    const int answer =
        ZDxMessageBox(_("Do you wish to clear history?").wc_str(),
                      zdxBoxStyle::kYesNo | zdxBoxStyle::kIconQuestion | zdxBoxStyle::kNoDefault);
    if (answer == zdxANSWER_YES) {
        RemoveFromHistory(wxString(), true);
        if (m_cleared)
            m_cleared();
    } else {
        // Choosing the command put its label into the field, so a refusal has to bring the last
        // path back.
        ChangeValue(m_lastPath);
        if (GetCount() > 0)
            SetSelection(0);
    }
    return true;
}

void zdxComboBox::ChooseEntry(int index)
{
    if (index < 0 || index >= static_cast<int>(GetCount()))
        return;
    const wxString text = FullPath(index);
    if (TestClearHistory(text))
        return;
    // The toolkit has put the entry's shortened text into the field; the full path is set before
    // the handler runs, so a handler reading the box finds it.
    ChangeValue(text);
    if (m_onPath)
        m_onPath(text);
}

void zdxComboBox::EnterTyped()
{
    wxString typed = GetValue();
    wxString previous = m_lastPath;
    // A last path of /data/old/ is passed on as /data/old for the completion.
    if (previous.EndsWith("/"))
        previous.RemoveLast();
    if (m_completes)
        CompleteFilename(typed, previous);
    ChangeValue(typed);
    // The Enter handler goes before the general one. With an empty text neither is called.
    const PathHandler& handler = m_onEnter ? m_onEnter : m_onPath;
    if (handler && !typed.empty())
        handler(typed);
}

void zdxComboBox::OnSelected(wxCommandEvent& event)
{
    ChooseEntry(event.GetSelection());
}

void zdxComboBox::OnEnter(wxCommandEvent&)
{
    EnterTyped();
    // Runs even when the text was empty or the handler refused it, so the callback has to check
    // for itself whether there is anything to do.
    if (m_afterEnter)
        m_afterEnter();
}

void zdxComboBox::OnKeyDown(wxKeyEvent& event)
{
    // Tab is not passed on once a handler took it, so the focus stays where the handler put it;
    // other keys need Skip to reach the entry.
    if (event.GetKeyCode() == WXK_TAB && m_onTab) {
        m_onTab();
        return;
    }
    event.Skip();
}

// Built anew for each opening, because which commands are enabled depends on the selection and the
// clipboard at that moment.
std::unique_ptr<wxMenu> zdxComboBox::NewComboPopup()
{
    long from = 0, to = 0;
    GetSelection(&from, &to);
    auto menu = std::make_unique<wxMenu>();
    zdxTheClipboard clipboard;
    for (const stPathBoxMenuItem& item : PathBoxMenuItems()) {
        auto* entry = new wxMenuItem(menu.get(), item.id, wxGetTranslation(item.label));
        entry->SetBitmap(zdBmpProvider::GetBmp16(item.imageId, kIconNormal));
        menu->Append(entry);
        entry->Enable(item.needsSelection ? from != to : PathBoxPasteEnabled(clipboard));
    }
    return menu;
}

void zdxComboBox::ShowComboPopup(const wxPoint& at)
{
    const std::unique_ptr<wxMenu> menu = NewComboPopup();
    // PopupMenu returns only after the menu has closed, so the menu lives long enough here and is
    // freed on leaving.
    PopupMenu(menu.get(), at);
}

void zdxComboBox::OnMenuItem(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case kPathBoxCut:
        Cut();
        break;
    case kPathBoxCopy:
        Copy();
        break;
    case kPathBoxPaste:
        Paste();
        break;
    case kPathBoxDelete: {
        long from = 0, to = 0;
        GetSelection(&from, &to);
        // The end is not included: a selection from 2 to 5 removes the characters at 2, 3 and 4.
        // Equal ends mean nothing is selected and nothing is removed.
        if (from != to)
            Remove(from, to);
        break;
    }
    default:
        event.Skip();
    }
}

/*
 * An editable path list that shows long paths shortened but answers with the full ones.
 * InsertPathToCombobox shortens a path to the box's width and, only when that changed it, attaches
 * the full path to the entry as client data. GetValue goes the other way, from the selected or
 * matching entry back to its full path, and RestoreFullPath and RestoreShortPath use it to switch
 * the edit field between both forms. The rest is the edit menu, opened by a right click, whose
 * choices come back through the event table.
 */
#include "newsessions/ComboboxEx.h"

#include "appgui/DcTextMeasurer.h"
#include "appgui/EntryDropTarget.h"
#include "comparewindow/model/ClientDataEx.h"
#include "files/PathShortening.h"
#include "menus/wx/CommandImages.h"
#include "newsessions/ComboboxItemData.h"
#include "services/zdxEvents.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>

#include <cstdlib>
#include <memory>
#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(ComboboxEx, wxComboBox);

// clang-format off
wxBEGIN_EVENT_TABLE(ComboboxEx, wxComboBox)
EVT_RIGHT_DOWN(ComboboxEx::OnRightDown)
EVT_ORV_COMMAND(wxID_ANY, zdx_CB_SET_FULL_PATH_EVT, ComboboxEx::OnSetFullPath)
EVT_MENU(ID_COMBOBOXEX_CUT, ComboboxEx::OnCutText)
EVT_MENU(ID_COMBOBOXEX_COPY, ComboboxEx::OnCopyText)
EVT_MENU(ID_COMBOBOXEX_PASTE, ComboboxEx::OnPasteText)
EVT_MENU(ID_COMBOBOXEX_DELETE, ComboboxEx::OnDeleteText)
EVT_MENU(ID_COMBOBOXEX_SELECT_ALL, ComboboxEx::OnSelectAll)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

// Command pictures of the edit menu.
constexpr int kCutImage = 30023;
constexpr int kCopyImage = 30024;
constexpr int kPasteImage = 30026;
constexpr int kDeleteImage = 30200;

} // namespace

ComboboxEx::ComboboxEx(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                       const wxSize& size, const wxArrayString& choices, long style,
                       const wxValidator& validator)
{
    Create(parent, id, value, pos, size, choices, style, validator);
}

bool ComboboxEx::Create(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                        const wxSize& size, const wxArrayString& choices, long style,
                        const wxValidator& validator)
{
    return wxComboBox::Create(parent, id, value, pos, size, choices, style, validator,
                              wxComboBoxNameStr);
}

// Empty means that the entry carries no separate full path; callers then take the text itself as
// the path.
wxString ComboboxEx::FullPathOf(int index) const
{
    if (!HasClientObjectData())
        return wxString();
    auto* data = dynamic_cast<ComboboxItemData*>(GetClientObject(index));
    return data ? data->m_fullPath : wxString();
}

// For an entry listed as C:\...\a.txt with the full path C:\work\old\a.txt, the result is the full
// path and *shown the listed text. Typed text that matches no entry comes back unchanged in both.
wxString ComboboxEx::GetValue(wxString* shown) const
{
    // The base class is named because a plain GetValue() would call this method again without end.
    const wxString text = wxComboBox::GetValue();
    if (shown)
        *shown = text;
    int index = GetSelection();
    // With no entry selected, the text may still equal a listed or full path, so the list is
    // searched before the text is taken as typed.
    if (index == wxNOT_FOUND)
        index = IsPathInCombobox(text);
    if (index < 0 || index >= static_cast<int>(GetCount()))
        return text;
    if (shown)
        *shown = GetString(index);
    const wxString full = FullPathOf(index);
    return full.empty() ? text : full;
}

// Both forms count as a match and the first entry wins, so a path already listed in shortened form
// is found by its full path too.
int ComboboxEx::IsPathInCombobox(const wxString& path) const
{
    const int count = static_cast<int>(GetCount());
    for (int i = 0; i < count; ++i) {
        if (GetString(i) == path)
            return i;
        const wxString full = FullPathOf(i);
        if (!full.empty() && full == path)
            return i;
    }
    return wxNOT_FOUND;
}

int ComboboxEx::InsertPathToCombobox(const wxString& path)
{
    if (path.empty())
        return wxNOT_FOUND;
    const int existing = IsPathInCombobox(path);
    if (existing != wxNOT_FOUND)
        return existing;
    // GetShortPath changes its argument, so it works on a copy and the full path stays intact for
    // the client object.
    wxString listed = path;
    const bool shortened = GetShortPath(listed);
    const int index = Append(listed);
    // The list owns the object from here on. Entries that fit get none, and FullPathOf returns
    // empty for them.
    if (index >= 0 && shortened)
        SetClientObject(index, new ComboboxItemData(path));
    return index;
}

void ComboboxEx::AddPathsHistory(const std::vector<PathObject>* history)
{
    ClearComboboxItems();
    if (history) {
        int counted = 0;
        for (const PathObject& entry : *history) {
            // Counts entries read, not added: empty and repeated paths use up the limit too. Were
            // the limit 3, the fourth entry would find counted at 3 and end the loop.
            if (counted++ == kComboHistoryEntries)
                break;
            InsertPathToCombobox(entry.m_path);
        }
    }
    // Added after the history, so it is the last entry, and the only one when history is null or
    // empty.
    InsertPathToCombobox(wxGetTranslation("<clear history>"));
}

void ComboboxEx::ClearComboboxItems()
{
    // The toolkit deletes each entry's client object with it.
    Clear();
}

// Replaces path by its shortened form and returns true only if it was shortened, which shows in
// full having been set. That buffer belongs to the caller and is released with free, which accepts
// null.
bool ComboboxEx::GetShortPath(wxString& path) const
{
    wxWindow* measured = GetParent() ? GetParent() : const_cast<ComboboxEx*>(this);
    const DcTextMeasurer measurer(measured);
    const wxRect rect = GetRect();
    wchar_t* full = nullptr;
    GetShortenPath(path, &rect, &measurer, &full);
    const bool shortened = full != nullptr;
    std::free(full);
    return shortened;
}

void ComboboxEx::RestoreFullPath()
{
    // GetValue must run before the text is replaced, since it finds the full path by the selection
    // or by the text now in the field.
    wxComboBox::SetValue(GetValue());
    SetInsertionPointEnd();
}

void ComboboxEx::RestoreShortPath()
{
    wxString shown;
    GetValue(&shown);
    wxComboBox::SetValue(shown);
}

bool ComboboxEx::ClipboardHasText()
{
    // Holds the clipboard open until the method returns; if it can't be opened, the answer is
    // false and Paste is greyed.
    wxClipboardLocker locker;
    if (!locker || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
        return false;
    wxTextDataObject text;
    return wxTheClipboard->GetData(text) && !text.GetText().empty();
}

void ComboboxEx::ShowComboPopup()
{
    long from = 0;
    long to = 0;
    // This overload gives the selected range of the edit field, not the list index; equal ends
    // mean that nothing is selected, and Cut, Copy and Delete are then disabled.
    GetSelection(&from, &to);
    const bool selected = from != to;
    wxMenu menu;
    const auto add = [&menu](int id, const wxString& label, int image, bool enabled) {
        auto* item = new wxMenuItem(&menu, id, label, wxString());
        item->SetBitmap(zdBmpProvider::GetBmp16(image, kIconNormal));
        menu.Append(item);
        item->Enable(enabled);
    };
    add(ID_COMBOBOXEX_CUT, wxGetTranslation("Cut"), kCutImage, selected);
    add(ID_COMBOBOXEX_COPY, wxGetTranslation("Copy"), kCopyImage, selected);
    add(ID_COMBOBOXEX_PASTE, wxGetTranslation("Paste"), kPasteImage, ClipboardHasText());
    add(ID_COMBOBOXEX_DELETE, wxGetTranslation("Delete"), kDeleteImage, selected);
    // Returns only once the menu is closed, so the menu can live on the stack.
    PopupMenu(&menu);
}

void ComboboxEx::InitComboboxData(int side, TARGET_TYPE targetType,
                                  zdxDropTarget::DropHandler onDrop)
{
    m_side = side;
    m_targetType = targetType;
    m_dropTarget = new zdxDropTarget(side, targetType, std::move(onDrop));
    SetEntryDropTarget(*this, m_dropTarget);
}

void ComboboxEx::Combobox_SelectAll()
{
    SetSelection(0, static_cast<long>(GetValue().length()));
}

void ComboboxEx::Combobox_Paste(bool doPaste)
{
    if (doPaste)
        wxComboBox::Paste();
}

void ComboboxEx::OnRightDown(wxMouseEvent& event)
{
    event.Skip();
    ShowComboPopup();
}

void ComboboxEx::OnSetFullPath(orvCommandEvent& event)
{
    // Takes the object out of the event, so it is freed here on every way out.
    const std::unique_ptr<ClientDataEx> request = orv::TakeClientObject<ClientDataEx>(event);
    if (!request)
        return;
    wxComboBox::SetValue(request->m_string1);
    // The flag chooses between selecting the whole new text, so that typing replaces it, and
    // putting the caret at its end.
    if (request->m_flag)
        SetSelection(0, static_cast<long>(request->m_string1.length()));
    else
        SetInsertionPointEnd();
}

void ComboboxEx::OnDeleteText(wxCommandEvent&)
{
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    // An empty selection removes nothing, not even the character after the caret.
    if (from != to)
        Remove(from, to);
}

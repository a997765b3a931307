// The editable path field of an address bar. Its list holds the bar's history (at
// most 50 entries) and a last "<clear history>" entry; a path wider than the box is
// listed shortened ("(...)/" for middle folders) with its full path kept beside it,
// so GetValue always answers the full path. The box shows the full path while it has
// the focus, the listed form otherwise, and offers a small edit menu on a right click.
#pragma once

#include "ORVThemes/wx/orvComboBox.h"
#include "comparewindow/zdxDropTarget.h"
#include "newsessions/model/PathObject.h"

#include <vector>

class orvCommandEvent;

// The edit menu's ids.
enum
{
    ID_COMBOBOXEX_CUT = 29900,
    ID_COMBOBOXEX_COPY = 29901,
    ID_COMBOBOXEX_PASTE = 29902,
    ID_COMBOBOXEX_DELETE = 29903,
    ID_COMBOBOXEX_SELECT_ALL = 29904
};

constexpr int kComboHistoryEntries = 50;

class ComboboxEx : public orvThemes::orvComboBox
{
public:
    ComboboxEx() = default;
    ComboboxEx(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
               const wxSize& size, const wxArrayString& choices, long style,
               const wxValidator& validator = wxDefaultValidator);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                const wxSize& size, const wxArrayString& choices, long style,
                const wxValidator& validator = wxDefaultValidator);
    void SetValue(const wxString& text) override { wxComboBox::SetValue(text); }

    // The full path of the current text; shown, when given, receives the text as listed.
    wxString GetValue(wxString* shown = nullptr) const;
    // The first entry listed as path or holding it as its full path; -1 when none.
    int IsPathInCombobox(const wxString& path) const;
    // Appends path unless it is there; its index, -1 for an empty path.
    int InsertPathToCombobox(const wxString& path);
    // The first 50 entries of history, then "<clear history>".
    void AddPathsHistory(const std::vector<PathObject>* history);
    void ClearComboboxItems();
    // Shortens path to the box's width; true when it did.
    bool GetShortPath(wxString& path) const;
    void RestoreFullPath();
    void RestoreShortPath();
    void ShowComboPopup();

    void Combobox_SelectAll();
    void Combobox_Copy() { wxComboBox::Copy(); }
    void Combobox_Cut() { wxComboBox::Cut(); }
    void Combobox_Paste(bool doPaste);
    void Combobox_Undo() { wxComboBox::Undo(); }
    void Combobox_Redo() { wxComboBox::Redo(); }

    // Takes dropped files for side, handing them to onDrop; the box owns the target.
    void InitComboboxData(int side, TARGET_TYPE targetType, zdxDropTarget::DropHandler onDrop);

    // The Paste item's state: enabled when the clipboard holds a non-empty text.
    static bool ClipboardHasText();

private:
    wxString FullPathOf(int index) const;
    void OnRightDown(wxMouseEvent& event);
    void OnSetFullPath(orvCommandEvent& event);
    void OnCutText(wxCommandEvent&) { wxComboBox::Cut(); }
    void OnCopyText(wxCommandEvent&) { wxComboBox::Copy(); }
    void OnPasteText(wxCommandEvent&) { wxComboBox::Paste(); }
    void OnDeleteText(wxCommandEvent&);
    void OnSelectAll(wxCommandEvent&) { SetSelection(-1, -1); }

    int m_side = 0;
    TARGET_TYPE m_targetType = TARGET_TEXT_COMBO;
    zdxDropTarget* m_dropTarget = nullptr; // owned by the window once installed

    wxDECLARE_DYNAMIC_CLASS(ComboboxEx);
    wxDECLARE_EVENT_TABLE();
};

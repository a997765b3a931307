// The path box of a pane: the path in its text field and the pane's history in its
// list, newest first and ended by "<clear history>", each path shortened to the
// box's width. The field shows its path shortened the same way while the box does not
// have the focus and whole while it has; either way the box answers the full path, also
// for a shortened text the user edited. Enter, a chosen entry or a
// drop hands the path to the pane's handler; choosing "<clear history>" asks, then
// empties the history. Its own right-button menu cuts, copies, pastes and deletes text;
// Tab goes on where its window says. Paths are shown as ShownName gives them (a byte
// that is not UTF-8 as "\xHH") and without the password of an address; the field read
// back unchanged gives the path it was given.
// User-interface thread only.
#pragma once

#include "ORVThemes/wx/orvComboBox.h"
#include "services/zdxList.h"

#include <functional>
#include <memory>

class wxMenu;

class zdxComboBox : public orvThemes::orvComboBox
{
public:
    // A path chosen, typed or dropped for the pane.
    using PathHandler = std::function<void(const wxString& path)>;

    // targetType: the box's drop place (TARGET_TYPE) in its window; side 1 to 3.
    zdxComboBox(wxWindow* parent, int id, int targetType, int side, PathHandler onPath);

    int TargetType() const { return m_targetType; }
    int Side() const { return m_side; }

    // Puts path on top of the history (moving it when it was there) and shows it;
    // nothing for an empty path or the clear command. The entry's index, or -1.
    int InsertString(const wxString& path);
    // Appends path at the tail (the clear command stays last); lookups skipped.
    void InsertStringTail(const wxString& path);
    const zdxList<wxString>& History() const { return m_history; }
    zdxList<wxString>& History() { return m_history; }
    // Removes path from the history (all entries with clearAll) and empties the box.
    void RemoveFromHistory(const wxString& path, bool clearAll);
    // The "<clear history>" command: asks, then clears; true when it was that text.
    bool TestClearHistory(const wxString& text);
    // Exchanges the histories and texts of two boxes (their panes' files swapped).
    void SwapHistory(zdxComboBox& other);
    // The full path of list entry index; empty outside the list.
    wxString FullPath(int index) const;
    // The path the box shows.
    wxString GetPath() const { return GetValue(); }
    // The field holds text typed since the box was last given a path, not yet entered.
    bool HoldsTypedPath() const;
    // A folder's box takes a typed folder as it is: a file box completes a typed
    // folder with the name of the file it showed last.
    void SetCompletesFileNames(bool completes) { m_completes = completes; }
    // A path typed and entered goes here instead of to the box's path handler.
    void SetOnEnter(PathHandler onEnter) { m_onEnter = std::move(onEnter); }
    // What follows the clear command's Yes, once the box's own history is empty: the
    // pane's stored history goes too.
    void SetOnHistoryCleared(std::function<void()> cleared) { m_cleared = std::move(cleared); }
    // What the Enter key does once the entered path is handled (a pane's box: Go).
    void SetAfterEnterKey(std::function<void()> afterEnter)
    {
        m_afterEnter = std::move(afterEnter);
    }

    // What Tab (with or without Shift) does instead of moving to the next control.
    void SetTabHandler(std::function<void()> onTab) { m_onTab = std::move(onTab); }
    // The right-button menu, at a point of the box: Cut, Copy and Delete for the
    // selection the field has, Paste as the clipboard allows.
    std::unique_ptr<wxMenu> NewComboPopup();
    void ShowComboPopup(const wxPoint& at);

    // What a chosen entry or Enter does (the handlers of the box's events).
    void ChooseEntry(int index);
    void EnterTyped();

protected:
    void DoSetValue(const wxString& value, int flags) override;
    wxString DoGetValue() const override;

private:
    void Refill();
    void UpdateTip();
    // The field's text as written by the box, not typed since.
    bool ShowsGivenPath() const;
    // Writes the kept path into the field, shortened unless whole; no text event.
    void ShowPath(bool whole);
    void WriteField(const wxString& text, int flags);
    // The path as the field shows it: shortened to the field's room unless whole.
    wxString FieldText(bool whole) const;
    void OnSelected(wxCommandEvent& event);
    void OnEnter(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMenuItem(wxCommandEvent& event);

    int m_targetType;
    int m_side;
    PathHandler m_onPath;
    std::function<void()> m_onTab;
    int m_fieldMargin; // the box's width less its field's room for text
    PathHandler m_onEnter;
    std::function<void()> m_afterEnter;
    std::function<void()> m_cleared;
    zdxList<wxString> m_history;
    wxString m_lastPath;
    wxString m_givenValue; // what the field was last given, shown through ShownName
    wxString m_fieldText;  // what the box last wrote into the field, maybe shortened
    bool m_completes = true;
    bool m_writing = false; // the field's text is being written: read it as it is
};

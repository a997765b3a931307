// The bookmark dialog: lists the bookmarks of a compare window's files (newest first),
// renames them in place, jumps to one, deletes one or all. Each row keeps its
// bookmark's id, so two bookmarks of one title are told apart: the row chosen is the
// bookmark acted on. The compare window passes its pane group and the paths its panes
// show; the main window runs the dialog modally (ShowModal).
// User-interface thread only.
#pragma once

#include <wx/dialog.h>

class CTextPaneGroup;
class wxButton;
class wxListCtrl;
class wxListEvent;

class CBookmarkDialog : public wxDialog
{
public:
    enum
    {
        ID_BOOKMARK_DIALOG = 12000,
        ID_BOOKMARK_LIST = 12001,
        ID_BOOKMARK_DELETE = 12003,
        ID_BOOKMARK_DELETE_ALL = 12004,
        ID_BOOKMARK_GOTO = 12005
    };

    // paths: the files of panes 1 to 3 (empty for a pane without one).
    CBookmarkDialog(wxWindow* parent, CTextPaneGroup& group, const wxString paths[3],
                    wxWindowID id = ID_BOOKMARK_DIALOG, const wxString& title = _("Bookmarks"),
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                    long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                                 wxTAB_TRAVERSAL);

    wxListCtrl* List() const { return m_list; }
    wxButton* GoToButton() const { return m_goTo; }
    wxButton* DeleteButton() const { return m_delete; }
    wxButton* DeleteAllButton() const { return m_deleteAll; }

    // The button actions, on the selected row.
    void GoToSelected();
    void DeleteSelected();
    void DeleteAll();

private:
    void CreateControls();
    void FillRows();
    void EnableButtons();
    long SelectedRow() const;

    void OnClickList(wxListEvent& event);
    void OnBeginLabelEdit(wxListEvent& event);
    void OnEndLabelEdit(wxListEvent& event);
    void OnActivated(wxListEvent& event);

    CTextPaneGroup& m_group;
    wxString m_paths[3];
    wxListCtrl* m_list = nullptr;
    wxButton* m_goTo = nullptr;
    wxButton* m_delete = nullptr;
    wxButton* m_deleteAll = nullptr;
};

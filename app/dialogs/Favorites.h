// The favourites: a kept list of folders (folder modes) or files (text and binary
// modes) from which a path is put into a pane of the active compare window. OK keeps
// the edited list, Cancel the one the dialog opened with.
#pragma once

#include "dialogs/zdDialog.h"
#include "sessions/FavoritePaths.h"

#include <functional>
#include <memory>

class wxButton;
class wxListCtrl;
class wxListEvent;
class wxTextCtrl;

// The active compare window as the favourites reach it.
class zdxFavoritesTarget
{
public:
    virtual ~zdxFavoritesTarget() = default;
    // The path pane 1 to 3 shows; empty when it shows none or does not exist.
    virtual wxString PanePath(int pane) const = 0;
    // Gives the pane the path as a typed path is given: unsaved work is asked about
    // first; then Go is enabled. False when the user kept what the pane had.
    virtual bool OpenInPane(int pane, const wxString& path) = 0;
};

class Favorites : public zdDialog
{
public:
    // The folder or file chooser of "Browse...": the chosen path, empty on Cancel.
    using Chooser = std::function<wxString(bool folders, const wxString& start)>;

    // target may be null (no compare window): the pane buttons are then disabled.
    Favorites(wxWindow* parent, int compareMode, zdxFavoritesTarget* target, wxWindowID id = 10130,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
              long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    // Tests replace the chooser; an empty one restores the toolkit's.
    static void SetChooser(Chooser chooser);

    wxListCtrl* PathList() const { return m_list; }
    wxTextCtrl* PathField() const { return m_field; }
    std::vector<wxString> Rows() const;

private:
    void CreateControls();
    void Append(const wxString& path);
    void SetDeleteButtonStatus();
    void UpdateOpenButtons(bool enable);
    void OpenFile(int pane);
    void Enable(int id, bool enable);
    wxString FieldPath() const;

    void OnSelected(wxListEvent& event);
    void OnDeselected(wxListEvent& event);
    void OnFieldChanged(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnAddPane(int pane);
    void OnAdd(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnDeleteAll(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);

    int m_compareMode;
    bool m_is3Way;
    bool m_isFolders;
    zdxFavoritesTarget* m_target;
    std::unique_ptr<FavoritePaths> m_paths;
    wxListCtrl* m_list = nullptr;
    wxTextCtrl* m_field = nullptr;
};

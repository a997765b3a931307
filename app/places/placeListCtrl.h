// The Places list: the content of one folder in report view (Name, Date Modified,
// Type, Size and the hidden FullPath), filled by the folder explorer. Double click
// opens folders and loads files into the active compare window; its context menu
// loads, opens new sessions, refreshes, opens files and deletes; labels edit to
// rename; commands 1017 and 1018 create a new folder or file. It reaches the main
// window through zdxPlacesHost. The rows live here and the list shows them as a
// virtual list, so a folder of many thousand files lists at once. User-interface
// thread only.
#pragma once

#include "ORVThemes/wx/orvListCtrl.h"
#include "places/PlacesMenuPopup.h"
#include "places/model/PlaceListing.h"
#include "places/model/PlacesPrograms.h"

#include <wx/arrstr.h>

class zdxPlacesHost;
class wxListEvent;

class placeListCtrl : public orvThemes::orvListCtrl
{
public:
    placeListCtrl();
    placeListCtrl(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxLC_REPORT | wxLC_EDIT_LABELS);
    bool Create(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_REPORT | wxLC_EDIT_LABELS);

    // Not owned; the main window outlives the list.
    void SetHost(zdxPlacesHost* host) { m_host = host; }
    void SetMenuShower(PlacesMenuShower shower) { m_showMenu = std::move(shower); }
    void SetStarter(PlacesStarter start) { m_start = std::move(start); }

    void SetColumn();
    void SaveColumnWidth();
    // Replaces the rows with folder's content; an empty folder changes nothing, one
    // that cannot be opened empties the list and keeps the current folder.
    void ListingDirectory(const wxString& folder, const wxString& filter, bool refreshExplorer);
    // The cell's text into text; text keeps its value for a cell that does not exist.
    bool GetCellContentsString(long row, int column, wxString& text) const;
    wxString RowFullPath(long row) const;
    const wxString& CurrentFolder() const { return m_currentFolder; }
    const wxString& Filter() const { return m_filter; }
    bool RefreshesExplorer() const { return m_refreshExplorer; }

    // Records the selected rows for the menu's commands; false (nothing recorded)
    // with no selection or a parent row among it.
    bool RecordSelection();
    const wxArrayString& SelectedPaths() const { return m_selectedPaths; }
    // The menu for the recorded selection.
    PlacesMenu MenuForSelection() const;
    void OpenDir(const wxString& path);
    // Whether the first selected row may be dragged now, and its path.
    bool MayDragSelection(wxString& path) const;
    // The row whose label equals name exactly, -1 when none.
    long FindRow(const wxString& name) const;

    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;

    void OnListDblClick(wxListEvent& event);
    void OnRMouseUp(wxMouseEvent& event);
    void OnListctrlBeginLabelEdit(wxListEvent& event);
    void OnListctrlEndLabelEdit(wxListEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnDragInit(wxListEvent& event);

private:
    void Bindings();
    void RefreshExplorer();
    void Relist();
    void DeleteRecorded();
    void CreateEntry(bool folder);
    int ActiveMode() const;

    zdxPlacesHost* m_host = nullptr;
    std::vector<PlaceListRow> m_rows;
    mutable std::vector<int> m_images; // -1 until first shown
    wxString m_currentFolder;
    wxString m_filter;
    bool m_refreshExplorer = false;
    wxArrayString m_selectedPaths;
    wxArrayString m_selectedRows;
    PlacesMenuShower m_showMenu = PopUpPlacesMenu;
    PlacesStarter m_start = SystemPlacesStarter();

    wxDECLARE_DYNAMIC_CLASS(placeListCtrl);
};

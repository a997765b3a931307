// The folder explorer of the "Places" page: the themed folder tree with the mounted
// volumes at its top, a filter choice with two buttons beside it (the filter dialog
// and the split view), and a context menu that loads, opens new sessions, refreshes,
// sets a folder as the only top item, opens files and deletes. In split view the tree
// shows folders only and lists the folder selected or expanded in the Places list.
// A volume mounted later shows after the next rebuild (a filter change, "Restore
// Default Root"). User-interface thread only.
#pragma once

#include "ORVThemes/wx/orvDirCtrl.h"
#include "places/PlacesMenuPopup.h"
#include "places/model/PlacesPrograms.h"

#include <vector>

class placeListCtrl;
class zdxPlacesHost;
class wxDirItemData;
namespace orvThemes {
class orvBitmapButton;
}

class zdxDirCtrl : public orvThemes::orvDirCtrl
{
public:
    static constexpr int kExplorerId = 7000;
    static constexpr long kStyleWithFiles = 448;   // filters, 3D internal, edit labels
    static constexpr long kStyleFoldersOnly = 464; // the same, folders only

    zdxDirCtrl() = default;
    ~zdxDirCtrl() override;
    bool Create(wxWindow* parent, int id, const wxString& folder, const wxString& filter,
                int defaultFilter, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE | kStyleWithFiles);

    // Not owned.
    void SetHost(zdxPlacesHost* host) { m_host = host; }
    void SetPlacesList(placeListCtrl* list) { m_placesList = list; }
    void SetMenuShower(PlacesMenuShower shower) { m_showMenu = std::move(shower); }
    void SetStarter(PlacesStarter start) { m_start = std::move(start); }

    using wxGenericDirCtrl::GetPath;
    wxString GetPath() const override;
    wxString GetFilePath() const override;
    wxString GetPathExpand(bool& expanded) const;
    void SetPath(const wxString& path) override;
    // For the main window: selects path without listing it in the Places list; a bare
    // "/" selects the top of the file system.
    void SelectItem(wxString& path);
    // Reads one folder again from disk.
    void RefreshDir(const wxString& path);
    // The pattern of the chosen filter; out unchanged without a filter list.
    void GetFilters(wxString& out) const;
    void AddSelections();
    void RemoveSelection();
    void DoResize() override;
    void MountUnmountNotification() override {}
    // Makes path the tree's only top-level item.
    void AddItemsAtRoot(const wxString& path);
    int RootMode() const { return m_rootMode; }
    const wxString& LastFolder() const { return m_lastFolder; }
    orvThemes::orvBitmapButton* SplitButton() const { return m_splitButton; }
    orvThemes::orvBitmapButton* FilterButton() const { return m_filterButton; }

    // The menu for a right click on item (none: empty space), after the selection was
    // taken; empty when no menu opens.
    PlacesMenu MenuFor(const wxTreeItemId& item);

    void OnRMouseDown(wxMouseEvent& event);
    void OnLMouseDown(wxMouseEvent& event);
    void OnKeyDownTree(wxKeyEvent& event);
    void OnMouseLeftDblClick(wxMouseEvent& event);
    void OnTreeSelected(wxTreeEvent& event);
    void OnTreeItemExpanded(wxTreeEvent& event);
    void OnTreeLabelBeginEdit(wxTreeEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnDragInit(wxTreeEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnBrowseBtnClick(wxCommandEvent& event);
    void OnButtonClicked(wxCommandEvent& event);
    // Runs a command of the menu for the hit item.
    void RunCommand(int id, const wxTreeItemId& hit);
    // A double click on item, as OnMouseLeftDblClick does it.
    void DoubleClick(const wxTreeItemId& item);
    // Whether the selected item may be dragged now.
    bool MayDragSelection(wxString& path) const;

private:
    wxDirItemData* RecordOf(const wxTreeItemId& item) const;
    void Toggle(const wxTreeItemId& item);
    void Reexpand(const wxTreeItemId& item);
    void ListInPlaces(const wxString& folder, bool refreshExplorer);
    void DeleteSelected();
    void SetBlocks(bool blocked);
    void UnbindTree();
    int ActiveMode() const;

    wxTreeCtrl* m_tree = nullptr;
    std::vector<wxTreeItemId> m_selected;
    wxTreeItemId m_hitItem;
    wxWindow* m_parentWindow = nullptr;
    int m_rootMode = 0;
    placeListCtrl* m_placesList = nullptr;
    zdxPlacesHost* m_host = nullptr;
    orvThemes::orvBitmapButton* m_splitButton = nullptr;
    orvThemes::orvBitmapButton* m_filterButton = nullptr;
    bool m_expandBlocked = false;
    bool m_selectBlocked = false;
    wxString m_lastFolder;
    PlacesMenuShower m_showMenu = PopUpPlacesMenu;
    PlacesStarter m_start = SystemPlacesStarter();
};

// The toolbars as docked windows of the main window: one themed docking toolbar per
// toolbar of the toolbar map, with the command pictures of the current size, shown,
// hidden, rebuilt and placed through the main window's docking manager. The toolbar's
// name is its window's name and its pane's name. User-interface thread.
#pragma once

#include "aui/zdAuiManager.h"
#include "menus/ToolbarStore.h"
#include "menus/wx/CommandImages.h"

#include <wx/aui/auibar.h>
#include <wx/bitmap.h>

#include <map>
#include <vector>

// What the manager needs of the main window.
class zdxToolbarHost
{
public:
    virtual ~zdxToolbarHost() = default;
    // The parent of the toolbar windows.
    virtual wxWindow* ToolbarParent() = 0;
    // The window of the main toolbar, after each creation of the toolbars.
    virtual void SetMainAuiToolBar(wxAuiToolBar* toolbar) = 0;
    // The View menu's toolbar submenu, after the image size changed.
    virtual void UpdateToolbarMenu() = 0;
};

// The docked place of one toolbar.
struct TOOLBAR_POSITION
{
    int direction = 0;
    int layer = 0;
    int row = 0;
    int position = 0;
};
using zdxToolbarPositions = std::map<wxString, TOOLBAR_POSITION>;

class CToolbarManager : public zdxToolbarStore
{
public:
    explicit CToolbarManager(const zdxCommandMap& commands) : zdxToolbarStore(commands) {}
    ~CToolbarManager();
    CToolbarManager(const CToolbarManager&) = delete;
    CToolbarManager& operator=(const CToolbarManager&) = delete;

    // Its own Update, which keeps slid-out panes out of the toolkit's layout.
    void SetDockingManager(zdAuiManager* docking) { m_docking = docking; }
    void SetFrame(zdxToolbarHost* frame) { m_frame = frame; }

    // Creates and docks a window for every toolbar, then writes the toolbar file.
    void CreateToolbars();
    wxAuiToolBar* CreateToolbar(CToolbar& toolbar);
    void AddToolbarItem(wxAuiToolBar& window, const CToolbarItem& item, const wxBitmap& image,
                        const wxBitmap& disabled);

    // Shows or hides every pane after its toolbar's hidden flag; false when a window
    // has no toolbar of its name.
    bool DisplayToolbars();
    bool ShowToolbar(const wxString& name, bool show);
    bool ShowAllToolbars(bool show);
    bool ToggleHideShowToolbar(const wxString& name);

    // Destroys and recreates all windows.
    bool RefreshAllToolbars();
    // Small images for the 24-pixel class, large for any other; rebuilds keeping the
    // docked places and stores the mode in "ToolbarMode".
    bool ChangeDisplayImageSize(ImageSizeType size, bool);
    // Makes an edited map the toolbar map, writes it and rebuilds. False, changing
    // nothing, when there are no windows to rebuild; a failed write still rebuilds
    // (the change holds for this run) and leaves its reason in *saveError.
    bool SaveToolbarChangesAndReload(zdxToolbarMap toolbars, std::string* saveError = nullptr);

    void SaveToolbarPositions(zdxToolbarPositions& positions);
    void RestoreToolbarPositions(const zdxToolbarPositions& positions);
    // Moves each shown toolbar left onto the right edge of its row's neighbours.
    void AdjustToolbarsPos(bool = false);
    void SetToolbarsBestSize();

    // Shows the command's toggled or normal picture on its tool. The state is kept and
    // applied again when the windows are rebuilt.
    void SetToggledBitmap(int commandId, bool toggled);

    wxAuiToolBar* GetwxToolbarObj(const wxString& name) const;
    bool DeleteAllGUIToolbars();
    void ClearToolbarLists();
    void ClearToggledCommandsMap() { m_toggled.clear(); }

private:
    wxAuiPaneInfo* PaneOf(const wxAuiToolBar& window) const;
    // The panes of the other shown toolbars in the pane's dock row (same direction,
    // layer and row).
    std::vector<const wxAuiPaneInfo*> ShownRowNeighbours(const wxAuiPaneInfo& pane) const;
    bool ApplyToggledBitmap(int commandId, bool toggled);
    void ApplyToggledBitmaps();

    std::map<int, wxAuiToolBar*> m_windows;
    zdAuiManager* m_docking = nullptr;
    zdxToolbarHost* m_frame = nullptr;
    std::map<int, int> m_toggled; // command id to 1 toggled, 0 normal
};

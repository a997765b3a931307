// The window-free half of the toolbar manager: the user's toolbar map with its file,
// the built-in toolbars "Main", "Merge" and "Display", and the upgrade of toolbar
// files of the older form. User-interface thread.
#pragma once

#include "menus/CommandMaps.h"
#include "menus/Toolbar.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>

// The identifier that makes a toolbar the main toolbar, and those of the other two
// built-in toolbars.
constexpr const wchar_t* kMainToolbarId = L"{BDA84DD9-F4EB-4698-83C5-1E2B952F9AB0}";
constexpr const wchar_t* kMergeToolbarId = L"{52A33B47-3637-4544-A80A-A7648B6814E1}";
constexpr const wchar_t* kDisplayToolbarId = L"{9DAD370D-A361-4AAB-9025-D92F2A8429BF}";

// Image size of all toolbars.
enum TBDisplayMode : int
{
    kTBDisplaySmall = 0, // 24-pixel images
    kTBDisplayLarge = 1, // 32-pixel images
};

class zdxToolbarStore
{
public:
    // commands: the main window's toolbar command map; it must outlive the store.
    explicit zdxToolbarStore(const zdxCommandMap& commands) : m_commands(commands) {}

    void SetFilePath(const wxString& path) { m_path = path; }
    const wxString& FilePath() const { return m_path; }
    void SetDisplayMode(TBDisplayMode mode) { m_displayMode = mode; }
    TBDisplayMode DisplayMode() const { return m_displayMode; }

    // Fills the toolbar map from the file, or with the default toolbars (written to
    // the file at once) when the file is older than the current format or gives no
    // toolbar. Always true.
    bool LoadToolbars();
    // Writes the map (or the given one) to the file; false, with the reason in *error,
    // when it could not be written.
    bool SaveToolbars(std::string* error = nullptr);
    bool SaveToolbars(zdxToolbarMap& toolbars);

    void GenerateDefaultToolbars(zdxToolbarMap& toolbars) const;
    void GenerateDefaultMainToolbar(zdxToolbarMap& toolbars) const;
    void GenerateDefaultMergeToolbar(zdxToolbarMap& toolbars) const;
    void GenerateDefaultDisplayToolbar(zdxToolbarMap& toolbars) const;

    // The upgrade of a file of the older form (nothing starts it at start-up: an older
    // file is replaced by the defaults there).
    void UpgradeToolbarData_From_PrevVersions();
    void DoToolbarUpgrade(zdxToolbarMap& toolbars);
    // Keeps the items whose command is in the catalogue, and the separators.
    static void RemoveObsoleteItems(CToolbar& toolbar);
    static void MergeMissingTBarItems(CToolbar source, CToolbar& target);

    // Sets the hidden flag of every toolbar of that name.
    void SetToolBarState(const wxString& name, bool hidden);
    // Without a saved layout to say which toolbars show: the built-in ones show or hide
    // as at a first start (the file keeps no such flag).
    void UseDefaultStates();
    // Appends the names of all toolbars in number order.
    void GetToolbarNames(wxArrayString& names) const;

    bool DefaultsRegenerated() const { return m_defaultsRegenerated; }
    zdxToolbarMap& Toolbars() { return m_toolbars; }
    const zdxToolbarMap& Toolbars() const { return m_toolbars; }

protected:
    zdxToolbarMap m_toolbars;

private:
    void UseDefaults();
    void AddDefaultToolbar(zdxToolbarMap& toolbars, const wchar_t* name, const wchar_t* id,
                           bool hidden, const std::vector<const wchar_t*>& entries) const;

    const zdxCommandMap& m_commands;
    TBDisplayMode m_displayMode = kTBDisplaySmall;
    wxString m_path;
    bool m_defaultsRegenerated = false;
};

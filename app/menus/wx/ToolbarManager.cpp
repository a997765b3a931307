/*
 * Builds the docking toolbars from the definitions in m_toolbars and keeps windows, panes and
 * pictures in step. CreateToolbars makes a window and a pane for each definition, and the toolbar
 * name ties the three together. A change of picture size or content is a full rebuild: save the
 * positions, delete the windows, create new ones, restore the positions, show. Pane changes take
 * effect with the docking manager's Update. m_toggled outlives the windows, so toggled pictures
 * can be set again after a rebuild.
 */
#include "menus/wx/ToolbarManager.h"

#include "Config/zdConfig.h"
#include "Generated/Commands.h"
#include "ORVThemes/wx/orvAuiToolBar.h"

#include <wx/artprov.h>
#include <wx/image.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

constexpr int kGenericCommandImage = 30775;

// Commands whose tools are check tools, whatever the catalogue's style says.
const std::set<int> kCheckTools = {30032, 30033, 30034, 30036, 30037, 30038, 30039,
                                   30042, 30043, 30110, 30135, 30136, 30144, 30145,
                                   30146, 30147, 30161, 30179, 30180, 30181, 30184,
                                   30185, 30186, 30187, 30191, 30210, 30211, 30213};

// Commands first looked for on a toolbar of a given name.
const std::map<int, const wchar_t*> kPreferredToolbar = {
    {30032, L"Main"},  {30033, L"Main"},  {30034, L"Main"},  {30135, L"Main"},  {30136, L"Main"},
    {30184, L"Main"},  {30185, L"Main"},  {30186, L"Main"},  {30036, L"Merge"}, {30037, L"Merge"},
    {30038, L"Merge"}, {30039, L"Merge"}, {30042, L"Merge"}, {30145, L"Merge"}, {30146, L"Merge"},
    {30147, L"Merge"}, {30191, L"Merge"}};

// SetAlpha without arguments adds the alpha channel that the per-pixel call needs; alpha 0 makes
// the single pixel transparent. It stands in for the picture of tools that show text only.
wxBitmap Blank()
{
    wxImage image(1, 1);
    image.SetRGB(0, 0, 0, 0, 0);
    image.SetAlpha();
    image.SetAlpha(0, 0, 0);
    return wxBitmap(image);
}

wxBitmap OrMissing(const wxBitmap& bitmap)
{
    return bitmap.IsOk() ? bitmap : wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_OTHER);
}

bool IsMain(const CToolbar& toolbar)
{
    return toolbar.m_id == kMainToolbarId;
}

} // namespace

CToolbarManager::~CToolbarManager()
{
    // The windows go first, because DeleteAllGUIToolbars does nothing once m_frame or m_docking is
    // null.
    DeleteAllGUIToolbars();
    m_frame = nullptr;
    m_docking = nullptr;
    ClearToggledCommandsMap();
}

// Finds the pane by the window's name, so CreateToolbar must give both the same one. GetPane
// answers an unknown name with an empty pane, which becomes null here. The pointer leads into the
// docking manager's own data, so use it at once and do not store it.
wxAuiPaneInfo* CToolbarManager::PaneOf(const wxAuiToolBar& window) const
{
    if (!m_docking)
        return nullptr;
    wxAuiPaneInfo& pane = m_docking->GetPane(window.GetName());
    return pane.IsOk() ? &pane : nullptr;
}

void CToolbarManager::CreateToolbars()
{
    if (!m_docking || !m_frame)
        return;
    // Forgets the windows without destroying them, so a rebuild has to call DeleteAllGUIToolbars
    // first.
    m_windows.clear();
    for (auto& [number, toolbar] : m_toolbars) {
        CToolbar copy = toolbar;
        wxAuiToolBar* window = CreateToolbar(copy);
        if (IsMain(toolbar))
            m_frame->SetMainAuiToolBar(window);
    }
    // New tools start with their normal picture, so the toggled ones are set again before the
    // layout.
    ApplyToggledBitmaps();
    m_docking->Update();
    SaveToolbars();
}

wxAuiToolBar* CToolbarManager::CreateToolbar(CToolbar& toolbar)
{
    const wxBitmap blank = Blank();
    long style = 0;
    bool images = true;
    if (IsMain(toolbar)) {
        // State 2 gives text with blank pictures, state 3 text and pictures, any other value
        // pictures alone.
        const int state = zdConfig::Instance()->m_mainToolbarState;
        // The tools a narrow window has no room for stay reachable behind the overflow
        // arrow.
        style = (state == 2 || state == 3 ? wxAUI_TB_TEXT : 0) | wxAUI_TB_OVERFLOW;
        images = state != 2;
    }
    auto* window = new orvThemes::orvAuiToolBar(m_frame->ToolbarParent(), wxID_ANY,
                                                wxDefaultPosition, wxDefaultSize, style);
    window->SetName(toolbar.m_name);
    const TBDisplayMode mode = DisplayMode();
    for (const CToolbarItem& item : toolbar.m_items) {
        if (item.m_separator) {
            window->AddSeparator();
            continue;
        }
        int imageId = static_cast<int>(CommandNumber(item.m_command.bitmap.wc_str()));
        if (imageId == 0)
            imageId = kGenericCommandImage;
        wxBitmap image;
        wxBitmap disabled;
        if (mode == kTBDisplaySmall || mode == kTBDisplayLarge) {
            const ImageSizeType size = mode == kTBDisplaySmall ? kImageSize24 : kImageSize32;
            image = zdBmpProvider::GetBmp(imageId, size, kIconNormal);
            disabled = zdBmpProvider::GetBmp(imageId, size, kIconDisabled);
        }
        image = images ? OrMissing(image) : blank;
        disabled = images ? OrMissing(disabled) : blank;
        AddToolbarItem(*window, item, image, disabled);
        window->Realize();
    }
    // Sizes the window for all its tools; the main pane takes the resulting height as its minimum
    // below.
    window->Realize();
    m_windows[static_cast<int>(m_windows.size())] = window;
    wxAuiPaneInfo pane;
    if (IsMain(toolbar)) {
        pane.Name(toolbar.m_name)
            .Top()
            .Dock()
            .CloseButton(false)
            .CaptionVisible(false)
            .TopDockable(true)
            .LeftDockable(false)
            .RightDockable(false)
            .BottomDockable(false)
            .DestroyOnClose(true)
            .DockFixed(true)
            .MinSize(wxSize(-1, window->GetSize().y));
    } else {
        // ToolbarPane sets the dockable flags back to their defaults, so it must come before the
        // call that forbids the top side.
        pane.Name(toolbar.m_name)
            .Caption(toolbar.m_name)
            .ToolbarPane()
            .Bottom()
            .TopDockable(false)
            .LeftDockable(true)
            .RightDockable(true)
            .BottomDockable(true);
    }
    pane.Row(0).Position(0);
    m_docking->AddPane(window, pane);
    return window;
}

void CToolbarManager::AddToolbarItem(wxAuiToolBar& window, const CToolbarItem& item,
                                     const wxBitmap& image, const wxBitmap& disabled)
{
    const wxItemKind kind = kCheckTools.count(item.m_commandId) ? wxITEM_CHECK : wxITEM_NORMAL;
    window.AddTool(item.m_commandId, item.m_label, image, disabled, kind, item.m_label,
                   item.m_command.Description, nullptr);
}

// pane must be the docking manager's own object, because it is told apart by address; a copy would
// be counted as its own neighbour.
std::vector<const wxAuiPaneInfo*>
CToolbarManager::ShownRowNeighbours(const wxAuiPaneInfo& pane) const
{
    std::vector<const wxAuiPaneInfo*> neighbours;
    for (const auto& [number, window] : m_windows) {
        const wxAuiPaneInfo* other = PaneOf(*window);
        if (other && other != &pane && other->IsShown() && other->dock_row == pane.dock_row &&
            other->dock_direction == pane.dock_direction && other->dock_layer == pane.dock_layer)
            neighbours.push_back(other);
    }
    return neighbours;
}

// Carries the stored m_hidden flags over to the panes. Rebuilds need this because CreateToolbar
// does not set the visibility.
bool CToolbarManager::DisplayToolbars()
{
    if (!m_docking || !m_frame)
        return false;
    for (const auto& [number, window] : m_windows) {
        const auto toolbar = CToolbar::FindTBDataItem(m_toolbars, window->GetName());
        if (toolbar == m_toolbars.end())
            return false;
        if (wxAuiPaneInfo* pane = PaneOf(*window))
            pane->Show(!toolbar->second.m_hidden);
    }
    m_docking->Update();
    return true;
}

bool CToolbarManager::ShowToolbar(const wxString& name, bool show)
{
    const auto toolbar = CToolbar::FindTBDataItem(m_toolbars, name);
    if (name.empty() || toolbar == m_toolbars.end())
        return false;
    // Stored before the pane is looked for, so the wish holds for the next DisplayToolbars even
    // when this call returns false for want of a pane.
    toolbar->second.m_hidden = !show;
    if (!m_docking)
        return false;
    wxAuiPaneInfo& pane = m_docking->GetPane(name);
    if (!pane.IsOk())
        return false;
    const std::vector<const wxAuiPaneInfo*> neighbours = ShownRowNeighbours(pane);
    if (pane.rect.width == 0 && !neighbours.empty()) {
        // Never laid out: behind the shown toolbars of its dock row.
        int behind = 0;
        // With shown neighbours 120 and 80 pixels wide the position becomes 200.
        for (const wxAuiPaneInfo* other : neighbours)
            behind += other->rect.width;
        pane.Position(behind);
    }
    pane.Show(show);
    m_docking->Update();
    return true;
}

bool CToolbarManager::ShowAllToolbars(bool show)
{
    if (!m_docking || !m_frame)
        return false;
    for (const auto& [number, window] : m_windows) {
        const auto toolbar = CToolbar::FindTBDataItem(m_toolbars, window->GetName());
        if (toolbar == m_toolbars.end())
            return false;
        toolbar->second.m_hidden = !show;
        if (wxAuiPaneInfo* pane = PaneOf(*window))
            pane->Show(show);
        m_docking->Update();
    }
    return true;
}

bool CToolbarManager::ToggleHideShowToolbar(const wxString& name)
{
    const auto toolbar = CToolbar::FindTBDataItem(m_toolbars, name);
    if (name.empty() || toolbar == m_toolbars.end())
        return false;
    // The hidden flag is just the wanted visibility: a hidden toolbar passes true and gets shown.
    return ShowToolbar(name, toolbar->second.m_hidden);
}

bool CToolbarManager::RefreshAllToolbars()
{
    if (!DeleteAllGUIToolbars())
        return false;
    // No positions are carried over here, so the panes start at row 0, position 0 as CreateToolbar
    // places them.
    CreateToolbars();
    DisplayToolbars();
    return true;
}

bool CToolbarManager::ChangeDisplayImageSize(ImageSizeType size, bool)
{
    if (!m_docking)
        return false;
    // Must be set before the rebuild, since CreateToolbar reads DisplayMode to choose the picture
    // size. A size other than kImageSize24 counts as large.
    const TBDisplayMode mode = size == kImageSize24 ? kTBDisplaySmall : kTBDisplayLarge;
    SetDisplayMode(mode);
    zdConfig::Instance()->m_toolbarMode = mode;
    zdxToolbarPositions positions;
    // Read while the panes still exist; the deletion below detaches them.
    SaveToolbarPositions(positions);
    if (!DeleteAllGUIToolbars())
        return false;
    CreateToolbars();
    RestoreToolbarPositions(positions);
    DisplayToolbars();
    // Works on the pane rectangles, which the Update inside DisplayToolbars has just laid out.
    AdjustToolbarsPos();
    if (m_frame)
        m_frame->UpdateToolbarMenu();
    return true;
}

// Returns true even when the file could not be written: the new toolbars are in use then, and only
// saveError tells of the failure. saveError is not touched on success.
bool CToolbarManager::SaveToolbarChangesAndReload(zdxToolbarMap toolbars, std::string* saveError)
{
    if (!m_docking)
        return false;
    zdxToolbarPositions positions;
    SaveToolbarPositions(positions);
    if (!DeleteAllGUIToolbars())
        return false;
    ClearToolbarLists();
    m_toolbars = std::move(toolbars);
    std::string error;
    if (!SaveToolbars(&error) && saveError)
        *saveError = error.empty() ? std::string("the file could not be written") : error;
    CreateToolbars();
    RestoreToolbarPositions(positions);
    DisplayToolbars();
    return true;
}

// Keyed by name, because a rebuild numbers the windows anew. Hidden toolbars get no entry, and
// RestoreToolbarPositions leaves those where CreateToolbar put them.
void CToolbarManager::SaveToolbarPositions(zdxToolbarPositions& positions)
{
    for (const auto& [number, window] : m_windows) {
        const wxAuiPaneInfo* pane = PaneOf(*window);
        if (pane && pane->IsShown())
            positions[window->GetName()] = {pane->dock_direction, pane->dock_layer, pane->dock_row,
                                            pane->dock_pos};
    }
}

void CToolbarManager::RestoreToolbarPositions(const zdxToolbarPositions& positions)
{
    for (const auto& [number, window] : m_windows) {
        const auto place = positions.find(window->GetName());
        wxAuiPaneInfo* pane = PaneOf(*window);
        if (place == positions.end() || !pane)
            continue;
        pane->Direction(place->second.direction)
            .Layer(place->second.layer)
            .Row(place->second.row)
            .Position(place->second.position);
    }
}

void CToolbarManager::AdjustToolbarsPos(bool)
{
    if (!m_docking)
        return;
    bool changed = false;
    for (const auto& [number, window] : m_windows) {
        wxAuiPaneInfo* pane = PaneOf(*window);
        if (!pane || !pane->IsShown())
            continue;
        const std::vector<const wxAuiPaneInfo*> neighbours = ShownRowNeighbours(*pane);
        if (neighbours.empty())
            continue;
        // edge ends as the smallest right edge among the neighbours. With one neighbour at x 0 and
        // 100 wide, a pane at x 140 moves to 100, which closes the gap; a pane at 100 or less
        // stays.
        int edge = neighbours.front()->rect.GetRight() + 1;
        for (const wxAuiPaneInfo* neighbour : neighbours)
            edge = std::min(edge, neighbour->rect.x + neighbour->rect.width);
        if (edge < pane->rect.x) {
            wxAuiPaneInfo moved = *pane;
            moved.rect.x = edge;
            moved.dock_pos = edge;
            // SafeSet takes over the layout values but leaves the pane's window and frame pointers
            // alone.
            pane->SafeSet(moved);
            changed = true;
        }
    }
    if (changed)
        m_docking->Update();
}

void CToolbarManager::SetToolbarsBestSize()
{
    for (const auto& [number, window] : m_windows)
        if (wxAuiPaneInfo* pane = PaneOf(*window))
            pane->BestSize(window->GetSize());
}

// Tries the toolbar preferred for the command, then takes the first window in number order that
// has the tool. False means that no toolbar has it; when there is no picture for the state, the
// tool keeps its present one and the result is still true.
bool CToolbarManager::ApplyToggledBitmap(int commandId, bool toggled)
{
    wxAuiToolBar* window = nullptr;
    const auto preferred = kPreferredToolbar.find(commandId);
    if (preferred != kPreferredToolbar.end()) {
        wxAuiToolBar* named = GetwxToolbarObj(preferred->second);
        if (named && named->FindTool(commandId))
            window = named;
    }
    for (auto it = m_windows.begin(); !window && it != m_windows.end(); ++it)
        if (it->second->FindTool(commandId))
            window = it->second;
    if (!window)
        return false;
    // The toolkit's docking toolbar takes its image size from the pictures themselves,
    // so the display mode says which size the tools show.
    const ImageListIconState state = toggled ? kIconToggled : kIconNormal;
    wxBitmap image;
    if (DisplayMode() == kTBDisplaySmall)
        image = zdBmpProvider::GetBmp24(commandId, state);
    else if (DisplayMode() == kTBDisplayLarge)
        image = zdBmpProvider::GetBmp32(commandId, state);
    if (image.IsOk())
        window->SetToolBitmap(commandId, image);
    return true;
}

void CToolbarManager::SetToggledBitmap(int commandId, bool toggled)
{
    const auto found = m_toggled.find(commandId);
    if (found != m_toggled.end() && found->second == (toggled ? 1 : 0))
        return;
    // Recorded even when no toolbar has the tool now, so a later rebuild can show the state. A
    // repeated call with the same state stops above and spares the picture look-up.
    m_toggled[commandId] = toggled ? 1 : 0;
    ApplyToggledBitmap(commandId, toggled);
}

void CToolbarManager::ApplyToggledBitmaps()
{
    // Only state 1 needs work, because CreateToolbar has already given the tools their normal
    // picture.
    for (const auto& [commandId, state] : m_toggled)
        if (state == 1)
            ApplyToggledBitmap(commandId, true);
}

wxAuiToolBar* CToolbarManager::GetwxToolbarObj(const wxString& name) const
{
    if (name.empty())
        return nullptr;
    for (const auto& [number, window] : m_windows)
        if (window->GetName() == name)
            return window;
    return nullptr;
}

// Detaching comes before Destroy, or the docking manager would keep a pane for a dead window.
// Without a docking manager or frame nothing is touched, and the rebuilds stop on the false
// result.
bool CToolbarManager::DeleteAllGUIToolbars()
{
    if (!m_docking || !m_frame)
        return false;
    for (const auto& [number, window] : m_windows) {
        if (wxAuiPaneInfo* pane = PaneOf(*window)) {
            pane->Hide();
            m_docking->DetachPane(window);
        }
        window->Destroy();
    }
    m_windows.clear();
    return true;
}

// Drops the window pointers without destroying anything, so DeleteAllGUIToolbars, which works from
// m_windows, has to run before it.
void CToolbarManager::ClearToolbarLists()
{
    m_windows.clear();
    m_toolbars.clear();
}

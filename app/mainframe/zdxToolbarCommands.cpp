/*
 * Serves the toolbar and theme commands through a table of id ranges, in which RunToolbarCommand
 * runs the first row that holds the event's id. Handlers reach the toolbars through the frame's
 * manager; where there is none they leave the toolbars alone but still report the command as
 * carried out. ShowToolbarMenu builds a context menu whose commands come back through the same
 * table, with the toolbar's name travelling in the help string. The View menu items find their
 * toolbar by label instead, so a label has to match the toolbar's name.
 */
#include "mainframe/zdxToolbarCommands.h"

#include "Config/zdConfig.h"
#include "ORVThemes/ThemeLibrary.h"
#include "dialogs/ToolBarConfig.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxContextMenuPopup.h"
#include "menus/CommandGroups.h"
#include "services/PromptService.h"
#include "services/SettingsSaving.h"

#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include <algorithm>
#include <iterator>

namespace {

// The range holds 21 ids, one for each of the first 21 places in the theme library.
constexpr int kFirstThemeId = 30287;
constexpr int kLastThemeId = 30307;

// The toolbar a View menu item names by its label.
wxString ToolbarOfItem(ZandolinXFrame& frame, int id)
{
    wxMenuBar* bar = frame.GetMenuBar();
    wxMenuItem* item = bar ? bar->FindItem(id) : nullptr;
    // The label text comes without mnemonic marks and accelerator, so it can serve as a toolbar
    // name. A missing menu bar or item gives an empty name.
    return item ? item->GetItemLabelText() : wxString();
}

// The dialog edits a copy; only OK with a change hands it to the manager.
bool CustomizeToolbars(ZandolinXFrame& frame, const wxCommandEvent&)
{
    CToolbarManager* manager = frame.ToolbarManager();
    if (!manager)
        return true;
    ToolBarConfig dialog(&frame, manager->Toolbars(), *manager,
                         CommandGroupNames(frame.MenuCommands()));
    if (dialog.ShowModal() != wxID_OK || !dialog.Changed())
        return true;
    std::string error;
    // A true result can still come with an error text: the new toolbars are then in use, but their
    // file was not written. The View menu is therefore loaded again in both cases, before the
    // message is shown.
    if (!manager->SaveToolbarChangesAndReload(dialog.Toolbars(), &error))
        return true;
    frame.LoadViewMenu();
    if (!error.empty())
        ErrorMsg(wxString::Format(_("The toolbars could not be saved to \"%s\": %s.\nThe change "
                                    "lasts for this run only."),
                                  manager->FilePath(), wxString::FromUTF8(error)));
    return true;
}

// The toolbar context menu's items carry the toolbar's name as their help string.
bool HideToolbar(ZandolinXFrame& frame, const wxCommandEvent& event)
{
    // The help string is the one ShowToolbarMenu gave the item. An event that does not come from a
    // menu hides nothing.
    auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject());
    if (CToolbarManager* toolbars = frame.ToolbarManager(); toolbars && menu)
        toolbars->ShowToolbar(menu->GetHelpString(event.GetId()), false);
    return true;
}

bool ShowAllToolbars(ZandolinXFrame& frame, const wxCommandEvent&)
{
    if (CToolbarManager* toolbars = frame.ToolbarManager())
        toolbars->ShowAllToolbars(true);
    return true;
}

template <ImageSizeType Size> bool IconSize(ZandolinXFrame& frame, const wxCommandEvent&)
{
    if (CToolbarManager* toolbars = frame.ToolbarManager()) {
        // The size has to be changed before the refresh, which would otherwise still work with the
        // former one.
        toolbars->ChangeDisplayImageSize(Size, false);
        toolbars->RefreshAllToolbars();
    }
    return true;
}

template <int Style> bool ToolbarStyle(ZandolinXFrame& frame, const wxCommandEvent&)
{
    // Stored first, and even without a toolbar manager, so the choice is kept when there is
    // nothing to refresh.
    zdConfig::Instance()->m_mainToolbarState = Style;
    if (CToolbarManager* toolbars = frame.ToolbarManager())
        toolbars->RefreshAllToolbars();
    return true;
}

bool ShowHideToolbar(ZandolinXFrame& frame, const wxCommandEvent& event)
{
    const wxString name = ToolbarOfItem(frame, event.GetId());
    if (CToolbarManager* toolbars = frame.ToolbarManager(); toolbars && !name.empty())
        toolbars->ToggleHideShowToolbar(name);
    return true;
}

// The theme at the item's place in the library becomes current everywhere.
bool ChooseTheme(ZandolinXFrame& frame, const wxCommandEvent& event)
{
    orvThemes::ThemeLibrary& themes = orvThemes::ThemeLibrary::Get();
    auto entry = themes.begin();
    // Id 30290 gives position 3 and so three steps from the first theme. The walk stops at the
    // end, so an id past the last theme changes nothing.
    for (int position = event.GetId() - kFirstThemeId; position > 0 && entry != themes.end();
         --position)
        ++entry;
    if (entry == themes.end())
        return true;
    themes.SetCurrentIterator(entry);
    frame.ApplyNewTheme();
    // The choice is kept by name, not by its place in the library.
    zdConfig::Instance()->m_selectedTheme = wxString::FromUTF8((*entry)->name_);
    SaveChangedSettings();
    return true;
}

// Both ends belong to the range; a single command has the same id in both.
struct ToolbarHandler
{
    int firstId;
    int lastId;
    bool (*run)(ZandolinXFrame&, const wxCommandEvent&);
};

const ToolbarHandler kToolbarHandlers[] = {
    {15350, 15350, &CustomizeToolbars},
    {30769, 30769, &HideToolbar},
    {30770, 30770, &ShowAllToolbars},
    {30208, 30208, &ShowAllToolbars},
    {30765, 30765, &IconSize<kImageSize24>},
    {30771, 30771, &IconSize<kImageSize24>},
    {30767, 30767, &IconSize<kImageSize32>},
    {30773, 30773, &IconSize<kImageSize32>},
    {30283, 30283, &ToolbarStyle<3>},
    {30284, 30284, &ToolbarStyle<1>},
    {30285, 30285, &ToolbarStyle<2>},
    {kFirstToolbarItemId, kLastToolbarItemId, &ShowHideToolbar},
    {kFirstThemeId, kLastThemeId, &ChooseTheme},
};

} // namespace

std::vector<int> ToolbarCommandHandlerIds()
{
    std::vector<int> ids;
    // Ranges are written out id by id: the toolbar items give 11 ids and the themes 21, besides
    // the single ones.
    for (const ToolbarHandler& handler : kToolbarHandlers)
        for (int id = handler.firstId; id <= handler.lastId; ++id)
            ids.push_back(id);
    return ids;
}

bool RunToolbarCommand(ZandolinXFrame& frame, const wxCommandEvent& event)
{
    const int id = event.GetId();
    const auto handler =
        std::find_if(std::begin(kToolbarHandlers), std::end(kToolbarHandlers),
                     [id](const ToolbarHandler& h) { return id >= h.firstId && id <= h.lastId; });
    // An id outside the table gives false without a call; the handlers in the table return true on
    // every path.
    return handler != std::end(kToolbarHandlers) && handler->run(frame, event);
}

std::optional<zdxCommandState> GetToolbarItemState(ZandolinXFrame& frame, int id)
{
    CToolbarManager* toolbars = frame.ToolbarManager();
    if (!toolbars)
        return std::nullopt;
    zdxCommandState state;
    // Enabled as soon as the manager has any toolbar, not just the one asked about. The check
    // needs a valid pane with a window, so an item whose label matches no pane keeps the default.
    state.enabled = !toolbars->Toolbars().empty();
    const wxAuiPaneInfo& pane = frame.DockManager().GetPane(ToolbarOfItem(frame, id));
    if (state.enabled && pane.IsOk() && pane.window)
        state.checked = pane.IsShown();
    return state;
}

void ShowToolbarMenu(ZandolinXFrame& frame, const wxString& toolbar)
{
    CToolbarManager* toolbars = frame.ToolbarManager();
    if (!toolbars)
        return;
    wxMenu menu;
    menu.AppendSeparator();
    menu.Append(15350, _("Customize Toolbar..."), toolbar);
    menu.AppendSeparator();
    menu.AppendRadioItem(30765, _("Small Icons"));
    menu.AppendRadioItem(30767, _("Large Icons"));
    // Neighbouring radio items form one group, so checking one clears the other.
    menu.Check(toolbars->DisplayMode() == kTBDisplayLarge ? 30767 : 30765, true);
    menu.AppendSeparator();
    // The third argument is the help string from which HideToolbar learns what to hide; the label
    // is only for the user.
    menu.Append(30769, _("Hide Toolbar - ") + toolbar, toolbar);
    menu.Append(30770, _("Show All"));
    PopUpMenu(frame, menu, frame.ScreenToClient(wxGetMousePosition()));
}

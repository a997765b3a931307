/*
 * Builds the menu bar from the menu layout and the command map, fits it to the active session and
 * takes it apart again. The item slots are the shared state: they hold plain pointers to items
 * that may stand in a menu or be held out of it, so deleting an item must also clear the slots
 * that name it. The command map has to be filled before CreateMenuBar, and CaptureItemSlots has to
 * run while the items still stand in the bar.
 */
#include "menus/wx/AppMenus.h"

#include "Config/zdConfig.h"
#include "Generated/CommandsXMLWriter.h"
#include "menus/MenuConfigFiles.h"
#include "menus/MenuIndexList.h"
#include "menus/MenuItemText.h"
#include "menus/wx/AcceleratorTable.h"
#include "menus/wx/MergeMenu.h"
#include "menus/wx/PerModeMenus.h"

#include <wx/translation.h>
#include <wx/window.h>

#include <vector>

namespace {

int KeyMapMode()
{
    return zdConfig::Instance()->m_keyMapMode;
}

wxItemKind KindOf(const wxString& style)
{
    if (style == wxS("Check"))
        return wxITEM_CHECK;
    if (style == wxS("Radio"))
        return wxITEM_RADIO;
    return wxITEM_NORMAL;
}

} // namespace

void zdxAppMenus::InitToolbarAndMenuCommandTables()
{
    m_commands.InitToolbarAndMenuCommandTables();
}

void zdxAppMenus::LoadCommandsXML()
{
    if (m_commands.LoadCommandsXML(GetCommandsXmlPath(), KeyMapMode()))
        ZDxSetAccelTable();
}

int zdxAppMenus::CreateMenuBar()
{
    // The bar is made before the file is read, so results 1 and 2 leave a new bar without menus.
    // With an empty command map the file is still read and its failure reported, but m_menuBar
    // keeps its earlier value.
    if (!m_commands.MenuCommands().empty())
        m_menuBar = new wxMenuBar();
    const zdxMenuLayout layout = ReadMenuLayout(GetMenuConfigXmlPath());
    if (layout.result != zdxMenuLayoutResult::kBuilt)
        return static_cast<int>(layout.result);
    if (m_commands.MenuCommands().empty())
        return 0;
    for (const zdxMenuEntry& entry : layout.menus) {
        wxMenu* menu = new wxMenu();
        AddMenu(entry.children, *menu);
        m_menuBar->Append(menu, wxGetTranslation(entry.label));
    }
    return 0;
}

void zdxAppMenus::AddMenu(const std::vector<zdxMenuEntry>& entries, wxMenu& menu)
{
    for (const zdxMenuEntry& entry : entries) {
        switch (entry.kind) {
        case zdxMenuEntry::Kind::Menu: {
            wxMenu* sub = new wxMenu();
            AddMenu(entry.children, *sub);
            menu.Append(new wxMenuItem(&menu, wxID_ANY, wxGetTranslation(entry.label), wxString(),
                                       wxITEM_NORMAL, sub));
            break;
        }
        case zdxMenuEntry::Kind::Command: {
            CommandObject command;
            // A name missing from the command map, or a command without a label, adds no item and
            // the rest of the menu is built as usual.
            if (!m_commands.FindMenuCommand(entry.idName, command) || command.Label.empty())
                break;
            menu.Append(command.CommandId(), ComposeMenuItemText(command, KeyMapMode()),
                        command.Description, KindOf(command.Style));
            break;
        }
        case zdxMenuEntry::Kind::Separator:
            menu.AppendSeparator();
            break;
        }
    }
}

// Runs before an item is deleted, so that no slot is left pointing at freed memory. The loop goes
// on after a match, since the same item may be named by more than one slot.
void zdxAppMenus::ForgetSlotsOf(const wxMenuItem* item)
{
    for (wxMenuItem** slot : m_slots.ItemSlots())
        if (*slot == item)
            *slot = nullptr;
    if (m_slots.firstToolbarItem == item)
        m_slots.firstToolbarItem = nullptr;
}

void zdxAppMenus::DeleteMenus(wxMenu* menu)
{
    if (!menu)
        return;
    const wxMenuItemList& items = menu->GetMenuItems();
    // Remove takes items out of the menu's own list, so the loop walks a copy.
    const std::vector<wxMenuItem*> copy(items.begin(), items.end());
    for (wxMenuItem* item : copy) {
        wxMenuItem* out = menu->Remove(item);
        if (!out)
            continue;
        // The submenu is emptied first: deleting its item also deletes the submenu with whatever
        // is still in it, and slots naming those inner items would not be cleared.
        if (wxMenu* sub = out->GetSubMenu())
            DeleteMenus(sub);
        ForgetSlotsOf(out);
        delete out;
    }
    if (menu == m_slots.mergeMenu)
        m_slots.mergeMenu = nullptr;
}

void zdxAppMenus::DeleteMenubars(bool deleteItems)
{
    if (m_menuBar) {
        // The first menu is removed as many times as there were menus, because the others move up
        // after each removal.
        for (std::size_t count = m_menuBar->GetMenuCount(); count > 0; --count) {
            wxMenu* menu = m_menuBar->Remove(0);
            const bool wasMerge = menu == m_slots.mergeMenu;
            DeleteMenus(menu);
            delete menu;
            if (wasMerge)
                m_slots.mergeMenu = nullptr;
        }
        // A Merge menu still set here was not in the bar. The local pointer is needed because
        // DeleteMenus clears the slot before the menu itself is deleted.
        if (wxMenu* merge = m_slots.mergeMenu) {
            DeleteMenus(merge);
            delete merge;
            m_slots.mergeMenu = nullptr;
        }
    }
    if (!deleteItems)
        return;
    for (wxMenuItem** slot : m_slots.ItemSlots()) {
        // The slot is emptied and the item cleared from the other slots before deletion, so an
        // item held in two slots is deleted once.
        wxMenuItem* item = *slot;
        *slot = nullptr;
        ForgetSlotsOf(item);
        // An item still standing in a menu belongs to that menu.
        if (item && !item->GetMenu())
            delete item;
    }
    m_slots.firstToolbarItem = nullptr;
}

void zdxAppMenus::FillMenuIndexes()
{
    ::FillMenuIndexes(GetMenuConfigXmlPath(), m_menuIndexes);
}

int zdxAppMenus::GetMenuIndex(const wxString& label) const
{
    // The leading :: picks the free function; the plain name would find this member, which takes
    // one argument.
    return ::GetMenuIndex(m_menuIndexes, label);
}

void zdxAppMenus::ZDxSetAccelTable()
{
    if (wxWindow* window = m_host.AcceleratorWindow())
        InstallAcceleratorTable(*window, m_commands.AcceleratorList());
}

void zdxAppMenus::CaptureItemSlots()
{
    if (!m_menuBar)
        return;
    const struct
    {
        const wchar_t* name;
        wxMenuItem*& slot;
    } slots[] = {{L"ID_OPTIONS_COMPARE_COLUMN_RANGES", m_slots.compareColumnRanges},
                 {L"ID_OPTIONS_IGNORE_COLUMN_RANGES", m_slots.ignoreColumnRanges},
                 {L"ID_FILE_PREVIEW_FIRST", m_slots.previewFirst},
                 {L"ID_FILE_PREVIEW_SECOND", m_slots.previewSecond},
                 {L"ID_FILE_PREVIEW_THIRD", m_slots.previewThird},
                 {L"ID_FILE_PRINT_FIRST", m_slots.printFirst},
                 {L"ID_FILE_PRINT_SECOND", m_slots.printSecond},
                 {L"ID_FILE_PRINT_THIRD", m_slots.printThird}};
    // A command not found in the bar gives null, which overwrites whatever the slot held, so an
    // item already taken out would be lost from its slot.
    for (const auto& entry : slots)
        entry.slot = m_menuBar->FindItem(CommandIdOf(entry.name));
}

void zdxAppMenus::LoadMergeMenu()
{
    if (!m_menuBar)
        return;
    zdxMenuContext context{*m_menuBar, m_slots, m_host.ActiveSession()};
    ::LoadMergeMenu(context, m_menuIndexes);
}

void zdxAppMenus::ZDxUpdateAppMenuBar()
{
    if (!m_menuBar)
        return;
    // The session is fetched once and handed to the following steps through the context.
    const zdxMenuSession session = m_host.ActiveSession();
    zdxMenuContext context{*m_menuBar, m_slots, session};
    ::LoadMergeMenu(context, m_menuIndexes);
    LoadOptionsMenu(context);
    LoadFileMenu(context);
    LoadViewMenu(context, m_host);
    LoadOptionsBinaryMenu(context);
    LoadFolderSyncSessionMenu(context);
    ZDxSetAccelTable();
}

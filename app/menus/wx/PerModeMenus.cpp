/*
 * Rebuilds the File, Options, View and Session menus for the compare mode of the active session.
 * The Load functions find their top menu by title and move items between the bar and
 * context.slots: TakeOut stores an item in its slot, InsertAt puts it back, and a look-up
 * beforehand keeps it from going in twice. The slots live across calls, so an item taken out in
 * one mode can return in a later one. The Toolbars, Themes and Sync Folders submenus are filled
 * with new items instead.
 */
#include "menus/wx/PerModeMenus.h"

#include "appgui/MenuListHelpers.h"
#include "menus/CommandObject.h"
#include "menus/PerModeTables.h"
#include "menus/wx/CommandImages.h"
#include "menus/wx/MenuEdits.h"
#include "menus/wx/ToolbarManager.h"
#include "sessions/stSessionSettings.h"

#include <wx/aui/framemanager.h>
#include <wx/translation.h>

namespace {

// Ties a command name to its slot through a pointer to member, so one loop can serve the slots of
// whichever zdxMenuItemSlots the context holds.
struct SlotOf
{
    const wchar_t* name;
    wxMenuItem* zdxMenuItemSlots::*slot;
};

// The print and preview items in the order the File menu is rebuilt in.
const SlotOf kTakenFirst[] = {
    {L"ID_FILE_PRINT_FIRST", &zdxMenuItemSlots::printFirst},
    {L"ID_FILE_PRINT_SECOND", &zdxMenuItemSlots::printSecond},
    {L"ID_FILE_PREVIEW_FIRST", &zdxMenuItemSlots::previewFirst},
    {L"ID_FILE_PREVIEW_SECOND", &zdxMenuItemSlots::previewSecond},
    {L"ID_FILE_PRINT_THIRD", &zdxMenuItemSlots::printThird},
    {L"ID_FILE_PREVIEW_THIRD", &zdxMenuItemSlots::previewThird},
};

struct ReinsertedItem
{
    SlotOf item;
    bool threeWayOnly;
};

// LoadFileMenu inserts these one after the other, so this is the order in which they stand behind
// Print Result.
const ReinsertedItem kPutBack[] = {
    {{L"ID_FILE_PREVIEW_FIRST", &zdxMenuItemSlots::previewFirst}, false},
    {{L"ID_FILE_PREVIEW_SECOND", &zdxMenuItemSlots::previewSecond}, false},
    {{L"ID_FILE_PREVIEW_THIRD", &zdxMenuItemSlots::previewThird}, true},
    {{L"ID_FILE_PRINT_FIRST", &zdxMenuItemSlots::printFirst}, false},
    {{L"ID_FILE_PRINT_SECOND", &zdxMenuItemSlots::printSecond}, false},
    {{L"ID_FILE_PRINT_THIRD", &zdxMenuItemSlots::printThird}, true},
};

// Counts separators and submenu entries too, as insert positions do, but does not look inside
// submenus.
int DirectPosition(wxMenu& menu, int id)
{
    int position = 0;
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->GetId() == id)
            return position;
        ++position;
    }
    return wxNOT_FOUND;
}

// The menu that directly holds the item labelled so (searched from menu down), and
// the item's id; null when there is none.
wxMenu* HolderOf(wxMenuBar& bar, wxMenu& menu, const wchar_t* text, int& id)
{
    id = FindItemByText(menu, text);
    if (id == wxNOT_FOUND)
        return nullptr;
    wxMenu* holder = nullptr;
    bar.FindItem(id, &holder);
    return holder;
}

// Does nothing when sub already has the id, so repeated calls add no second entry. An item refused
// at position still belongs to this function and is deleted.
void AppendSyncItem(wxMenu& sub, const wchar_t* text, const wchar_t* name, int imageId,
                    size_t position)
{
    const int id = CommandIdOf(name);
    if (sub.FindItem(id))
        return;
    wxMenuItem* item = new wxMenuItem(&sub, id, wxGetTranslation(text));
    const wxBitmap image = zdBmpProvider::GetBmp16(imageId, kIconNormal);
    if (image.IsOk())
        item->SetBitmap(image);
    if (!InsertAt(sub, position, item))
        delete item;
}

bool HasSeparator(wxMenu& menu)
{
    for (wxMenuItem* item : menu.GetMenuItems())
        if (item->IsSeparator() || (item->GetSubMenu() && HasSeparator(*item->GetSubMenu())))
            return true;
    return false;
}

void InsertSeparator(wxMenu& menu, size_t position)
{
    wxMenuItem* separator = new wxMenuItem(&menu, wxID_SEPARATOR);
    if (!InsertAt(menu, position, separator))
        delete separator;
}

} // namespace

void LoadFileMenu(zdxMenuContext& context)
{
    wxMenu* file = FindTopMenu(context.bar, wxS("File"));
    if (!file)
        return;
    if (!context.session.present)
        return;
    const int mode = context.session.mode;
    if (IsTextMode(mode) || IsBinaryMode(mode)) {
        for (const SlotOf& entry : kTakenFirst) {
            const int id = CommandIdOf(entry.name);
            // An item whose slot is still null is left where it stands; the second loop then finds
            // it in the bar and skips it.
            if (BarHolds(context.bar, id) && context.slots.*entry.slot)
                TakeOut(file, id, context.slots.*entry.slot);
        }
        // Looked up after the removal, which can shift Print Result. With it at 6 the items go in
        // at 7, 8, 9 and so on; position moves on only after a successful insert, so a null slot
        // leaves no gap.
        const int printResult = DirectPosition(*file, CommandIdOf(wxS("ID_FILE_PRINT_RESULT")));
        if (printResult == wxNOT_FOUND)
            return;
        size_t position = static_cast<size_t>(printResult) + 1;
        for (const ReinsertedItem& entry : kPutBack) {
            if (entry.threeWayOnly && mode != kModeText3)
                continue;
            wxMenuItem* item = context.slots.*entry.item.slot;
            if (!BarHolds(context.bar, CommandIdOf(entry.item.name)) &&
                InsertAt(*file, position, item))
                ++position;
        }
    } else if (IsFolderMode(mode)) {
        for (const ReinsertedItem& entry : kPutBack) {
            const int id = CommandIdOf(entry.item.name);
            if (BarHolds(context.bar, id))
                TakeOut(file, id, context.slots.*entry.item.slot);
        }
    }
}

void LoadOptionsMenu(zdxMenuContext& context)
{
    wxMenu* options = FindTopMenu(context.bar, wxS("&Options"));
    if (!options || !context.session.present)
        return;
    const int compareId = CommandIdOf(wxS("ID_OPTIONS_COMPARE_COLUMN_RANGES"));
    const int ignoreId = CommandIdOf(wxS("ID_OPTIONS_IGNORE_COLUMN_RANGES"));
    zdxMenuItemSlots& slots = context.slots;
    const int mode = context.session.mode;
    if (IsTextMode(mode)) {
        // The compare item goes in at 2 before the ignore item at 3. In the reverse order the
        // insert at 2 would push the ignore item on to 4.
        if (!BarHolds(context.bar, compareId))
            InsertAt(*options, 2, slots.compareColumnRanges);
        if (!BarHolds(context.bar, ignoreId))
            InsertAt(*options, 3, slots.ignoreColumnRanges);
    } else if (IsFolderMode(mode) || IsBinaryMode(mode)) {
        if (BarHolds(context.bar, compareId))
            TakeOut(options, compareId, slots.compareColumnRanges);
        if (BarHolds(context.bar, ignoreId))
            TakeOut(options, ignoreId, slots.ignoreColumnRanges);
    }
}

void LoadOptionsBinaryMenu(zdxMenuContext& context)
{
    wxMenu* options = FindTopMenu(context.bar, wxS("&Options"));
    if (!options || !context.session.present)
        return;
    zdxMenuItemSlots& slots = context.slots;
    const struct
    {
        const wchar_t* text;
        wxMenuItem*& slot;
    } submenus[] = {{L"F&ile Ignore Options", slots.fileIgnore},
                    {L"Folder Mode Filters", slots.folderFilters},
                    {L"F&older Ignore Options", slots.folderIgnore}};
    const int mode = context.session.mode;
    if (IsBinaryMode(mode) || IsTextMode(mode)) {
        // Text sessions keep the file options; binary ones lose all three.
        wxMenu* holder = options;
        // Index 0 is the file options, so text sessions start at 1. holder ends as the menu the
        // last submenu was taken from, or stays options when none was found, and the separators
        // are changed there.
        for (std::size_t i = IsTextMode(mode) ? 1 : 0; i < 3; ++i) {
            int id = wxNOT_FOUND;
            if (wxMenu* menu = HolderOf(context.bar, *options, submenus[i].text, id)) {
                TakeOut(menu, id, submenus[i].slot);
                holder = menu;
            }
        }
        // Old separators go before new ones are set, or they would pile up with each rebuild.
        DeleteFirstSeparator(*holder);
        DeleteFirstSeparator(*holder);
        if (IsBinaryMode(mode)) {
            InsertSeparator(*holder, 3);
            return;
        }
        // Text layout: separator at 5, file options at 6, separator at 7; each position counts the
        // entries placed before it.
        InsertSeparator(*holder, 5);
        if (FindItemByText(*options, submenus[0].text) == wxNOT_FOUND)
            InsertAt(*holder, 6, slots.fileIgnore);
        InsertSeparator(*holder, 7);
        return;
    }
    // While the folderFilters slot is null the folder path changes nothing; the slot is filled
    // when a text or binary session takes that submenu out.
    if (!IsFolderMode(mode) || !slots.folderFilters)
        return;
    const int fileIgnore = FindItemByText(*options, submenus[0].text);
    const int folderFilters = FindItemByText(*options, submenus[1].text);
    const int folderIgnore = FindItemByText(*options, submenus[2].text);
    DeleteFirstSeparator(*options);
    // The filters submenu is edited even while it is out, so its item comes from the bar or else
    // from the slot.
    wxMenuItem* filters =
        folderFilters != wxNOT_FOUND ? context.bar.FindItem(folderFilters) : slots.folderFilters;
    wxMenu* filtersMenu = filters ? filters->GetSubMenu() : nullptr;
    // DeleteFirstSeparator searches depth first and deletes only a direct item. The filters
    // submenu's own separator could be found before the second one of options, and the next call
    // would then delete nothing, so it is removed between the two calls.
    if (filtersMenu)
        DeleteFirstSeparator(*filtersMenu);
    DeleteFirstSeparator(*options);
    // Resulting layout, counted from 0: separator 3, filters 4, file options 5, folder options 6,
    // separator 7. The inserts into options run from the top down because each position counts the
    // entries above it.
    InsertSeparator(*options, 3);
    if (folderFilters == wxNOT_FOUND)
        InsertAt(*options, 4, slots.folderFilters);
    if (filtersMenu)
        InsertSeparator(*filtersMenu, 8);
    if (fileIgnore == wxNOT_FOUND)
        InsertAt(*options, 5, slots.fileIgnore);
    if (folderIgnore == wxNOT_FOUND)
        InsertAt(*options, 6, slots.folderIgnore);
    InsertSeparator(*options, 7);
}

void AddToolbarMenu(wxMenu* menu, zdxMenuItemSlots& slots, zdxMenuHost& host)
{
    CToolbarManager* manager = host.ToolbarManager();
    if (!menu || !manager)
        return;
    ZDx_RemoveMenuItems(menu);
    // Cleared together with the old items so that it cannot point at one of them; it stays null
    // when no toolbar item is added.
    slots.firstToolbarItem = nullptr;
    wxArrayString names;
    manager->GetToolbarNames(names);
    zdAuiManager* docking = host.DockingManager();
    for (unsigned i = 0; i < names.size(); ++i) {
        const int id = ToolbarMenuItemId(i);
        if (id < 0)
            break;
        wxMenuItem* item = menu->AppendCheckItem(id, names[i]);
        if (i == 0)
            slots.firstToolbarItem = item;
        if (docking) {
            // For an unknown name GetPane returns an empty pane whose window is null; such an item
            // stays unchecked.
            const wxAuiPaneInfo& pane = docking->GetPane(names[i]);
            if (pane.window)
                item->Check(pane.IsShown());
        }
    }
    menu->AppendSeparator();
    wxMenuItem* small = menu->AppendRadioItem(CommandIdOf(wxS("ID_VIEW_TOOLBAR_SMALL_SIZE")),
                                              wxGetTranslation(wxS("Small Icons")));
    wxMenuItem* large = menu->AppendRadioItem(CommandIdOf(wxS("ID_VIEW_TOOLBAR_LARGE_SIZE")),
                                              wxGetTranslation(wxS("Large Icons")));
    // The separator also ends the radio group. Without it the size and the text choices would form
    // one group and exclude each other.
    menu->AppendSeparator();
    menu->AppendRadioItem(CommandIdOf(wxS("ID_VIEW_TBB_ICON_TEXT")),
                          wxGetTranslation(wxS("Icons and Text")));
    menu->AppendRadioItem(CommandIdOf(wxS("ID_VIEW_TBB_ICON_ONLY")),
                          wxGetTranslation(wxS("Icons only")));
    menu->AppendRadioItem(CommandIdOf(wxS("ID_VIEW_TBB_TEXT_ONLY")),
                          wxGetTranslation(wxS("Text only")));
    (manager->DisplayMode() == kTBDisplayLarge ? large : small)->Check(true);
    menu->AppendSeparator();
    menu->AppendCheckItem(CommandIdOf(wxS("ID_VIEW_TOOLBAR_SHOWALLTOOLBARS")),
                          wxGetTranslation(wxS("Show All")));
}

void AddThemesToMenuBar(wxMenuBar* bar, const std::vector<wxString>& themeNames)
{
    wxMenu* view = bar ? FindTopMenu(*bar, wxS("&View")) : nullptr;
    const int id = view ? FindItemByText(*view, wxS("Themes")) : wxNOT_FOUND;
    wxMenuItem* item = id == wxNOT_FOUND ? nullptr : bar->FindItem(id);
    wxMenu* themes = item && item->GetMenu() ? item->GetSubMenu() : nullptr;
    if (!themes)
        return;
    // Only ids of the theme range are deleted, so fixed entries with other ids stay. The inner
    // loop runs until no direct item has the id, which also clears duplicates.
    for (int theme = kFirstThemeItemId; theme <= kLastThemeItemId; ++theme)
        while (wxMenuItem* old = themes->FindChildItem(theme))
            themes->Destroy(old);
    int next = kFirstThemeItemId;
    for (const wxString& name : themeNames) {
        if (next > kLastThemeItemId)
            break;
        themes->AppendCheckItem(next++, name);
    }
}

void LoadViewMenu(zdxMenuContext& context, zdxMenuHost& host)
{
    wxMenu* view = FindTopMenu(context.bar, wxS("&View"));
    const int toolbarsId = view ? FindItemByText(*view, wxS("&Toolbars")) : wxNOT_FOUND;
    if (toolbarsId == wxNOT_FOUND)
        return;
    CToolbarManager* manager = host.ToolbarManager();
    // Without toolbars the call ends here, so the themes and the browser items are not touched
    // either.
    if (!manager || manager->Toolbars().empty()) {
        context.bar.Enable(toolbarsId, false);
        return;
    }
    context.bar.Enable(toolbarsId, true);
    wxMenu* holder = nullptr;
    wxMenuItem* toolbars = context.bar.FindItem(toolbarsId, &holder);
    if (!toolbars || !toolbars->GetSubMenu())
        return;
    AddToolbarMenu(toolbars->GetSubMenu(), context.slots, host);
    AddThemesToMenuBar(&context.bar, host.ThemeNames());
    const int browser = FindItemByText(*holder, wxS("Toggle Browser View"));
    if (browser == wxNOT_FOUND || !context.session.present)
        return;
    const int mode = context.session.mode;
    // Binary sessions disable the browser view but keep the web browser entry enabled; folder
    // sessions disable both.
    context.bar.Enable(browser, !IsFolderMode(mode) && !IsBinaryMode(mode));
    const int web = FindItemByText(*holder, wxS("Open File in Web Browser"));
    if (web != wxNOT_FOUND)
        context.bar.Enable(web, !IsFolderMode(mode));
}

void LoadFolderSyncSessionMenu(zdxMenuContext& context)
{
    wxMenu* session = FindTopMenu(context.bar, wxS("&Session"));
    if (!session || !context.session.present)
        return;
    const wchar_t* const syncText = L"Sync Folders...";
    int id = wxNOT_FOUND;
    // Other modes take the entry out of whichever menu holds it and keep it in the slot for a
    // later kModeFolder3 session.
    if (context.session.mode != kModeFolder3) {
        if (wxMenu* holder = HolderOf(context.bar, *session, syncText, id))
            TakeOut(holder, id, context.slots.syncFolders);
        return;
    }
    id = FindItemByText(*session, syncText);
    if (id == wxNOT_FOUND) {
        if (!context.slots.syncFolders || !InsertAt(*session, 2, context.slots.syncFolders))
            return;
        id = FindItemByText(*session, syncText);
        if (id == wxNOT_FOUND)
            return;
    }
    wxMenuItem* item = context.bar.FindItem(id);
    wxMenu* sub = item ? item->GetSubMenu() : nullptr;
    if (!sub)
        return;
    const int folderImage = CommandIdOf(wxS("ID_MODE_FOLDER"));
    const int syncImage = CommandIdOf(wxS("ORV_SYNC_FOLDERS_MODE"));
    // Traced with two entries and no separator: "1 to 3" goes in at 2, the first separator at 2
    // pushes it to 3, "2 to 3" follows at 4, the second separator at 5, then "3 to 1" at 6 and "3
    // to 2" at 7. The next call finds the ids and a separator and adds nothing.
    AppendSyncItem(*sub, L"Synchronize 1 to 3", L"ID_MODE_FOLDER_SYNC_1_3_POP", folderImage, 2);
    // Asked once, before the first separator goes in; asked again for the second one, the answer
    // would be no.
    const bool addSeparators = !HasSeparator(*sub);
    if (addSeparators)
        InsertSeparator(*sub, 2);
    AppendSyncItem(*sub, L"Synchronize 2 to 3", L"ID_MODE_FOLDER_SYNC_2_3_POP", folderImage, 4);
    if (addSeparators)
        InsertSeparator(*sub, 5);
    AppendSyncItem(*sub, L"Synchronize 3 to 1", L"ID_MODE_FOLDER_SYNC_3_1_POP", syncImage, 6);
    AppendSyncItem(*sub, L"Synchronize 3 to 2", L"ID_MODE_FOLDER_SYNC_3_2_POP", folderImage, 7);
}

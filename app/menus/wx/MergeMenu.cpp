/*
 * Fits the Merge menu to the active session. LoadMergeMenu decides whether the menu belongs in the
 * bar, then finds the Advanced Merge entry and the Accept All submenu by label and hands them on
 * as a MergeMenus to the text or the folder path. Both paths take out commands that do not fit the
 * mode, relabel entries already in the bar and make absent ones at fixed positions. The bar owns
 * the menu while it stands there, and context.slots.mergeMenu keeps it while it is out.
 */
#include "menus/wx/MergeMenu.h"

#include "appgui/MenuListHelpers.h"
#include "menus/CommandObject.h"
#include "menus/MenuIndexList.h"
#include "menus/PerModeTables.h"
#include "menus/wx/CommandImages.h"
#include "menus/wx/MenuEdits.h"
#include "sessions/stSessionSettings.h"

#include <wx/translation.h>

#include <algorithm>
#include <iterator>

namespace {

const wchar_t* const kMergeTitle = L"&Merge";

int Id(const wchar_t* name)
{
    return CommandIdOf(name);
}

// The new label, carrying over the shortcut text after the old label's last TAB.
void RelabelKeepingShortcut(wxMenuItem& item, const wxString& text)
{
    wxString label = wxGetTranslation(text);
    const wxString old = item.GetItemLabel();
    // From an old label ending in a TAB and "Ctrl+M " the trimmed "Ctrl+M" is carried over behind
    // a new TAB; a shortcut of blanks only is dropped.
    if (old.Contains(wxS("\t"))) {
        wxString shortcut = old.AfterLast(wxS('\t'));
        shortcut.Trim(true);
        if (!shortcut.empty())
            label += wxS('\t') + shortcut;
    }
    item.SetItemLabel(label);
}

// The label alone. The toolkit keeps showing the shortcut it once gave an entry when
// the entry's label drops it, so such an entry is made anew in its place.
void Relabel(wxMenuItem& item, const wxString& text)
{
    const wxString label = wxGetTranslation(text);
    wxMenu* menu = item.GetMenu();
    // An item outside a menu has no place to be remade in, one with a submenu would lose it, and a
    // label without a TAB shows no shortcut; for these, setting the label is enough.
    if (!menu || item.GetSubMenu() || !item.GetItemLabel().Contains(wxS("\t"))) {
        item.SetItemLabel(label);
        return;
    }
    const wxMenuItemList& items = menu->GetMenuItems();
    const auto at = std::find(items.begin(), items.end(), &item);
    const std::size_t position = static_cast<std::size_t>(std::distance(items.begin(), at));
    auto* fresh = new wxMenuItem(menu, item.GetId(), label, item.GetHelp(), item.GetKind());
    if (item.GetBitmap().IsOk())
        fresh->SetBitmap(item.GetBitmap());
    // Both states are read before Destroy deletes the item; after that neither this function nor
    // its caller may use the reference.
    const bool enabled = item.IsEnabled();
    const bool checked = item.IsCheckable() && item.IsChecked();
    menu->Destroy(&item);
    // The menu is one entry shorter now, so the old position is still within its end: the last of
    // five items, at position 4, goes back behind the remaining four.
    if (!InsertAt(*menu, position, fresh)) {
        delete fresh;
        return;
    }
    fresh->Enable(enabled);
    if (fresh->IsCheckable())
        fresh->Check(checked);
}

// The image an added entry shows: towards a higher pane or towards a lower one.
wxBitmap MergeImage(bool towardsHigher)
{
    return zdBmpProvider::GetBmp16(
        Id(towardsHigher ? L"ID_MERGE_FIRST_TO_SECOND" : L"ID_MERGE_SECOND_TO_FIRST"), kIconNormal);
}

struct Entry
{
    const wchar_t* name;
    const wchar_t* label;
    bool towardsHigher;
    bool keepShortcut;
};

// Searches the whole bar, so an entry found elsewhere is relabelled where it stands and position
// counts only for a new one. A new entry gets no shortcut text.
void KeepOrAdd(wxMenuBar& bar, wxMenu& menu, std::size_t position, const Entry& entry)
{
    const int id = Id(entry.name);
    if (wxMenuItem* item = bar.FindItem(id)) {
        if (entry.keepShortcut)
            RelabelKeepingShortcut(*item, entry.label);
        else
            Relabel(*item, entry.label);
        return;
    }
    wxMenuItem* item = new wxMenuItem(&menu, id, wxGetTranslation(entry.label));
    const wxBitmap image = MergeImage(entry.towardsHigher);
    if (image.IsOk())
        item->SetBitmap(image);
    if (!InsertAt(menu, position, item))
        delete item;
}

// Takes the entries out of menu when they are present where the lookup says.
void TakeOutMergeItems(wxMenu& menu, std::initializer_list<const wchar_t*> names, wxMenuBar* bar,
                       wxMenu* presentIn)
{
    for (const wchar_t* name : names) {
        const int id = Id(name);
        // With a bar given, the command counts as present in any of its menus; without one only
        // presentIn is searched, so a caller must pass one of the two.
        const bool present =
            bar ? bar->FindItem(id) != nullptr : presentIn->FindItem(id) != nullptr;
        if (present)
            ZDx_RemoveMenu(&menu, id, nullptr);
    }
}

const std::initializer_list<const wchar_t*> kThreeWayBlockMerges = {
    L"ID_MERGE_SECOND_TO_THIRD", L"ID_MERGE_THIRD_TO_SECOND", L"ID_MERGE_FIRST_TO_THIRD",
    L"ID_MERGE_THIRD_TO_FIRST"};
const std::initializer_list<const wchar_t*> kAcceptFromPanes = {
    L"ID_MERGE_ACCEPT_FROM_FIRST_TO_SECOND", L"ID_MERGE_ACCEPT_FROM_FIRST_TO_THIRD",
    L"ID_MERGE_ACCEPT_FROM_SECOND_TO_FIRST", L"ID_MERGE_ACCEPT_FROM_SECOND_TO_THIRD",
    L"ID_MERGE_ACCEPT_FROM_THIRD_TO_FIRST",  L"ID_MERGE_ACCEPT_FROM_THIRD_TO_SECOND"};

struct MergeMenus
{
    wxMenu* merge = nullptr; // the menu that holds the Accept All entry
    wxMenu* acceptAll = nullptr;
    wxMenu* advanced = nullptr; // null in folder sessions
};

// One pass over the menus of a text session: secondPair picks the label set, takeOutFirst only
// moves the removal before or after the relabelling. It dereferences menus.advanced, so
// LoadMergeMenu ends early when a text session's Advanced Merge entry has no submenu.
void TextStep(wxMenuBar& bar, const MergeMenus& menus, bool secondPair, bool takeOutFirst)
{
    auto takeOut = [&] {
        TakeOutMergeItems(*menus.merge, kThreeWayBlockMerges, &bar, nullptr);
        TakeOutMergeItems(*menus.acceptAll, kAcceptFromPanes, nullptr, menus.acceptAll);
    };
    if (takeOutFirst)
        takeOut();
    for (const zdxMergeLabel& label : kBlockMergeLabels)
        if (wxMenuItem* item = bar.FindItem(label.commandId))
            RelabelKeepingShortcut(*item, secondPair ? label.secondPair : label.firstPair);
    for (const zdxMergeLabel& label : kAdvancedMergeLabels)
        if (wxMenuItem* item = menus.advanced->FindItem(label.commandId))
            Relabel(*item, secondPair ? label.secondPair : label.firstPair);
    KeepOrAdd(bar, *menus.acceptAll, 0,
              {L"ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME", L"Accept from Left Frame", true, true});
    KeepOrAdd(bar, *menus.acceptAll, 1,
              {L"ID_MERGE_ACCEPT_ALL_FROM_RIGHT_FRAME", L"Accept from Right Frame", false, true});
    if (!takeOutFirst)
        takeOut();
}

// In kModeText3 pane 1 gives one step with first-pair labels and pane 3 one with second-pair
// labels; pane 2 matches no test, so the labels stay as they were. kModeText uses the first pair
// whatever the pane.
void TextSession(wxMenuBar& bar, const MergeMenus& menus, const zdxMenuSession& session)
{
    if (session.activePane == 0)
        TextStep(bar, menus, false, true);
    if (session.activePane == 1 || session.mode == kModeText)
        TextStep(bar, menus, false, false);
    if (session.activePane == 3 && session.mode == kModeText3)
        TextStep(bar, menus, true, false);
}

void RelabelFirstPair(wxMenuBar& bar)
{
    for (const zdxMergeLabel& label : kBlockMergeLabels)
        if (wxMenuItem* item = bar.FindItem(label.commandId))
            RelabelKeepingShortcut(*item, label.firstPair);
}

// Each folder mode loses the left and right frame entries. kModeFolder and kModeFolderSync also
// lose the commands for a third pane; kModeFolder then gets its two accept entries and
// kModeFolder3 the full set.
void FolderSession(wxMenuBar& bar, const MergeMenus& menus, int mode)
{
    TakeOutMergeItems(
        *menus.acceptAll,
        {L"ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME", L"ID_MERGE_ACCEPT_ALL_FROM_RIGHT_FRAME"}, nullptr,
        menus.acceptAll);
    if (mode == kModeFolder || mode == kModeFolderSync) {
        TakeOutMergeItems(*menus.merge, kThreeWayBlockMerges, &bar, nullptr);
        TakeOutMergeItems(
            *menus.acceptAll,
            {L"ID_MERGE_ACCEPT_FROM_FIRST_TO_THIRD", L"ID_MERGE_ACCEPT_FROM_SECOND_TO_THIRD",
             L"ID_MERGE_ACCEPT_FROM_THIRD_TO_FIRST", L"ID_MERGE_ACCEPT_FROM_THIRD_TO_SECOND"},
            nullptr, menus.acceptAll);
    }
    if (mode == kModeFolder) {
        RelabelFirstPair(bar);
        KeepOrAdd(
            bar, *menus.acceptAll, 0,
            {L"ID_MERGE_ACCEPT_FROM_FIRST_TO_SECOND", L"Accept from First To Second", true, false});
        KeepOrAdd(bar, *menus.acceptAll, 1,
                  {L"ID_MERGE_ACCEPT_FROM_SECOND_TO_FIRST", L"Accept from Second To First", false,
                   false});
        return;
    }
    if (mode != kModeFolder3)
        return;
    RelabelFirstPair(bar);
    const Entry blocks[] = {{L"ID_MERGE_SECOND_TO_THIRD", L"Merge Second To Third", true, false},
                            {L"ID_MERGE_THIRD_TO_SECOND", L"Merge Third To Second", false, false},
                            {L"ID_MERGE_FIRST_TO_THIRD", L"Merge First To Third", true, false},
                            {L"ID_MERGE_THIRD_TO_FIRST", L"Merge Third To First", false, false}};
    // The counter moves on for kept entries as well, so the places are fixed at 3 to 6: if only
    // "Merge Third To First" is absent, it goes in at 6.
    std::size_t position = 3;
    for (const Entry& entry : blocks)
        KeepOrAdd(bar, *menus.merge, position++, entry);
    const Entry accepts[] = {
        {L"ID_MERGE_ACCEPT_FROM_FIRST_TO_SECOND", L"Accept from First To Second", true, false},
        {L"ID_MERGE_ACCEPT_FROM_FIRST_TO_THIRD", L"Accept from First To Third", true, false},
        {L"ID_MERGE_ACCEPT_FROM_SECOND_TO_FIRST", L"Accept from Second To First", false, false},
        {L"ID_MERGE_ACCEPT_FROM_SECOND_TO_THIRD", L"Accept from Second To Third", true, false},
        {L"ID_MERGE_ACCEPT_FROM_THIRD_TO_FIRST", L"Accept from Third To First", false, false},
        {L"ID_MERGE_ACCEPT_FROM_THIRD_TO_SECOND", L"Accept from Third To Second", false, false}};
    position = 0;
    for (const Entry& entry : accepts)
        KeepOrAdd(bar, *menus.acceptAll, position++, entry);
}

// The entry labelled so (without mnemonics and shortcut) in menu or its submenus.
wxMenuItem* FindByLabel(wxMenuBar& bar, wxMenu& menu, const wchar_t* text, wxMenu*& holder)
{
    // The text search yields only an id, so the bar is asked for the item and its direct menu;
    // holder is not touched when the label is not found.
    const int id = menu.FindItem(wxGetTranslation(text));
    return id == wxNOT_FOUND ? nullptr : bar.FindItem(id, &holder);
}

// The Merge menu in the bar, put back from the slot (or made) at its place in the
// menu configuration when it is out; null when it has no place.
wxMenu* MergeMenuInBar(zdxMenuContext& context, const std::vector<wxString>& menuIndexes)
{
    wxMenuBar& bar = context.bar;
    int index = bar.FindMenu(wxGetTranslation(kMergeTitle));
    if (index == wxNOT_FOUND) {
        index = GetMenuIndex(menuIndexes, wxGetTranslation(wxS("Merge")));
        // The bar accepts an insert from 0 up to its menu count: with five menus, index 5 appends
        // and index 6 is refused.
        if (index == wxNOT_FOUND || static_cast<size_t>(index) > bar.GetMenuCount())
            return nullptr;
        // A menu made here is empty and has no Advanced Merge entry, so LoadMergeMenu ends right
        // after placing it.
        if (!context.slots.mergeMenu)
            context.slots.mergeMenu = new wxMenu();
        bar.Insert(static_cast<size_t>(index), context.slots.mergeMenu,
                   wxGetTranslation(kMergeTitle));
    }
    return bar.GetMenu(static_cast<size_t>(index));
}

} // namespace

void LoadMergeMenu(zdxMenuContext& context, const std::vector<wxString>& menuIndexes)
{
    if (!context.session.present)
        return;
    wxMenuBar& bar = context.bar;
    const int mode = context.session.mode;
    if (!IsTextMode(mode) && !IsFolderMode(mode)) {
        const int index = bar.FindMenu(wxGetTranslation(kMergeTitle));
        // Remove hands the menu over to the caller, so the slot must take it; when the menu is
        // already out, the slot keeps the pointer it has.
        if (index != wxNOT_FOUND)
            context.slots.mergeMenu = bar.Remove(static_cast<size_t>(index));
        return;
    }
    wxMenu* merge = MergeMenuInBar(context, menuIndexes);
    if (!merge)
        return;
    MergeMenus menus;
    wxMenu* advancedHolder = nullptr;
    wxMenuItem* advanced = FindByLabel(bar, *merge, L"Advanced Merge", advancedHolder);
    if (!advanced)
        return;
    const bool text = IsTextMode(mode);
    // Folder sessions keep the Advanced Merge entry but disabled, and menus.advanced stays null
    // for them.
    advanced->Enable(text);
    if (text && !(menus.advanced = advanced->GetSubMenu()))
        return;
    // The search starts in the menu that holds Advanced Merge; the menu that directly holds Accept
    // All becomes menus.merge, where block merges are later added and taken out.
    wxMenuItem* acceptAll = FindByLabel(bar, *advancedHolder, L"Accept All", menus.merge);
    if (!acceptAll || !(menus.acceptAll = acceptAll->GetSubMenu()))
        return;
    if (text)
        TextSession(bar, menus, context.session);
    else
        FolderSession(bar, menus, mode);
}

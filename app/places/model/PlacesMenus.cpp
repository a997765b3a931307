/*
 * Decides which entries the explorer and the Places list offer, as plain data without any window.
 * Both menus are built from top to bottom out of groups that end in a separator, an entry whose id
 * is 0. What appears depends on the compare mode and on whether the selection holds only folders,
 * only files or both. The counts also choose between singular and plural labels.
 */
#include "places/model/PlacesMenus.h"

#include <wx/intl.h>

namespace {

constexpr int kOpenFirstImage = 30001, kOpenSecondImage = 30002, kOpenThirdImage = 30003,
              kRefreshImage = 30045, kNewSessionImage = 30219, kNew3WayImage = 30080,
              kTerminalImage = 30228, kDeleteImage = 30200;

// An image of 0 means no picture; PopUpPlacesMenu then sets no bitmap.
void Add(PlacesMenu& menu, int id, const wxString& label, int image = 0)
{
    menu.push_back({id, label, image});
}

void SeparatorIfNeeded(PlacesMenu& menu)
{
    // Keeps a separator from opening the menu or following another one.
    if (!menu.empty() && menu.back().id != 0)
        menu.push_back({});
}

wxString OpenFilesLabel(int files)
{
    return files == 1 ? _("Open File in Default Application")
                      : _("Open Files in Default Application");
}

// The load entries of panes 1, 2 (and 3 in modes 2 and 4) from firstId on, and a
// separator.
void AddLoadItems(PlacesMenu& menu, int firstId, int mode)
{
    // The ids are counted up from firstId, so the command ids of the three panes must stay
    // consecutive in both menus' command sets.
    Add(menu, firstId, _("Load into the First Frame"), kOpenFirstImage);
    Add(menu, firstId + 1, _("Load into the Second Frame"), kOpenSecondImage);
    if (mode == 2 || mode == 4)
        Add(menu, firstId + 2, _("Load into the Third Frame"), kOpenThirdImage);
    menu.push_back({});
}

} // namespace

bool IsPlacesFolderMode(int mode)
{
    // In these modes the panes are loaded with folders, in the others with files; both menus use
    // this to decide whether loading is offered.
    return mode == 1 || mode == 2 || mode == 7;
}

wxString DeleteLabel(int folders, int files)
{
    // Two folders give "Delete Directories", one folder and one file the mixed label.
    if (folders > 0 && files > 0)
        return _("Delete Files/Directories");
    if (folders > 0)
        return folders == 1 ? _("Delete Directory") : _("Delete Directories");
    return files == 1 ? _("Delete File") : _("Delete Files");
}

DeleteQuestion DeleteQuestionFor(int count, bool singleIsFolder, const wxString& singleName)
{
    // From two items on, the name and kind are ignored; below that the question names the single
    // item.
    if (count >= 2)
        return {wxString::Format(_("Do you really want to delete these (%d) items?"), count),
                _("Confirm deleting more files")};
    if (singleIsFolder)
        return {_("Do you really want to delete the folder \"") + singleName +
                    "\" and everything that it contains?",
                _("Confirm deleting folder")};
    return {_("Do you really want to delete the file \"") + singleName + "\" ?",
            _("Confirm deleting file")};
}

PlacesMenu ExplorerMenu(const ExplorerMenuState& s)
{
    PlacesMenu menu;
    // A click beside the items gives an empty menu, without even the filter entry.
    if (!s.hitItem)
        return menu;
    if (s.hasRecord) {
        using namespace ExplorerCommand;
        if (s.hitIsFolder) {
            // One of the two is shown, so the root can be either set or restored, never both at
            // once.
            if (s.rootMode == 0)
                Add(menu, kSetRoot, _("Set Directory as Root"));
            else
                Add(menu, kRestoreRoot, _("Restore Default Root"));
            menu.push_back({});
        }
        const bool folderMode = IsPlacesFolderMode(s.compareMode);
        // True for a folder in a folder mode and for a file in a file mode, so a pane is never
        // offered the wrong kind. This looks at the clicked item, while the groups below go by the
        // selection counts.
        if (s.hitIsFolder == folderMode)
            AddLoadItems(menu, kLoadFirst, s.compareMode);
        Add(menu, kNewSession, _("Load in new Session"), kNewSessionImage);
        Add(menu, kNew3WaySession, _("Load in new 3-way Session"), kNew3WayImage);
        menu.push_back({});
        // A mixed selection makes both flags false and so loses Refresh, Open and Terminal, but
        // keeps Delete.
        const bool onlyFolders = s.folders > 0 && s.files == 0;
        const bool onlyFiles = s.files > 0 && s.folders == 0;
        if (onlyFolders) {
            Add(menu, kRefresh, _("Refresh"), kRefreshImage);
            SeparatorIfNeeded(menu);
        }
        if (onlyFiles) {
            Add(menu, kOpenFiles, OpenFilesLabel(s.files));
            SeparatorIfNeeded(menu);
        }
        if (onlyFolders && s.hitIsFolder && folderMode) {
            Add(menu, kTerminal, _("Open Terminal Here"), kTerminalImage);
            SeparatorIfNeeded(menu);
        }
        if (s.folders + s.files > 0) {
            Add(menu, kDelete, DeleteLabel(s.folders, s.files), kDeleteImage);
            SeparatorIfNeeded(menu);
        }
    }
    // For one selected file clicked in mode 3 the menu reads: two load entries, two session
    // entries, Open File, Delete File, then this entry and Home, with a separator after each of
    // the first four groups.
    Add(menu, ExplorerCommand::kSetFilters, _("Set Filters..."));
    if (s.hasRecord)
        Add(menu, ExplorerCommand::kHome, _("Home"));
    return menu;
}

PlacesMenu PlaceListMenu(const PlaceListMenuState& s)
{
    using namespace PlaceListCommand;
    PlacesMenu menu;
    const bool onlyFolders = s.folders > 0 && s.files == 0;
    const bool onlyFiles = s.files > 0 && s.folders == 0;
    const bool folderMode = IsPlacesFolderMode(s.compareMode);
    // Goes by the selection alone, there being no clicked item in this state: a mixed selection
    // gets no load entries in any mode.
    if ((onlyFolders && folderMode) || (onlyFiles && !folderMode))
        AddLoadItems(menu, kLoadFirst, s.compareMode);
    Add(menu, kNewSession, _("Load in new Session"), kNewSessionImage);
    Add(menu, kNew3WaySession, _("Load in new 3-way Session"), kNew3WayImage);
    menu.push_back({});
    if (onlyFolders) {
        Add(menu, kRefresh, _("Refresh"), kRefreshImage);
        menu.push_back({});
    }
    if (onlyFiles) {
        Add(menu, kOpenFiles, OpenFilesLabel(s.files));
        menu.push_back({});
    }
    // Two folders in mode 1 pass every folder test, giving load, session, Refresh and Terminal
    // groups.
    if (onlyFolders && folderMode) {
        Add(menu, kTerminal, _("Open Terminal Here"), kTerminalImage);
        menu.push_back({});
    }
    // Comes last and adds no separator, so the menu does not end in one.
    Add(menu, kDelete, DeleteLabel(s.folders, s.files), kDeleteImage);
    return menu;
}

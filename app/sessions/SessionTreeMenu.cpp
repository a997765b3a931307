/*
 * Builds the right-click menu of the session tree as a list of plain records and translates the
 * labels while doing so. SessionTreeMenu picks the list by where the click fell; both session
 * cases share SessionEntries, while empty space falls out of the switch to the code below it. The
 * active-window flag matters for empty space alone, and the group labels for the session cases
 * alone. NewSessionKind is the second step for the ids in the new-session submenu: it turns the
 * chosen id into a mode label.
 */
#include "sessions/SessionTreeMenu.h"

#include <wx/intl.h>

namespace {

constexpr int kImageAddNewGroup = 30232;
constexpr int kImageSaveActive = 30065;
constexpr int kImageGroupAndSaveAll = 30066;
constexpr int kImageProperties = 30067;
constexpr int kImageRename = 30071;
constexpr int kImageText = 30075;
constexpr int kImageBinaryFast = 30077;
constexpr int kImageBinarySmart = 30078;
constexpr int kImageFolder = 30079;
constexpr int kImageDelete = 30200;
constexpr int kImageLoad = 30231;

zdxSessionMenuEntry Entry(int id, const char* label, int image)
{
    // wxTRANSLATE at the call sites merely marks the text for the catalogue; the lookup happens
    // here, so a menu built after a language change shows the new language.
    return {id, wxGetTranslation(label), image, {}};
}

zdxSessionMenuEntry Separator()
{
    // A default record has id 0, which is what marks a separator.
    return {};
}

std::vector<zdxSessionMenuEntry> SessionEntries(const std::vector<wxString>& groups)
{
    std::vector<zdxSessionMenuEntry> menu = {
        Entry(kMenuLoadSession, wxTRANSLATE("Load Session"), kImageLoad),
        Entry(kMenuRenameSession, wxTRANSLATE("Rename Session"), kImageRename), Separator()};
    // With no groups to offer, the submenu is left out rather than shown empty.
    if (!groups.empty()) {
        zdxSessionMenuEntry addTo{-1, _("Add To Group"), 0, {}};
        // The id encodes the position in groups: groups[3] gets 9003. A handler must therefore
        // look the id up in a list of the same order. The count caps the range at 9999, so a
        // 1001st group gets no entry instead of an id outside the range.
        for (size_t i = 0; i < groups.size() && i < size_t(kMenuAddToGroupCount); ++i)
            addTo.submenu.push_back({kMenuAddToGroupFirst + static_cast<int>(i), groups[i], 0, {}});
        menu.push_back(addTo);
    }
    menu.push_back(Entry(kMenuAddToNewGroup, wxTRANSLATE("Add to New Group"), kImageSaveActive));
    menu.push_back(Separator());
    menu.push_back(
        Entry(kMenuSessionProperties, wxTRANSLATE("Session Properties..."), kImageProperties));
    menu.push_back(Separator());
    menu.push_back(Entry(kMenuDeleteSession, wxTRANSLATE("Delete Session"), kImageDelete));
    return menu;
}

} // namespace

std::vector<zdxSessionMenuEntry> SessionTreeMenu(zdxSessionMenuCase where, bool activeWindow,
                                                 const std::vector<wxString>& groups)
{
    switch (where) {
    case zdxSessionMenuCase::kSeveral:
        return {Entry(kMenuLoadSelected, wxTRANSLATE("Load Selected Items"), kImageLoad),
                Entry(kMenuDeleteSelected, wxTRANSLATE("Delete Selected Items"), kImageDelete)};
    case zdxSessionMenuCase::kGroup:
        return {Entry(kMenuLoadGroup, wxTRANSLATE("Load Session Group"), kImageLoad),
                Entry(kMenuRenameGroup, wxTRANSLATE("Rename Session Group"), kImageRename),
                Separator(),
                Entry(kMenuAddActiveSession, wxTRANSLATE("Add Active Session"), kImageSaveActive),
                Entry(kMenuAddAllSessions, wxTRANSLATE("Add All Sessions"), kImageGroupAndSaveAll),
                Separator(),
                Entry(kMenuDeleteGroup, wxTRANSLATE("Delete Session Group"), kImageDelete)};
    case zdxSessionMenuCase::kTopSession:
    case zdxSessionMenuCase::kMemberSession:
        return SessionEntries(groups);
    case zdxSessionMenuCase::kEmptySpace:
        break;
    }
    std::vector<zdxSessionMenuEntry> menu = {
        Entry(kMenuAddNewGroup, wxTRANSLATE("Add New Group"), kImageAddNewGroup)};
    if (activeWindow) {
        menu.push_back(Entry(kMenuAddActiveToNewGroup,
                             wxTRANSLATE("Add active Session to new Group"), kImageSaveActive));
        menu.push_back(Entry(kMenuAddAllToNewGroup, wxTRANSLATE("Add All Sessions to new Group"),
                             kImageGroupAndSaveAll));
        menu.push_back(Separator());
    }
    // Id -1 marks a parent entry; the commands are in its submenu, whose ids 104 to 107 are the
    // ones NewSessionKind knows.
    zdxSessionMenuEntry add{-1, _("Add New Session"), 0, {}};
    add.submenu = {
        Entry(kMenuNewTextSession, wxTRANSLATE("Text Session"), kImageText),
        Separator(),
        Entry(kMenuNewBinaryFastSession, wxTRANSLATE("Binary Fast Session"), kImageBinaryFast),
        Entry(kMenuNewBinarySmartSession, wxTRANSLATE("Binary Smart Session"), kImageBinarySmart),
        Separator(),
        Entry(kMenuNewFolderSession, wxTRANSLATE("Folder Session"), kImageFolder)};
    menu.push_back(add);
    menu.push_back(Separator());
    if (activeWindow)
        menu.push_back(
            Entry(kMenuSaveActiveSession, wxTRANSLATE("Save Active Session"), kImageSaveActive));
    return menu;
}

wxString NewSessionKind(int id)
{
    switch (id) {
    case kMenuNewTextSession:
        return _("Text Mode | Text Mode");
    case kMenuNewBinaryFastSession:
        return _("Binary Fast Mode | Binary Fast Mode");
    case kMenuNewBinarySmartSession:
        return _("Binary Smart Mode | Binary Smart Mode");
    case kMenuNewFolderSession:
        return _("Folder Mode | Folder Mode");
    default:
        return wxString();
    }
}

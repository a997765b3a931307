#include "mainframe/zdxFolderSyncCommands.h"

#include "comparewindow/zdxComboBox.h"
#include "mainframe/CommandIds.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxCommandRows.h"
#include "mainframe/zdxSessionPage.h"

#include <wx/event.h>

namespace {

using SyncTarget = zdxCommandTarget<ZandolinXFrame>;

// The toolbar's synchronisation button and New Folder Sync Session: a folder window
// switches between comparison and synchronisation in place; any other window, or none,
// gets a new synchronisation session.
bool ToggleSynchronisation(SyncTarget& t)
{
    const int mode = CommandMode(t);
    if (mode == 1 || mode == 7)
        t.page->SwitchSynchronisation(mode == 1);
    else if (mode >= 0 && mode <= 6)
        t.frame.NewSession(7);
    return true;
}

wxString FolderBoxText(zdxSessionPage& page, int pane)
{
    const zdxComboBox* box = page.FolderBox(pane);
    return box ? box->GetValue() : wxString();
}

// The window becomes the synchronisation of folder From (side 1) to folder To (side 2),
// ready for Go; nothing is compared yet. Only the 3-way window has a third folder.
template <int From, int To> bool SynchronisePair(SyncTarget& t)
{
    const int mode = CommandMode(t);
    if (mode != 1 && mode != 2)
        return true;
    zdxSessionPage* page = t.page;
    const auto text = [&](int pane) {
        return pane == 3 && mode != 2 ? wxString() : FolderBoxText(*page, pane);
    };
    const wxString source = text(From);
    const wxString target = text(To);
    page->SwitchCompareMode(7);
    if (page->GetCompareMode() != 7)
        return true;
    page->SetPanePath(1, source);
    page->SetPanePath(2, target);
    page->EnableGoButton(true);
    return true;
}

const zdxCommandRow<ZandolinXFrame> kSyncHandlers[] = {
    {30050, &ToggleSynchronisation}, {30161, &ToggleSynchronisation},
    {30784, &SynchronisePair<1, 2>}, {30785, &SynchronisePair<1, 3>},
    {30786, &SynchronisePair<2, 1>}, {30787, &SynchronisePair<2, 3>},
    {30788, &SynchronisePair<3, 1>}, {30789, &SynchronisePair<3, 2>},
};

} // namespace

std::vector<int> FolderSyncCommandIds()
{
    return CommandIdsOf(kSyncHandlers);
}

bool RunFolderSyncCommand(ZandolinXFrame& frame, const wxCommandEvent& event)
{
    return RunCommandRow(kSyncHandlers, frame, frame.ActiveSessionPage(), event);
}

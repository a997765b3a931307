#include "mainframe/zdxSessionStoreCommands.h"

#include "mainframe/CommandIds.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxSessionPage.h"
#include "mainframe/zdxSessionTree.h"

#include <wx/intl.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <iterator>

namespace {

// The tree compares the selector it receives with the same translated texts.
template <int Selector> bool DefineSession(ZandolinXFrame&)
{
    static const char* const kSelectors[] = {wxTRANSLATE("Text Mode | Text Mode"),
                                             wxTRANSLATE("Binary Fast Mode | Binary Fast Mode"),
                                             wxTRANSLATE("Binary Smart Mode | Binary Smart Mode"),
                                             wxTRANSLATE("Folder Mode | Folder Mode"),
                                             wxTRANSLATE("Folder Sync Mode | Folder Sync Mode")};
    SessionTree().AddNewSession(wxGetTranslation(kSelectors[Selector]));
    return true;
}

bool SaveActiveSession(ZandolinXFrame& frame)
{
    zdxSessionPage* page = frame.ActiveSessionPage();
    if (!page)
        return true;
    wxString newId;
    SessionTree().SaveActiveSession(page->GetSettings(false), newId);
    if (!newId.empty())
        page->UpdateSessionGUID(newId);
    return true;
}

bool GroupAndSaveAll(ZandolinXFrame& frame)
{
    if (!frame.Sessions().empty())
        SessionTree().AddAllSessionsToNewGroup(frame.GetAllOpenSessionsProp_Instance());
    return true;
}

bool SessionProperties(ZandolinXFrame& frame)
{
    if (zdxSessionPage* page = frame.ActiveSessionPage())
        SessionTree().OpenSessionPropertiesDialog(*page, true);
    return true;
}

// Any text is taken as the new name, an empty one too.
bool RenameSession(ZandolinXFrame& frame)
{
    zdxSessionPage* page = frame.ActiveSessionPage();
    if (!page)
        return true;
    wxTextEntryDialog dialog(&frame, _("Enter new name for session:"), _("Rename Session"),
                             page->TabCaption(), wxOK | wxCANCEL);
    if (dialog.ShowModal() != wxID_OK)
        return true;
    page->SetSessionTitle(dialog.GetValue(), false);
    SessionTree().UpdateTreeItemText(page->GetSettings(false));
    return true;
}

struct Handler
{
    int id;
    bool (*run)(ZandolinXFrame&);
};

const Handler kHandlers[] = {
    {30061, &DefineSession<0>},  {30062, &DefineSession<1>},  {30063, &DefineSession<2>},
    {30064, &DefineSession<3>},  {30065, &SaveActiveSession}, {30066, &GroupAndSaveAll},
    {30067, &SessionProperties}, {30071, &RenameSession},     {30162, &DefineSession<4>},
};

} // namespace

std::vector<int> SessionStoreCommandIds()
{
    return CommandIdsOf(kHandlers);
}

bool RunSessionStoreCommand(ZandolinXFrame& frame, const wxCommandEvent& event)
{
    const auto handler = std::find_if(std::begin(kHandlers), std::end(kHandlers),
                                      [&](const Handler& h) { return h.id == event.GetId(); });
    return handler != std::end(kHandlers) && handler->run(frame);
}

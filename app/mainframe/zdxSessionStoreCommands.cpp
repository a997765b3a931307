/*
 * Maps command ids to small handlers that work on the active session page and the saved-session
 * tree. RunSessionStoreCommand looks the event's id up in kStoreHandlers and calls the handler it
 * finds with the frame, through which the handler reaches the page and the tree. A handler answers
 * true even when it had nothing to do, for example with no page open, so an id in the table does
 * not go on to the next handler.
 */
#include "mainframe/zdxSessionStoreCommands.h"

#include "mainframe/CommandIds.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxSessionPage.h"
#include "mainframe/zdxSessionTree.h"
#include "services/PromptService.h"
#include "sessions/SessionIdentity.h"

#include <wx/intl.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <iterator>

namespace {

// The tree compares the selector it receives with the same translated texts.
template <int Selector> bool DefineSession(ZandolinXFrame& frame)
{
    // wxTRANSLATE only marks the literals for the message catalog. The translation is looked up at
    // each call, so this static table is not tied to one language. Selector indexes it and must
    // stay within 0 to 4.
    static const char* const kSelectors[] = {wxTRANSLATE("Text Mode | Text Mode"),
                                             wxTRANSLATE("Binary Fast Mode | Binary Fast Mode"),
                                             wxTRANSLATE("Binary Smart Mode | Binary Smart Mode"),
                                             wxTRANSLATE("Folder Mode | Folder Mode"),
                                             wxTRANSLATE("Folder Sync Mode | Folder Sync Mode")};
    frame.SavedSessions().AddNewSession(wxGetTranslation(kSelectors[Selector]));
    return true;
}

void Tell(const wxString& text)
{
    ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOkInformation);
}

// The saved session shows on a page that may be hidden: the user is told where it went.
bool SaveActiveSession(ZandolinXFrame& frame)
{
    zdxSessionPage* page = frame.ActiveSessionPage();
    if (!page) {
        Tell(_("No session is open: there is no session to save."));
        return true;
    }
    const wxString text = page->GetSettings(false);
    wxString newId;
    // False means nothing was saved: the message below is skipped, but the command still counts as
    // handled.
    if (!frame.SavedSessions().SaveActiveSession(text, newId))
        return true;
    // With an empty id the session keeps the one it has. Otherwise the page takes over the tree's
    // id, because a later rename finds the saved session by id.
    if (!newId.empty())
        page->UpdateSessionGUID(newId);
    Tell(wxString::Format(_("Session \"%s\" saved to the Session page of Places & Sessions."),
                          SessionName(text)));
    return true;
}

bool GroupAndSaveAll(ZandolinXFrame& frame)
{
    if (!frame.Sessions().empty())
        frame.SavedSessions().AddAllSessionsToNewGroup(frame.GetAllOpenSessionsProp_Instance());
    return true;
}

bool SessionProperties(ZandolinXFrame& frame)
{
    if (zdxSessionPage* page = frame.ActiveSessionPage())
        frame.SavedSessions().OpenSessionPropertiesDialog(*page, true);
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
    // The title is set first, since the tree takes the new title from the string that GetSettings
    // builds next.
    page->SetSessionTitle(dialog.GetValue(), false);
    frame.SavedSessions().UpdateTreeItemText(page->GetSettings(false));
    return true;
}

struct StoreHandler
{
    int id;
    bool (*run)(ZandolinXFrame&);
};

// The id list and the lookup both read this table, so a new command needs one row. The template
// argument picks the selector: 30064 runs DefineSession<3>, Folder Mode, and 30162 runs
// DefineSession<4>, Folder Sync Mode.
const StoreHandler kStoreHandlers[] = {
    {30061, &DefineSession<0>},  {30062, &DefineSession<1>},  {30063, &DefineSession<2>},
    {30064, &DefineSession<3>},  {30065, &SaveActiveSession}, {30066, &GroupAndSaveAll},
    {30067, &SessionProperties}, {30071, &RenameSession},     {30162, &DefineSession<4>},
};

} // namespace

std::vector<int> SessionStoreCommandIds()
{
    return CommandIdsOf(kStoreHandlers);
}

bool RunSessionStoreCommand(ZandolinXFrame& frame, const wxCommandEvent& event)
{
    const auto handler = std::find_if(std::begin(kStoreHandlers), std::end(kStoreHandlers),
                                      [&](const StoreHandler& h) { return h.id == event.GetId(); });
    // The end test comes first, so an id without a row answers false and nothing past the array is
    // read.
    return handler != std::end(kStoreHandlers) && handler->run(frame);
}

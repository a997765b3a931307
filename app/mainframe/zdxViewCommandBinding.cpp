/*
 * Ties the main frame's menu and update events to the functions that run commands and work out
 * their states. A menu event is offered to four handlers in turn until one returns true. Update
 * events for view commands are answered from a snapshot made anew each time, while the toolbar
 * items have a binding of their own.
 */
#include "mainframe/zdxViewCommandBinding.h"

#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxCommandStateEvent.h"
#include "mainframe/zdxFolderSyncCommands.h"
#include "mainframe/zdxSessionStoreCommands.h"
#include "mainframe/zdxToolbarCommands.h"
#include "mainframe/zdxViewCommands.h"

#include <wx/aui/auibar.h>
#include <wx/event.h>

void BindViewCommands(ZandolinXFrame& frame, std::function<bool()> closing)
{
    const auto run = [&frame](wxCommandEvent& event) {
        // The order matters only for an id that several handlers know; the first to return true
        // ends the chain.
        if (!RunViewCommand(frame, event) && !RunToolbarCommand(frame, event) &&
            !RunSessionStoreCommand(frame, event) && !RunFolderSyncCommand(frame, event))
            event.Skip();
    };
    for (const auto& ids : {ViewCommandHandlerIds(), ToolbarCommandHandlerIds(),
                            SessionStoreCommandIds(), FolderSyncCommandIds()})
        for (int id : ids)
            frame.Bind(wxEVT_MENU, run, id);
    // closing is copied, because the bound handler outlives this call, and it is asked at each
    // event.
    const auto update = [&frame, closing](wxUpdateUIEvent& event) {
        ApplyCommandState(
            event, GetViewCommandState(event.GetId(), ViewCommandContextOf(frame, closing())));
    };
    for (int id : ViewCommandIds())
        frame.Bind(wxEVT_UPDATE_UI, update, id);
    frame.Bind(
        wxEVT_UPDATE_UI,
        [&frame](wxUpdateUIEvent& event) {
            ApplyCommandState(event, GetToolbarItemState(frame, event.GetId()));
        },
        kFirstToolbarItemId, kLastToolbarItemId);
    // A right-click on a toolbar offers the toolbar commands for it. The icon sizes
    // remake every toolbar, so the menu opens once the clicked toolbar has finished
    // handling its click, not from inside it.
    frame.Bind(wxEVT_AUITOOLBAR_RIGHT_CLICK, [&frame](wxAuiToolBarEvent& event) {
        auto* toolbar = dynamic_cast<wxAuiToolBar*>(event.GetEventObject());
        const wxAuiPaneInfo& pane =
            toolbar ? frame.DockManager().GetPane(toolbar) : wxAuiPaneInfo();
        if (!pane.IsOk()) {
            event.Skip();
            return;
        }
        // The name is copied into the deferred call, since pane no longer exists when that runs.
        frame.CallAfter([&frame, name = pane.name] { ShowToolbarMenu(frame, name); });
    });
}

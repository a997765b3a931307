// What the main window does with a command while another window is in front: behind a
// dialog the compare commands are off, the dialog's fields keep the clipboard keys and
// the dialog takes Close; with the frame in front everything is its own.
#include "mainframe/InactiveFrameRoute.h"

#include <wx/defs.h>

#include <gtest/gtest.h>

namespace {

using Route = zdxInactiveRoute;

struct RouteCase
{
    const char* name;
    bool updateQuery;
    int id;
    bool frameActive;
    bool focusInDialog;
    bool toolkitActive;
    Route route;
};

const RouteCase kRoutes[] = {
    // In front, nothing is filtered, not even the clipboard or Close.
    {"active: a compare command", true, 30017, true, true, false, Route::kProcess},
    {"active: paste", false, 30026, true, true, false, Route::kProcess},
    {"active: close", false, wxID_CLOSE, true, true, false, Route::kProcess},
    // Behind a dialog the catalogue's commands, first to last, are off.
    {"dialog: first catalogue command", true, 30001, false, true, false, Route::kDisable},
    {"dialog: last catalogue command", true, 30823, false, true, false, Route::kDisable},
    {"dialog: a toolbar command", true, 30032, false, true, false, Route::kDisable},
    {"dialog: below the catalogue", true, 30000, false, true, false, Route::kProcess},
    {"dialog: above the catalogue", true, 30824, false, true, false, Route::kProcess},
    // Behind another kind of window they stay as the session says.
    {"tool window: a compare command", true, 30017, false, false, false, Route::kProcess},
    // The toolkit's document commands are off behind any window.
    {"tool window: open", true, wxID_OPEN, false, false, false, Route::kDisable},
    {"tool window: close", true, wxID_CLOSE, false, false, false, Route::kDisable},
    {"tool window: close all", true, wxID_CLOSE_ALL, false, false, false, Route::kDisable},
    {"tool window: find", true, wxID_FIND, false, false, false, Route::kDisable},
    {"tool window: replace", true, wxID_REPLACE, false, false, false, Route::kDisable},
    {"tool window: exit", true, wxID_EXIT, false, false, false, Route::kProcess},
    {"tool window: preferences", true, wxID_PREFERENCES, false, false, false, Route::kProcess},
    // The clipboard belongs to the focused field, the query as much as the command.
    {"dialog: copy", false, wxID_COPY, false, true, false, Route::kLeaveToFocus},
    {"dialog: cut", false, wxID_CUT, false, true, false, Route::kLeaveToFocus},
    {"tool window: paste", false, wxID_PASTE, false, false, false, Route::kLeaveToFocus},
    {"tool window: select all", false, wxID_SELECTALL, false, false, false, Route::kLeaveToFocus},
    {"dialog: the catalogue's paste", false, 30026, false, true, false, Route::kLeaveToFocus},
    {"tool window: the catalogue's paste query", true, 30026, false, false, false,
     Route::kLeaveToFocus},
    {"dialog: the catalogue's copy command", false, 30024, false, true, false, Route::kProcess},
    // Close goes to the dialog; behind another window it is dropped unless the toolkit
    // already sees the frame in front.
    {"dialog: close", false, wxID_CLOSE, false, true, false, Route::kToDialog},
    {"tool window: close", false, wxID_CLOSE, false, false, false, Route::kSwallow},
    {"not yet told: close", false, wxID_CLOSE, false, false, true, Route::kProcess},
    // Commands themselves pass: only their update queries are filtered.
    {"dialog: a compare command", false, 30017, false, true, false, Route::kProcess},
};

TEST(InactiveFrameRoute, EachCommandUnderEachFocus)
{
    for (const RouteCase& c : kRoutes) {
        zdxInactiveEvent event;
        event.updateQuery = c.updateQuery;
        event.id = c.id;
        event.frameActive = c.frameActive;
        event.focusInDialog = c.focusInDialog;
        event.toolkitActive = c.toolkitActive;
        EXPECT_EQ(InactiveFrameRoute(event), c.route) << c.name;
    }
}

// Where the route says the focus does not count, it truly changes nothing, whatever the
// kind of event or the frame's state.
TEST(InactiveFrameRoute, TheFocusLeftUnaskedNeverChangesTheRoute)
{
    int unasked = 0;
    for (int id = wxID_LOWEST; id <= 30900; ++id) {
        if (InactiveRouteReadsFocus(id) || (id > wxID_HIGHEST && id < 29990))
            continue;
        ++unasked;
        for (bool update : {false, true})
            for (bool toolkitActive : {false, true}) {
                zdxInactiveEvent event;
                event.updateQuery = update;
                event.id = id;
                event.toolkitActive = toolkitActive;
                const Route without = InactiveFrameRoute(event);
                event.focusInDialog = true;
                EXPECT_EQ(InactiveFrameRoute(event), without) << id;
            }
    }
    EXPECT_GT(unasked, 100);
}

} // namespace

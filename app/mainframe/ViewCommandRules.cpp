#include "mainframe/ViewCommandRules.h"

#include "sessions/stSessionSettings.h"

#include <algorithm>
#include <iterator>

namespace {

using ViewContext = zdxViewCommandContext;

constexpr int kFirstTheme = 30287;
constexpr int kLastTheme = 30307;

// The rows shown, Expand All, Collapse All, Refresh, the display options, word wrap,
// relational lines, the column ranges, the extension lists and the working values act on
// or through a compare window: off while there is none, their tool pictures left alone.
// With a window the other rules decide them.
constexpr int kOffWithoutWindow[] = {30032, 30033, 30034, 30038, 30039, 30040, 30042,
                                     30043, 30045, 30092, 30093, 30094, 30176, 30177,
                                     30189, 30190, 30222, 30223, 30260};

bool Always(const ViewContext&)
{
    return true;
}
bool Window(const ViewContext& c)
{
    return c.hasWindow;
}
bool Text(const ViewContext& c)
{
    return c.hasWindow && c.hasText && !c.closing;
}
bool Idle(const ViewContext& c)
{
    return !c.running;
}
bool Open(const ViewContext& c)
{
    return c.hasWindow && !c.closing;
}
// Off outside a text session.
bool TextIdle(const ViewContext& c)
{
    return c.hasText && Idle(c);
}
bool Files(const ViewContext& c)
{
    return c.hasWindow && !c.closing && (c.hasText || IsBinaryMode(c.mode));
}
bool Panes(const ViewContext& c)
{
    return Files(c) || (c.hasWindow && !c.closing && IsFolderMode(c.mode));
}
bool Binary(const ViewContext& c)
{
    return c.hasWindow && !c.closing && IsBinaryMode(c.mode);
}
bool BinaryOrFolder(const ViewContext& c)
{
    return c.hasWindow && !c.closing && (IsBinaryMode(c.mode) || IsFolderMode(c.mode));
}
// Folder commands wait for the folder views: disabled elsewhere.
bool NotFolder(const ViewContext& c)
{
    return !(c.hasWindow && IsFolderMode(c.mode));
}
bool ViewNever(const ViewContext&)
{
    return false;
}
bool Toolbars(const ViewContext& c)
{
    return c.hasToolbarManager;
}
bool HasToolbars(const ViewContext& c)
{
    return c.toolbarCount > 0;
}
bool RemoteUnlocked(const ViewContext& c)
{
    return !c.ftpLocked;
}

template <int Mode> bool ShownRows(const ViewContext& c)
{
    return c.showMode == Mode;
}
template <int Pane> bool PaneShown(const ViewContext& c)
{
    return c.paneShown[Pane];
}
template <int Rule> bool ColumnRuleIs(const ViewContext& c)
{
    return c.columnRule == Rule;
}
template <int Style> bool ToolbarStyle(const ViewContext& c)
{
    return c.toolbarStyle == Style;
}
template <int Size> bool ImageSize(const ViewContext& c)
{
    return c.imageSize == Size;
}
template <int Pane> bool Maximised(const ViewContext& c)
{
    return c.maximisedPane == Pane;
}
template <bool ViewContext::*Flag> bool Is(const ViewContext& c)
{
    return c.*Flag;
}
template <int First, int Second> bool FolderBoxesFilled(const ViewContext& c)
{
    return c.folderBoxFilled[First - 1] && c.folderBoxFilled[Second - 1];
}

struct ViewRule
{
    int id;
    bool (*applies)(const ViewContext&); // false: left to the other rules
    bool (*enabled)(const ViewContext&);
    bool (*checked)(const ViewContext&) = nullptr;
    // A rule whose check mark is only set while the command is on: off, its item and
    // tool picture are left as they are.
    bool checkedWhileOff = true;
};

const ViewRule kViewRules[] = {
    // The show modes of a binary or folder session (the text session's own rules cover
    // text); a folder session's switch that changed nothing leaves its tick where it was.
    {30032, &BinaryOrFolder, &Idle, &ShownRows<0>},
    {30033, &BinaryOrFolder, &Idle, &ShownRows<1>},
    {30034, &BinaryOrFolder, &Idle, &ShownRows<2>},
    {30045, &Binary, [](const ViewContext& c) { return !c.running && c.goEnabled; }},
    // Docked panes of the main window.
    {30036, &Always, &Always, &PaneShown<0>},
    {30037, &Always, &Always, &PaneShown<1>},
    {30041, &Always, &Always, &PaneShown<2>},
    // Display options: stored as settings, and the active session's when it has them;
    // offered where they show, line numbers in text and binary sessions, the others in
    // text sessions.
    {30038, &Always, &Files, &Is<&ViewContext::lineNumbers>},
    {30039, &Always, &Text, &Is<&ViewContext::activeLineWindow>},
    {30040, &Always, &Text, &Is<&ViewContext::showTabs>},
    {30260, &Always, &Text, &Is<&ViewContext::showTerminators>},
    {30042, &Open, &TextIdle, &Is<&ViewContext::wordWrap>},
    {30043, &Open, &TextIdle, &Is<&ViewContext::relationalLines>},
    // Compare options and filters.
    {5022, &Always, &Always},
    {30092, &Text, &Idle, &ColumnRuleIs<1>},
    {30093, &Text, &Idle, &ColumnRuleIs<2>},
    {30094, &Always, &Always},
    // Expand All and Collapse All act on folder trees only.
    {30222, &NotFolder, &ViewNever},
    {30223, &NotFolder, &ViewNever},
    {30091, &NotFolder, &ViewNever},
    {30100, &NotFolder, &ViewNever},
    {30101, &NotFolder, &ViewNever},
    {30102, &NotFolder, &ViewNever},
    {30103, &NotFolder, &ViewNever},
    {30104, &NotFolder, &ViewNever},
    {30105, &NotFolder, &ViewNever},
    {30106, &NotFolder, &ViewNever},
    {30107, &NotFolder, &ViewNever},
    {30108, &NotFolder, &ViewNever},
    {30164, &NotFolder, &ViewNever},
    {30165, &NotFolder, &ViewNever},
    {30166, &NotFolder, &ViewNever},
    {30167, &NotFolder, &ViewNever},
    // Working values of the application, and the pane and folder commands.
    {5014, &Always, &Always},
    {30176, &Always, &Always, &Is<&ViewContext::mergeButtons>},
    {30177, &Always, &Always, &Is<&ViewContext::backups>},
    {30178, &Text, &Idle, &Is<&ViewContext::scaledMaps>},
    {30189, &Always, &Always, &Is<&ViewContext::unicodeResults>},
    {30190, &Always, &Always, &Is<&ViewContext::showProgress>},
    {30182, &NotFolder, &ViewNever},
    {30187, &NotFolder, &ViewNever, &ViewNever},
    {30183, &Always, [](const ViewContext& c) { return c.hasWindow && c.running; }},
    {30184, &Always, &Panes, &Maximised<1>, false},
    {30185, &Always, &Panes, &Maximised<2>, false},
    {30186, &Always, [](const ViewContext& c) { return Panes(c) && (c.mode == 4 || c.mode == 2); },
     &Maximised<3>, false},
    {30188, &Always, [](const ViewContext& c) { return Panes(c) && !c.running; }},
    {30199, &Always, [](const ViewContext& c) { return Files(c) && c.anyLoaded; }},
    // Toolbars: left alone without a toolbar manager.
    {30208, &Toolbars, &HasToolbars,
     [](const ViewContext& c) { return HasToolbars(c) && c.allToolbarsShown; }},
    {30770, &Toolbars, &HasToolbars,
     [](const ViewContext& c) { return HasToolbars(c) && c.allToolbarsShown; }},
    {30765, &Toolbars, &Always, &ImageSize<0>},
    {30771, &Toolbars, &Always, &ImageSize<0>},
    {30767, &Toolbars, &Always, &ImageSize<1>},
    {30773, &Toolbars, &Always, &ImageSize<1>},
    {30283, &Always, &Always, &ToolbarStyle<3>},
    {30284, &Always, &Always, &ToolbarStyle<1>},
    {30285, &Always, &Always, &ToolbarStyle<2>},
    // Remote commands, which the "Locks" setting can switch off.
    {30777, &Always, &RemoteUnlocked},
    {30196, &Always, &RemoteUnlocked},
    {30194, &Always, [](const ViewContext& c) { return RemoteUnlocked(c) && Window(c); }},
    {30195, &Always,
     [](const ViewContext& c) {
         return RemoteUnlocked(c) && Window(c) && !c.closing && c.toolsEnabled &&
                (IsTextMode(c.mode) || IsFolderMode(c.mode)) && c.remotePane;
     }},
    // Saved sessions.
    {30061, &Always, &Always},
    {30062, &Always, &Always},
    {30063, &Always, &Always},
    {30064, &Always, &Always},
    {30065, &Always, &Window},
    {30066, &Always, &Window},
    // The dialog edits the active session's own record: not while it compares.
    {30067, &Always, [](const ViewContext& c) { return Window(c) && Idle(c); }},
    {30071, &Always, &Window},
    // The folder synchronisation pop-ups and New Folder Sync Session.
    {30050, &Always, &Always, [](const ViewContext& c) { return c.hasWindow && c.mode == 7; }},
    {30161, &Always, &Window, [](const ViewContext& c) { return c.mode == 7; }},
    {30784, &Window,
     [](const ViewContext& c) { return c.mode <= 2 && FolderBoxesFilled<1, 2>(c); }},
    {30786, &Window,
     [](const ViewContext& c) { return c.mode <= 2 && FolderBoxesFilled<1, 2>(c); }},
    {30785, &Window,
     [](const ViewContext& c) { return c.mode == 2 && FolderBoxesFilled<1, 3>(c); }},
    {30788, &Window,
     [](const ViewContext& c) { return c.mode == 2 && FolderBoxesFilled<1, 3>(c); }},
    {30787, &Window,
     [](const ViewContext& c) { return c.mode == 2 && FolderBoxesFilled<2, 3>(c); }},
    {30789, &Window,
     [](const ViewContext& c) { return c.mode == 2 && FolderBoxesFilled<2, 3>(c); }},
};

} // namespace

std::vector<int> ViewCommandIds()
{
    std::vector<int> ids;
    for (const ViewRule& rule : kViewRules)
        ids.push_back(rule.id);
    for (int id = kFirstTheme; id <= kLastTheme; ++id)
        ids.push_back(id);
    for (int id : kOffWithoutWindow)
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    return ids;
}

std::optional<zdxCommandState> GetViewCommandState(int id, const zdxViewCommandContext& c)
{
    zdxCommandState state;
    if (id >= kFirstTheme && id <= kLastTheme) {
        state.enabled = id - kFirstTheme < c.themeCount;
        state.checked = id - kFirstTheme == c.currentTheme;
        return state;
    }
    if (!c.hasWindow && std::find(std::begin(kOffWithoutWindow), std::end(kOffWithoutWindow), id) !=
                            std::end(kOffWithoutWindow))
        return state;
    const auto rule = std::find_if(std::begin(kViewRules), std::end(kViewRules),
                                   [id](const ViewRule& r) { return r.id == id; });
    if (rule == std::end(kViewRules) || !rule->applies(c))
        return std::nullopt;
    state.enabled = rule->enabled(c);
    if (rule->checked && (state.enabled || rule->checkedWhileOff))
        state.checked = rule->checked(c);
    return state;
}

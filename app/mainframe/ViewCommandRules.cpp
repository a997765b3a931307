#include "mainframe/ViewCommandRules.h"

#include "sessions/stSessionSettings.h"

#include <algorithm>
#include <iterator>

namespace {

using Context = zdxViewCommandContext;

constexpr int kFirstTheme = 30287;
constexpr int kLastTheme = 30307;

bool Always(const Context&)
{
    return true;
}
bool Window(const Context& c)
{
    return c.hasWindow;
}
bool Text(const Context& c)
{
    return c.hasWindow && c.hasText && !c.closing;
}
bool Idle(const Context& c)
{
    return !c.running;
}
bool Open(const Context& c)
{
    return c.hasWindow && !c.closing;
}
// Off outside a text session.
bool TextIdle(const Context& c)
{
    return c.hasText && Idle(c);
}
bool Files(const Context& c)
{
    return c.hasWindow && !c.closing && (c.hasText || IsBinaryMode(c.mode));
}
bool Panes(const Context& c)
{
    return Files(c) || (c.hasWindow && !c.closing && IsFolderMode(c.mode));
}
bool Binary(const Context& c)
{
    return c.hasWindow && !c.closing && IsBinaryMode(c.mode);
}
bool BinaryOrFolder(const Context& c)
{
    return c.hasWindow && !c.closing && (IsBinaryMode(c.mode) || IsFolderMode(c.mode));
}
// Folder commands wait for the folder views: disabled elsewhere.
bool NotFolder(const Context& c)
{
    return !(c.hasWindow && IsFolderMode(c.mode));
}
bool Never(const Context&)
{
    return false;
}
bool Toolbars(const Context& c)
{
    return c.hasToolbarManager;
}
bool HasToolbars(const Context& c)
{
    return c.toolbarCount > 0;
}
bool RemoteUnlocked(const Context& c)
{
    return !c.ftpLocked;
}

template <int Mode> bool ShownRows(const Context& c)
{
    return c.showMode == Mode;
}
template <int Pane> bool PaneShown(const Context& c)
{
    return c.paneShown[Pane];
}
template <int Rule> bool ColumnRuleIs(const Context& c)
{
    return c.columnRule == Rule;
}
template <int Style> bool ToolbarStyle(const Context& c)
{
    return c.toolbarStyle == Style;
}
template <int Size> bool ImageSize(const Context& c)
{
    return c.imageSize == Size;
}
template <bool Context::*Flag> bool Is(const Context& c)
{
    return c.*Flag;
}
template <int First, int Second> bool FolderBoxesFilled(const Context& c)
{
    return c.folderBoxFilled[First - 1] && c.folderBoxFilled[Second - 1];
}

struct Rule
{
    int id;
    bool (*applies)(const Context&); // false: left to the other rules
    bool (*enabled)(const Context&);
    bool (*checked)(const Context&) = nullptr;
};

const Rule kRules[] = {
    // The show modes of a binary or folder session (the text session's own rules cover
    // text); a folder session's switch that changed nothing leaves its tick where it was.
    {30032, &BinaryOrFolder, &Idle, &ShownRows<0>},
    {30033, &BinaryOrFolder, &Idle, &ShownRows<1>},
    {30034, &BinaryOrFolder, &Idle, &ShownRows<2>},
    {30045, &Binary, [](const Context& c) { return !c.running && c.goEnabled; }},
    // Docked panes of the main window.
    {30036, &Always, &Always, &PaneShown<0>},
    {30037, &Always, &Always, &PaneShown<1>},
    {30041, &Always, &Always, &PaneShown<2>},
    // Display options: stored as settings, and the active session's when it has them.
    {30038, &Always, &Always, &Is<&Context::lineNumbers>},
    {30039, &Always, &Always, &Is<&Context::activeLineWindow>},
    {30040, &Always, &Always, &Is<&Context::showTabs>},
    {30260, &Always, &Always, &Is<&Context::showTerminators>},
    {30042, &Open, &TextIdle, &Is<&Context::wordWrap>},
    {30043, &Open, &TextIdle, &Is<&Context::relationalLines>},
    // Compare options and filters.
    {5022, &Always, &Always},
    {30092, &Text, &Idle, &ColumnRuleIs<1>},
    {30093, &Text, &Idle, &ColumnRuleIs<2>},
    {30094, &Always, &Always},
    {30091, &NotFolder, &Never},
    {30100, &NotFolder, &Never},
    {30101, &NotFolder, &Never},
    {30102, &NotFolder, &Never},
    {30103, &NotFolder, &Never},
    {30104, &NotFolder, &Never},
    {30105, &NotFolder, &Never},
    {30106, &NotFolder, &Never},
    {30107, &NotFolder, &Never},
    {30108, &NotFolder, &Never},
    {30164, &NotFolder, &Never},
    {30165, &NotFolder, &Never},
    {30166, &NotFolder, &Never},
    {30167, &NotFolder, &Never},
    // Working values of the application, and the pane and folder commands.
    {5014, &Always, &Always},
    {30176, &Always, &Always, &Is<&Context::mergeButtons>},
    {30177, &Always, &Always, &Is<&Context::backups>},
    {30178, &Text, &Idle, &Is<&Context::scaledMaps>},
    {30189, &Always, &Always, &Is<&Context::unicodeResults>},
    {30190, &Always, &Always, &Is<&Context::showProgress>},
    {30182, &NotFolder, &Never},
    {30187, &NotFolder, &Never, &Never},
    {30183, &Always, [](const Context& c) { return c.hasWindow && c.running; }},
    {30184, &Always, &Panes},
    {30185, &Always, &Panes},
    {30186, &Always, [](const Context& c) { return Panes(c) && (c.mode == 4 || c.mode == 2); }},
    {30188, &Always, [](const Context& c) { return Panes(c) && !c.running; }},
    {30199, &Always, [](const Context& c) { return Files(c) && c.anyLoaded; }},
    // Toolbars: left alone without a toolbar manager.
    {30208, &Toolbars, &HasToolbars,
     [](const Context& c) { return HasToolbars(c) && c.allToolbarsShown; }},
    {30770, &Toolbars, &HasToolbars,
     [](const Context& c) { return HasToolbars(c) && c.allToolbarsShown; }},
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
    {30194, &Always, [](const Context& c) { return RemoteUnlocked(c) && Window(c); }},
    {30195, &Always,
     [](const Context& c) {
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
    {30067, &Always, [](const Context& c) { return Window(c) && Idle(c); }},
    {30071, &Always, &Window},
    // The folder synchronisation pop-ups.
    {30050, &Always, &Always, [](const Context& c) { return c.hasWindow && c.mode == 7; }},
    {30784, &Window, [](const Context& c) { return c.mode <= 2 && FolderBoxesFilled<1, 2>(c); }},
    {30786, &Window, [](const Context& c) { return c.mode <= 2 && FolderBoxesFilled<1, 2>(c); }},
    {30785, &Window, [](const Context& c) { return c.mode == 2 && FolderBoxesFilled<1, 3>(c); }},
    {30788, &Window, [](const Context& c) { return c.mode == 2 && FolderBoxesFilled<1, 3>(c); }},
    {30787, &Window, [](const Context& c) { return c.mode == 2 && FolderBoxesFilled<2, 3>(c); }},
    {30789, &Window, [](const Context& c) { return c.mode == 2 && FolderBoxesFilled<2, 3>(c); }},
};

} // namespace

std::vector<int> ViewCommandIds()
{
    std::vector<int> ids;
    for (const Rule& rule : kRules)
        ids.push_back(rule.id);
    for (int id = kFirstTheme; id <= kLastTheme; ++id)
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
    const auto rule = std::find_if(std::begin(kRules), std::end(kRules),
                                   [id](const Rule& r) { return r.id == id; });
    if (rule == std::end(kRules) || !rule->applies(c))
        return std::nullopt;
    state.enabled = rule->enabled(c);
    if (rule->checked)
        state.checked = rule->checked(c);
    return state;
}

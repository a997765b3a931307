#include "mainframe/zdxFolderSessionCommands.h"

#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxFolderCompareWindow.h"

#include <algorithm>
#include <iterator>

namespace {

struct FolderCommand
{
    int id;
    void (*run)(zdxFolderCompareWindow& session);
    bool (*enabled)(const zdxFolderCompareWindow& session);
    int filter = -1; // the show filter the item is checked for
};

template <int Filter> void Show(zdxFolderCompareWindow& session)
{
    session.SetShowFilter(Filter);
}
bool Idle(const zdxFolderCompareWindow& session)
{
    return !session.IsComparing();
}
void Go(zdxFolderCompareWindow& session)
{
    session.Go();
}
void Flip(zdxFolderCompareWindow& session)
{
    session.Swap(1, 2);
}
bool CanCompare(const zdxFolderCompareWindow& session)
{
    return session.CanCompare();
}

const FolderCommand kCommands[] = {
    {30032, &Show<0>, &Idle, 0}, {30033, &Show<1>, &Idle, 1}, {30034, &Show<2>, &Idle, 2},
    {30045, &Go, &CanCompare},   {30046, &Go, &CanCompare},   {30139, &Flip, &CanCompare},
};

const FolderCommand* Find(zdMDIChildFrame& window, int id, zdxFolderCompareWindow*& session)
{
    session = IsFolderMode(window.GetCompareMode()) ? window.FolderSession() : nullptr;
    if (!session)
        return nullptr;
    const auto row = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [id](const FolderCommand& c) { return c.id == id; });
    return row == std::end(kCommands) ? nullptr : row;
}

} // namespace

std::vector<int> FolderSessionCommandIds()
{
    std::vector<int> ids;
    for (const FolderCommand& command : kCommands)
        ids.push_back(command.id);
    return ids;
}

bool RunFolderSessionCommand(zdMDIChildFrame& window, int id)
{
    zdxFolderCompareWindow* session = nullptr;
    const FolderCommand* command = Find(window, id, session);
    if (!command)
        return false;
    if (command->enabled(*session))
        command->run(*session);
    return true;
}

std::optional<zdxCommandState> GetFolderSessionCommandState(zdMDIChildFrame& window, int id)
{
    zdxFolderCompareWindow* session = nullptr;
    const FolderCommand* command = Find(window, id, session);
    if (!command)
        return std::nullopt;
    zdxCommandState state;
    state.enabled = command->enabled(*session);
    if (command->filter >= 0)
        state.checked = session->ShowFilter() == command->filter;
    return state;
}

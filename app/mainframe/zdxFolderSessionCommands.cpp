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
template <bool Previous> void Step(zdxFolderCompareWindow& session)
{
    session.GetNextNavigation(Previous);
}
bool HasRows(const zdxFolderCompareWindow& session)
{
    return !session.IsComparing() && session.RowIndex().Size() > 0;
}
template <int Direction> void AcceptAll(zdxFolderCompareWindow& session)
{
    session.AcceptAllDM(Direction);
}
template <int Direction> bool CanAcceptAll(const zdxFolderCompareWindow& session)
{
    static constexpr int kTarget[] = {2, 3, 1, 3, 1, 2}, kSource[] = {1, 1, 2, 2, 3, 3};
    const int sides = session.Mode() == 2 ? 3 : 2;
    return HasRows(session) && !session.IsJobRunning() && kTarget[Direction] <= sides &&
           kSource[Direction] <= sides;
}

const FolderCommand kCommands[] = {
    {30032, &Show<0>, &Idle, 0},
    {30033, &Show<1>, &Idle, 1},
    {30034, &Show<2>, &Idle, 2},
    {30045, &Go, &CanCompare},
    {30046, &Go, &CanCompare},
    {30139, &Flip, &CanCompare},
    {30017, &Step<false>, &HasRows},
    {30018, &Step<true>, &HasRows},
    {30170, &AcceptAll<0>, &CanAcceptAll<0>},
    {30171, &AcceptAll<1>, &CanAcceptAll<1>},
    {30172, &AcceptAll<2>, &CanAcceptAll<2>},
    {30173, &AcceptAll<3>, &CanAcceptAll<3>},
    {30174, &AcceptAll<4>, &CanAcceptAll<4>},
    {30175, &AcceptAll<5>, &CanAcceptAll<5>},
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

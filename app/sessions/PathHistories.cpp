/*
 * Holds path histories in memory, one list per side and kind (files or folders) with the newest
 * entry at the head, and copies them to and from settings blocks that run oldest first.
 * ReadHistory fills the lists; WriteHistory stores them and flushes the settings. OnUseHistoryData
 * takes a request and leads to a removal or to an exchange with a session's list or combo box.
 * Paths arriving from settings or a session go through HistoryForm first. The methods that work on
 * the lists hold m_lock, which must be recursive because they call one another.
 */
#include "sessions/PathHistories.h"

#include "Config/zdConfig.h"
#include "files/FileTypeDetection.h"
#include "files/UrlUserInfo.h"
#include "sessions/zdxHistoryComboLink.h"

#include <wx/intl.h>

#include <algorithm>

namespace {

const char kBlockPrefix[] = "m_slHistory";
const char kFolderSuffix[] = "_dir";

// Side 2 gives "m_slHistory2"; for folders FindBlock adds the suffix, which makes
// "m_slHistory2_dir".
wxString BlockName(unsigned char side)
{
    return wxString::Format("%s%u", kBlockPrefix, static_cast<unsigned>(side));
}

// Sides count from 1 and the arrays from 0, so History needs this test before it subtracts one.
bool ValidSide(unsigned char side)
{
    return side >= 1 && side <= 3;
}

// Removes up to `times` entries equal to value.
void RemoveEqual(zdxList<wxString>& list, const wxString& value, int times)
{
    // Ends early at the first miss, so times is an upper limit and a value that is not in the list
    // is no error.
    for (int i = 0; i < times; ++i) {
        __zdxNode at = list.Find(value);
        if (!at)
            return;
        list.RemoveAt(at);
    }
}

// A path as a history keeps it: an address without its user name and password; empty
// for one whose login cannot be told apart from its host, which is not kept.
wxString HistoryForm(const wxString& path)
{
    return StripUrlUserInfo(path);
}

} // namespace

PathHistories::PathHistories(zdConfig& settings) : m_settings(settings) {}

zdxList<wxString>* PathHistories::History(unsigned char side, int folder)
{
    if (!ValidSide(side))
        return nullptr;
    // Points into this object's own arrays: callers must not delete the list, and should hold
    // m_lock while they use it.
    return folder ? &m_folders[side - 1] : &m_files[side - 1];
}

wxString PathHistories::ClearHistoryLabel()
{
    return wxGetTranslation("<clear history>");
}

// On success block points at the live settings members, so writing through it changes the settings
// directly. On false it is left as it was.
bool PathHistories::FindBlock(int folder, const wxString& blockName, Block& block)
{
    zdConfig& s = m_settings;
    const struct
    {
        const char* name;
        wxArrayString* list;
        int* count;
    } kBlocks[] = {
        {"m_slHistory1", &s.m_historyFile1Paths, &s.m_historyFile1PathsCount},
        {"m_slHistory2", &s.m_historyFile2Paths, &s.m_historyFile2PathsCount},
        {"m_slHistory3", &s.m_historyFile3Paths, &s.m_historyFile3PathsCount},
        {"m_slHistory1_dir", &s.m_historyDir1Paths, &s.m_historyDir1PathsCount},
        {"m_slHistory2_dir", &s.m_historyDir2Paths, &s.m_historyDir2PathsCount},
        {"m_slHistory3_dir", &s.m_historyDir3Paths, &s.m_historyDir3PathsCount},
    };
    // The full name alone selects the row, so these names must stay in step with kBlockPrefix,
    // kFolderSuffix and BlockName.
    const wxString name = folder ? blockName + kFolderSuffix : blockName;
    for (const auto& candidate : kBlocks) {
        if (name == candidate.name) {
            block = {candidate.list, candidate.count};
            return true;
        }
    }
    return false;
}

void PathHistories::WriteHistoryBlock(int folder, zdxList<wxString>* list,
                                      const wxString& blockName, bool fill)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    Block block;
    if (!list || !FindBlock(folder, blockName, block))
        return;
    (void)fill; // the walk below never ends early, so there is nothing to fill
    // The newest entries are the ones worth keeping: start at the oldest of them
    // and walk towards the head, so the stored list runs oldest first.
    const int count = std::min(list->Count(), kHistoryMaxEntries);
    // With the history C, B, A (C newest) and room for two, count is 2: the walk steps to B, then
    // adds B and C, and A is left out. The list in memory keeps all three. An empty history gives
    // count 0 and stores an empty block.
    __zdxNode at = list->HeadPosition();
    for (int i = 1; i < count; ++i)
        at = list->NextPosition(at);
    wxArrayString entries;
    for (int i = 0; i < count && at; ++i, at = list->PrevPosition(at))
        entries.Add(list->ElementAt(at));
    *block.list = entries;
    *block.count = count;
}

void PathHistories::ReadHistoryBlock(int folder, zdxList<wxString>* list, const wxString& blockName)
{
    if (!list)
        return;
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    Block block;
    const bool found = FindBlock(folder, blockName, block);
    // Emptied even when the block name is unknown, so the caller is never left with entries from
    // before the call.
    list->RemoveAll();
    if (!found)
        return;
    // The stored count and the array can disagree; taking the smaller keeps the index inside the
    // array, and a negative count reads nothing.
    const int count = std::min(*block.count, static_cast<int>(block.list->GetCount()));
    for (int i = 0; i < count; ++i) {
        // A settings file of an earlier run may still hold an address's password.
        const wxString entry = HistoryForm((*block.list)[i]);
        // The block runs oldest first, so adding each entry at the head leaves the newest on top:
        // B, C becomes C, B. This undoes the order that WriteHistoryBlock stored.
        if (!entry.empty())
            list->AddHead(entry);
    }
}

void PathHistories::ReadHistory()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    for (int folder = 0; folder <= 1; ++folder) {
        for (unsigned char side = 1; side <= 3; ++side)
            ReadHistoryBlock(folder, History(side, folder), BlockName(side));
    }
}

bool PathHistories::WriteHistory(bool fill)
{
    // Held over all the blocks and the flush, so another thread using these methods cannot change
    // a list halfway through the save.
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    for (int folder = 0; folder <= 1; ++folder) {
        for (unsigned char side = 1; side <= 3; ++side)
            WriteHistoryBlock(folder, History(side, folder), BlockName(side), fill);
    }
    // The result is that of the flush alone; a block that was skipped does not show in it.
    return m_settings.Flush();
}

void PathHistories::RemoveFromHistory(unsigned char side, int folder, const wxString& path,
                                      bool all)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    zdxList<wxString>* history = History(side, folder);
    // An empty path is refused for a single removal but does not matter when the whole history is
    // cleared.
    if (!history || (path.empty() && !all))
        return;
    if (all)
        history->RemoveAll();
    else
        RemoveEqual(*history, path, 1);
}

void PathHistories::SetHistoryDataFromSession(unsigned char side, int folder,
                                              zdxList<wxString>* sessionList, int filterFlag,
                                              const wxString& filterText)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    zdxList<wxString>* history = History(side, folder);
    if (!history || !sessionList)
        return;
    const wxString label = ClearHistoryLabel();
    wxArrayString taken;
    for (__zdxNode at = sessionList->HeadPosition(); at; at = sessionList->NextPosition(at)) {
        const wxString entry = HistoryForm(sessionList->ElementAt(at));
        // The clear label is a row of the combo box and not a path, so it is dropped if it comes
        // back in the session's list. The compressed-file test applies only with filterFlag set.
        if (entry.empty() || entry == label || (filterFlag && IsCompressed(entry, filterText)))
            continue;
        // Removing equal entries first turns the insertion into a move to the top: history A, B, C
        // with session entry B becomes B, A, C. The last entry taken from the session ends up at
        // the head.
        RemoveEqual(*history, entry, 2);
        history->AddHead(entry);
        taken.Add(entry);
    }
    // The block then holds just the entries taken from this session, oldest first, and not the
    // whole history. A later WriteHistory replaces it with the full list; nothing is flushed here.
    Block block;
    if (FindBlock(folder, BlockName(side), block)) {
        *block.list = taken;
        *block.count = static_cast<int>(taken.GetCount());
    }
}

void PathHistories::GetHistoryDataToSession(unsigned char side, int folder,
                                            zdxList<wxString>* sessionList, int fill,
                                            zdxComboBox* combo, zdxHistoryComboLink* window)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    zdxList<wxString>* history = History(side, folder);
    if (!history || !sessionList)
        return;
    // Stays empty when the entries go to the combo box, since only one of the two targets is
    // filled.
    sessionList->RemoveAll();
    const bool toCombo = fill && combo && window;
    int walked = 0;
    int inserted = 0;
    for (__zdxNode at = history->HeadPosition(); at; at = history->NextPosition(at), ++walked) {
        const wxString& entry = history->ElementAt(at);
        // Walking from the newest and adding at the head turns the order round, so the session
        // list runs oldest first. SetHistoryDataFromSession expects that order: it adds at the
        // head again and so restores the newest on top.
        if (!toCombo)
            sessionList->AddHead(entry);
        else if (window->InsertStringTail(combo, side, 0, entry, true, false) >= 0)
            ++inserted;
    }
    // An empty history gets no clear row, as there would be nothing to clear.
    if (walked == 0 || !toCombo)
        return;
    const int items = window->GetComboCount(combo);
    // The position is kept within the existing rows: with 3 rows and 5 insertions it is 2, with 6
    // rows and 5 insertions it is 5, and an empty combo box gives 0.
    const int position = std::min(items > 0 ? items - 1 : 0, inserted);
    window->InsertStringTail(combo, side, position, ClearHistoryLabel(), false, false);
}

void PathHistories::OnUseHistoryData(stHystoryParams* request, zdxHistoryComboLink* window)
{
    if (!request)
        return;
    switch (request->action) {
    case ZD_HISTORY_REMOVE:
        RemoveFromHistory(request->side, request->folder, request->path, request->removeAll);
        if (request->removeAll && request->control && window)
            window->ClearCombo(request->control);
        // Saves at once, so a removed path does not return with the next ReadHistory. The two
        // session actions below do not flush.
        WriteHistory(true);
        break;
    case ZD_HISTORY_TO_SESSION:
        if (request->list)
            GetHistoryDataToSession(request->side, request->folder, request->list, request->option,
                                    request->control, window);
        break;
    case ZD_HISTORY_FROM_SESSION:
        if (request->list)
            SetHistoryDataFromSession(request->side, request->folder, request->list,
                                      request->option, request->filter);
        break;
    default:
        break;
    }
}

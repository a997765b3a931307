// The paths used before, per side (1 to 3) and separately for files and folders:
// six lists, newest entry at the head, read from the settings at start-up, merged
// with each session's paths, handed to new sessions and written back. Held by the
// application object.
//
// The recursive history lock guards the six lists and the twelve history settings
// members while an operation runs. The settings store itself is not thread-safe:
// call these from the user-interface thread (or before any worker exists).
//
// Settings of group "Settings": list "History File <n> Paths" with count "History
// file <n> paths count" (block "m_slHistory<n>"), and "History Dir <n> Paths" with
// "History dir <n> paths count" (block "m_slHistory<n>_dir"); a list is stored
// oldest entry first.
#pragma once

#include "services/zdxList.h"
#include "sessions/stHystoryParams.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <mutex>

class zdConfig;
class zdxComboBox;
class zdxHistoryComboLink;

// Entries kept per list in the settings.
constexpr int kHistoryMaxEntries = 50;

class PathHistories
{
public:
    explicit PathHistories(zdConfig& settings);
    PathHistories(const PathHistories&) = delete;
    PathHistories& operator=(const PathHistories&) = delete;

    // The history of one side (1 to 3) and kind; null for any other side.
    zdxList<wxString>* History(unsigned char side, int folder);

    // Stores the newest kHistoryMaxEntries entries of list, oldest first, and their
    // count in the settings of the block; an unknown block stores nothing.
    void WriteHistoryBlock(int folder, zdxList<wxString>* list, const wxString& blockName,
                           bool fill);
    // Refills list from the block's settings: the first count stored entries (no
    // more than the list setting holds), the last of them at the head.
    void ReadHistoryBlock(int folder, zdxList<wxString>* list, const wxString& blockName);

    void ReadHistory();
    // Writes the six blocks and flushes the settings; false when the flush failed.
    bool WriteHistory(bool fill);

    // Empties the list of that side and kind (all), or removes its first entry equal
    // to path; nothing for an empty path without all, or another side.
    void RemoveFromHistory(unsigned char side, int folder, const wxString& path, bool all);
    // Moves each of the session's entries to the head of the history (skipping the
    // "<clear history>" label and, with filterFlag, entries IsCompressed by the
    // filter) and stores the entries taken in the side's settings.
    void SetHistoryDataFromSession(unsigned char side, int folder, zdxList<wxString>* sessionList,
                                   int filterFlag, const wxString& filterText);
    // Fills the session's list with the history, oldest first, or with fill, a
    // combo box and a window, fills the combo box instead (newest first) and adds
    // the "<clear history>" label.
    void GetHistoryDataToSession(unsigned char side, int folder, zdxList<wxString>* sessionList,
                                 int fill, zdxComboBox* combo, zdxHistoryComboLink* window);
    void OnUseHistoryData(stHystoryParams* request, zdxHistoryComboLink* window);

private:
    struct Block
    {
        wxArrayString* list;
        int* count;
    };
    bool FindBlock(int folder, const wxString& blockName, Block& block);
    static wxString ClearHistoryLabel();

    zdConfig& m_settings;
    std::recursive_mutex m_lock;
    zdxList<wxString> m_files[3];
    zdxList<wxString> m_folders[3];
};

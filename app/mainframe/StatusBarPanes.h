// What the main window's status bar shows for the active compare window: the texts of
// panes 1 to 4, the closing notice of pane 0 and the index of the result picture, worked
// out from a snapshot of the window's state. The bar is refreshed on every idle pass, so
// the panes keep their texts between updates of one window, and a new window starts
// from empty texts. The frame only reads the window into the snapshot and writes what
// comes back.
#pragma once

#include <wx/string.h>

#include <array>
#include <cstdint>

// The result picture's indices (0 "Nothing", 1 to 23 the 2-way and 3-way results; 6,
// 19 and above 23 name none).
struct StatusResult
{
    wxString text;
    int picture = -1;
};

struct StatusWindowState
{
    int mode = 0;
    // The comparison threads are replacing the result tables.
    bool rebuilding = false;
    bool busy = false;
    bool closing = false;
    // Text modes: the active pane's file is being fetched.
    bool downloading = false;

    // Text modes.
    bool hasTextController = false;
    bool caretShown = false;
    int caretLine = 0;   // as stored, from 1
    int caretColumn = 0; // from 0
    bool mapsShown = false;
    bool scaledMaps = false;
    // The text controller's result bits; 18 while it lacks its views, files or results.
    int textCode = 18;
    // Every pane of the mode holds a file: a result or summary of a pane closed since
    // says nothing.
    bool filesLoaded = true;

    // Binary modes: the current difference's first and last byte of each side, -1 none.
    bool hasNavigator = false;
    std::int64_t first[2] = {-1, -1};
    std::int64_t last[2] = {-1, -1};

    // Binary and folder modes: how the last comparison ended.
    bool cannotOpen = false;
    bool nothingToCompare = false;
    bool identical = false;
    bool interrupted = false;
    bool binaryStopped = false;

    // The window's status note, its own account of the comparison's result beside the
    // result word ("Pair [ 1 - 2 ] - 2 Block(s) diff ..."); none in the folder modes.
    wxString statusNote;
    // Folder modes: the active filters, the hidden-item count, the rows shown (-1:
    // no result to count).
    wxString filters;
    wxString hiddenStatus;
    std::int64_t shownRows = -1;
};

struct StatusPaneWrites
{
    // False: nothing is written, not even pane 1.
    bool update = false;
    bool closingNotice = false;
    // Panes 1 to 4 (index 0 is pane 1); pane 1 is written on every update, panes 2 to 4
    // only when they differ from what they show.
    std::array<wxString, 4> texts;
    // Negative: the picture stays.
    int picture = -1;
};

class StatusBarPanes
{
public:
    static constexpr int kNothingPicture = 0;

    // window identifies the compare window (it is never followed); shown: what panes 1
    // to 4 show now.
    StatusPaneWrites Update(const void* window, const StatusWindowState& state,
                            const std::array<wxString, 4>& shown);
    // The bar was emptied and shows the picture "Nothing"; the next update starts from
    // empty texts (the next window may take the address of one that went).
    void Cleared()
    {
        m_lastPicture = kNothingPicture;
        m_reset = true;
    }

    // The text and picture of a text comparison's result bits.
    static StatusResult TextResult(int code, bool threeWay, bool interrupted);
    // The result of a binary or folder comparison.
    static StatusResult SessionResult(const StatusWindowState& state, bool binary);
    // "Offset: " and "  Length: " of the current binary difference.
    static wxString BinaryDifference(const StatusWindowState& state);
    // Pane 0 while the window closes.
    static wxString ClosingNotice();
    // The built-in picture of an index; empty for the indices that name none.
    static wxString PictureName(int index);

private:
    const void* m_lastWindow = nullptr;
    bool m_reset = true;
    int m_lastPicture = -1;
};

// What the session properties dialog edits, without its window: one session string
// read into the one record, the boxes' texts as typed, the enabling rules between the
// controls, the closing buttons with their result codes and the string they accept,
// written by the one writer. Messages go through the prompt service.
//
// The dialog's members and where they live here:
//   m_SessionUUID, m_CompareMode          Values().guid, Mode()
//   m_SessionName, m_Path1..3, m_BinPath1..2   Boxes().name, Boxes().paths
//   m_TabStop, the two line counts         Boxes().tabStop, firstLines, lastLines
//   m_CompareColRangesText (and AtOpen)    Boxes().compareRanges, CompareRangesAtOpen()
//   m_IgnoreColRangesText (and AtOpen)     Boxes().ignoreRanges, IgnoreRangesAtOpen()
//   m_IgnoreFileFolderTypes                Boxes().ignoreTypes (";" between patterns)
//   m_CompareColRanges, m_IgnoreColRanges  CompareRangesOn(), IgnoreRangesOn()
//   m_TextIgnoreOptions                    Values().ignore (patterns, flags)
//   m_RelationalLineMode .. m_ShowLineTerminator   Values().relationalLines ..
//   m_FolderCompareOption, m_TextModeInResult, m_RecursiveCompare   Values().folder..
//   m_HideSameFiles .. m_HideUniqueFolders Values().hideFilter bits
//   m_FastBinaryCompare, m_SmartBinaryCompare      FastBinary()
//   m_DisplayOffsetAsDecimal               Values().decimalOffsets
//   m_bApplied, m_bSessionOpen, m_bIgnoreOptionsChanged, m_GroupName   as named
//   carried fields (show mode, code pages, layouts, hidden paths, column layouts,
//   prompt and refresh flags, the reserved field)  the record's own, kept as read
// User-interface thread only.
#pragma once

#include "sessions/stSessionSettings.h"

#include <wx/string.h>

// The page a compare mode shows: 0 text (3, 4 and any unknown mode), 1 binary (5, 6),
// 2 folder (1, 2, 7).
int SessionPageOfMode(int mode);

// The characters the session-name box refuses as they are typed.
const wxString& SessionNameExcludedCharacters();

// Result codes of the dialog.
constexpr int kPropertiesOk = 1;
constexpr int kPropertiesOkAndRun = 2;
constexpr int kPropertiesCancel = 16;
constexpr int kPropertiesClosed = 5101; // close box and Escape

enum class zdxPropertiesButton
{
    Ok,
    Apply,
    OkAndRun,
    Cancel,
    Closed
};

// What the dialog hands its opener: the result code, and while accepted is set the
// string OK, OK and Run or Apply stored.
struct stSessionPropertiesResult
{
    int code = 0;
    bool accepted = false;
    wxString sessionString;
};

// The texts of the boxes as typed.
struct stPropertiesBoxes
{
    wxString name;
    wxString paths[3];
    wxString tabStop;
    wxString firstLines;
    wxString lastLines;
    wxString compareRanges; // ";" between ranges, as shown
    wxString ignoreRanges;
    wxString ignoreTypes;
};

// A number typed into a numeric box: leading blanks, a sign and digits up to the first
// other character (none: 0). False when it lies outside int, value then clamped.
bool ReadBoxNumber(const wxString& text, int& value);

class SessionPropertiesModel
{
public:
    // mode: the session record's mode (-1 when no type was found). open: the session is
    // the live session of an open compare window.
    SessionPropertiesModel(const wxString& sessionString, int mode, bool open);

    int Mode() const { return m_mode; }
    int Page() const { return SessionPageOfMode(m_mode); }
    bool KnownMode() const { return m_mode >= 1 && m_mode <= 7; }
    bool SessionOpen() const { return m_open; }

    // The record as read; check boxes and radio buttons change it directly.
    stSessionSettings& Values() { return m_values; }
    const stSessionSettings& Values() const { return m_values; }
    stPropertiesBoxes& Boxes() { return m_boxes; }
    const stPropertiesBoxes& Boxes() const { return m_boxes; }
    wxString& GroupName() { return m_groupName; }

    const wxString& CompareRangesAtOpen() const { return m_compareRangesAtOpen; }
    const wxString& IgnoreRangesAtOpen() const { return m_ignoreRangesAtOpen; }

    // Any edit: Apply becomes usable for an open session only.
    void Touched() { m_applyEnabled = m_open; }
    bool ApplyEnabled() const { return m_applyEnabled; }

    // The two column-range check boxes exclude each other.
    void SetCompareRanges(bool on);
    void SetIgnoreRanges(bool on);
    bool CompareRangesOn() const { return m_compareRangesOn; }
    bool IgnoreRangesOn() const { return m_ignoreRangesOn; }

    bool FastBinary() const { return m_values.mode != 6; }
    void SetFastBinary(bool fast) { m_values.mode = fast ? 5 : 6; }
    // The binary method of an open session stays.
    bool BinaryMethodEditable() const { return !m_open; }

    void SetFolderMethod(int method) { m_values.folderCompareMethod = method; }
    bool TextModeInResultEnabled() const { return m_values.folderCompareMethod == 2; }
    bool IgnoreButtonEnabled() const { return m_values.folderCompareMethod == 2; }
    int& Recursive() { return m_values.mode == 2 ? m_values.recursive3 : m_values.recursive; }
    bool RecursiveHidesEnabled() const;
    // The third path row is usable in the 3-way modes only.
    bool ThirdRowEnabled() const { return m_mode == 2 || m_mode == 4; }

    bool HideBit(int bit) const { return (m_values.hideFilter & bit) != 0; }
    void SetHideBit(int bit, bool on);

    // The options the Text Ignore Options dialog confirmed.
    void SetIgnoreOptions(const stTMSIgnoreOptions& options);
    bool IgnoreOptionsChanged() const { return m_ignoreOptionsChanged; }

    // Field texts of the string to write (the dialog's getters).
    wxString GetCompareType() const;
    wxString GetFilterOptions() const;
    wxString GetCompareColRanges() const;
    wxString GetIgnoreColRanges() const;
    wxString GetCompareIgnoreColRanges() const;

    // The record the boxes describe now, with the mode to write: the third path makes a
    // 3-way mode, a synchronisation session stays one.
    stSessionSettings Accepted() const;
    // The string of Accepted(), by the one writer; empty for an empty id or name.
    wxString AcceptedString() const;

    enum class Check
    {
        kValid,
        kBadTabStop,
        kBlankName
    };
    Check Validate() const;

    // A closing button: checks, stores and says whether the dialog ends. Messages are
    // shown through the prompt service.
    bool Press(zdxPropertiesButton button);
    const stSessionPropertiesResult& Result() const { return m_result; }
    bool Applied() const { return m_applied; }
    // Whether the last press stored a string, and the record it was written from.
    bool StoredByLastPress() const { return m_storedByLastPress; }
    const stSessionSettings& AcceptedRecord() const { return m_acceptedRecord; }

private:
    void FillBoxes();
    bool CheckAndStore(zdxPropertiesButton button);

    int m_mode;
    bool m_open;
    stSessionSettings m_values;
    stPropertiesBoxes m_boxes;
    wxString m_groupName;
    wxString m_compareRangesAtOpen;
    wxString m_ignoreRangesAtOpen;
    bool m_compareRangesOn = false;
    bool m_ignoreRangesOn = false;
    bool m_applyEnabled = false;
    bool m_applied = false;
    bool m_ignoreOptionsChanged = false;
    bool m_storedByLastPress = false;
    stSessionSettings m_acceptedRecord;
    stSessionPropertiesResult m_result;
};

// Column texts of folder comparison rows: status, size, modification time and type.
// Size and time texts belong to their row. Status and type texts depend on a few
// values only, so each distinct text is built once, kept in a process-wide cache
// and shared by all rows; the application object holds one FolderColumnTexts.
//
// A status entry is keyed by everything its texts are made of: the three display
// status codes and whether the comparison is 3-way. (The status mask alone is not
// enough: a synchronisation session shows other codes for the same mask.)
//
// Threads: rows are updated on folder compare threads and painted on the
// user-interface thread. m_statusLock guards m_statusEntries, m_typeLock guards
// m_typeEntries, each held from the look-up to the end of the append. Entries are
// never removed while the object lives, so a text pointer handed to a row stays
// valid without a lock.
#pragma once

#include "folders/FileKindDetector.h"
#include "folders/directory_result_file_data.h"
#include "services/DateTimeFormat.h"

#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <wx/datetime.h>
#include <wx/string.h>

class FolderColumnTexts
{
public:
    FolderColumnTexts() = default;
    FolderColumnTexts(const FolderColumnTexts&) = delete;
    FolderColumnTexts& operator=(const FolderColumnTexts&) = delete;

    // Points the row's two status texts (one per pair of sides) at the cached texts of
    // its display codes: "First -" W(side 0) ", Second -" W(side 1); with threeWay also
    // "Second -" W(side 1) ", Third - " W(side 2), else empty. A row with
    // ZD_ROW_BUSY always gets a new entry. A missing row does nothing.
    void GetStatusOutPutData(directory_result_file_data* row, int threeWay);

    // When name is given and kind is 0 (not yet known) or 4 (folder), detects the
    // kind of the row's path on the first side in sides that has one (no path for a
    // missing or ZD_ROW_BUSY row), followed by name unless kind is 4; a folder or
    // archive gets the folder bit in status. Then points text at the kind's cached
    // label ("Directory", "Text", "Binary", empty for other kinds).
    void GetTypeOutPutData(const wchar_t*& text, uint8_t& kind, uint64_t& status,
                           const wchar_t* name, const directory_result_file_data* row,
                           uint8_t sides, uint8_t detectOption, FileKindDetector& detector);

private:
    struct StatusEntry
    {
        uint8_t codes[3];
        bool threeWay;
        std::wstring texts[2];
    };
    struct TypeEntry
    {
        uint8_t kind;
        std::wstring text;
    };

    std::mutex m_statusLock;
    std::list<StatusEntry> m_statusEntries;
    std::mutex m_typeLock;
    std::list<TypeEntry> m_typeEntries;
};

// The type column's label of a kind ("Text", "Binary", "Directory", empty for others).
wxString FolderTypeLabel(uint8_t kind);

// Assigns the report word of a display status code; leaves word unchanged for a
// code without one.
void GetOutPutDataString(int code, wxString& word);

// Replaces the owned text with size in decimal, with the locale's thousands
// separators when grouped.
void GetSizeOutPutData(wchar_t*& text, uint64_t size, int grouped);
// That text itself.
wxString SizeOutPutText(uint64_t size, int grouped);

// Replaces the owned text with time in format (the folder date/time format);
// empty for a time in 1970. An invalid time keeps the text when skipInvalid is set
// and gives an empty text otherwise.
void GetTimeOutPutData(wchar_t*& text, const wxDateTime& time, int skipInvalid,
                       const wxString& format);

// The current local time in format; empty when no text was produced.
wxString GetCurrentTimeString(const wxString& format);

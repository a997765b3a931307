// The command catalogue: one record per command that a menu, a toolbar, an accelerator
// or a dialog can issue, in one table, and the map from numeric id to record.
//
// Everything here runs on the user-interface thread. The table is filled with the
// English texts before the program starts; InitCommandStrings translates labels and
// descriptions and fills the derived fields and the map, after which both are read-only.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <map>

struct Commands
{
    const wchar_t* Label;       // menu label with its "&"; translated
    const wchar_t* Name;        // id name, unique ("ID_EDIT_FIND"); two end in a blank
    const wchar_t* ID;          // decimal command id
    const wchar_t* ShortcutKey; // five bindings joined by ":", one per key-map mode
    const wchar_t* CustomShortcut;
    const wchar_t* Style;       // "Normal", "Check" or empty
    const wchar_t* Description; // help text; translated
    const wchar_t* Group;
    const wchar_t* bitmap; // decimal id of the command whose image is shown; "0" or empty: none
    const wchar_t* CustomLabel;
    std::int32_t CommandID = 0; // derived from ID by InitCommandStrings
    wxString PlainLabel;        // Label without any "&"
    std::int64_t BitmapID = 0;  // derived from bitmap
};

// The number of command rows; the table holds three end records after them, whose text
// fields are all null.
std::size_t GetCommandCount();

// The first record of the table; readers walk it up to the first record whose Name (or
// Label) is null.
const Commands* GetCommandIdLookupTable();

// A copy of the map from command id to record; empty before InitCommandStrings.
std::map<std::int32_t, Commands> GetCommandIdToDataMap();

// The record of an id name, compared exactly (a final blank counts); null when no
// command has it.
const Commands* FindCommandByName(const wxString& name);

// Translates every label and description from its English text in the default domain,
// derives CommandID, PlainLabel and BitmapID and rebuilds the id map. Called once the
// catalogs are added; calling it again translates from the English texts again, never
// from the translations.
void InitCommandStrings();

// Reads a signed decimal number: leading blanks and one sign, then digits up to the
// first non-digit; 0 when there are none or text is null. Saturates at the type's ends.
std::int64_t CommandNumber(const wchar_t* text);

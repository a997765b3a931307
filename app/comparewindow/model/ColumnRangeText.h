// The column ranges of one kind as the column ranges dialog shows and reads them:
// up to four items "low-high" separated by semicolons (colons also separate).
//
// The session record keeps the dialog's fields under other names:
//
// | session details field      | here                                        |
// |----------------------------|---------------------------------------------|
// | compare ranges (4 pairs)   | stSessionSettings::compareRanges            |
// | ignore ranges (4 pairs)    | stSessionSettings::ignoreRanges             |
// | column-range state 0/1/2   | stSessionSettings::columnRangeUse           |
// | compare mask, ignore mask  | ColumnRule, built from the pairs in force   |
#pragma once

#include "sessions/stSessionSettings.h"

#include <wx/string.h>

// The kinds, as the session's column-range state names them.
constexpr int kCompareColumnRanges = 1;
constexpr int kIgnoreColumnRanges = 2;

struct ColumnRangeReading
{
    bool accepted = false;
    stColumnRange ranges[kColumnRanges];
    wxString refusal; // the message when not accepted, untranslated
};

// Reads the typed text. An item is a start column and an end column, read as the first
// two numbers in it; anything but digits and separators only parts numbers, so "1,5",
// "1 to 5" and "1-5" are one range. "#-#" leaves its slot unset, a lone number is a
// one-column range, reversed ends are swapped. Empty items take no slot. Nothing is
// stored here: a refused text leaves the session as it was.
ColumnRangeReading ReadColumnRanges(const wxString& text);

// The kind's stored ranges as the field shows them: "3-10;#-#;#-#;#-#;".
wxString ColumnRangesFieldText(const stSessionSettings& session, int kind);

// The command of a kind already in force switches column ranges off and keeps the
// stored ranges, so the dialog shows them again next time; false when kind is not in force.
bool SwitchOffColumnRanges(stSessionSettings& session, int kind);

// Stores accepted ranges of kind and puts the kind in force when any range is set,
// or switches column ranges off when none is.
void StoreColumnRanges(stSessionSettings& session, int kind,
                       const stColumnRange (&ranges)[kColumnRanges]);

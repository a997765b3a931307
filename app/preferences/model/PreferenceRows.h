// The preferences' controls that edit settings, as data: PreferenceRows.def.
#pragma once

#include "Config/zdConfig.h"

#include <variant>
#include <vector>

enum class PreferenceKind
{
    kCheck,
    kRadioBox,
    kRadioButtons,
    kTextField,
    kNumberField
};

enum class PreferenceConversion
{
    kFlag,         // bool, checked
    kMapChoice,    // bool, true unless the first item is selected
    kPrompt18,     // prompt state: shown when bit 0 is set; stores 1 or 8
    kPrompt10,     // prompt state: stores 1 or 0
    kBit0,         // int bit set: the check box stores 1 or 0
    kBit1,         // the radio box's second item adds 2 (written after kBit0)
    kIndex,        // int, the selected item; none selected keeps the value
    kTabStop,      // int as text; empty keeps the value
    kCount,        // int as text; empty keeps the value, negative refused
    kText,         // text as typed
    kBackupFolder, // text, checked and stored before anything else
    kFtp10,        // int, checked when above 0; stores 1 or 0
    kFtp18         // int, checked when odd; stores 1 or 8
};

enum class PreferencePlacement
{
    kLine,   // a line of its own; labelled fields of one box share a label column
    kBeside, // on the line of the row before it
    kAbove   // a labelled field with its label on the line above it
};

using PreferenceMember = std::variant<bool zdConfig::*, int zdConfig::*, wxString zdConfig::*>;

struct PreferenceRow
{
    int step;  // the apply step that writes it: 1 first, 3 the pages, 5 sync, 6 FTP, 7 files
    int panel; // window id of the page or tab holding it
    int place; // its place among the panel's rows
    int id;
    const char* label; // untranslated; radio items follow, each after a "|"
    PreferenceKind kind;
    PreferenceMember member;
    PreferenceConversion conversion;
    int sessionRow;    // 1-26 in the default session settings' change test, 0 for none
    const char* group; // untranslated label of the group box holding it, empty for none
    int column;        // 0 the panel's width, 1 or 2 a column of the panel's grid
    PreferencePlacement placement;
    int gap; // pixels before the control: an indent, or the space before a field
};

const std::vector<PreferenceRow>& PreferenceRows();

// The row of a window id, or null.
const PreferenceRow* FindPreferenceRow(int id);

// The label and the radio items of a row's label text.
wxString PreferenceLabel(const PreferenceRow& row);
std::vector<wxString> PreferenceItems(const PreferenceRow& row);

// One command of the catalogue as ten texts, and the text form in which the menu and
// toolbar code carries it: the ten values joined with "|", with no escaping.
#pragma once

#include <wx/string.h>

struct Commands;

struct CommandObject
{
    CommandObject() = default;
    // The ten texts of a catalogue record (null texts read as empty).
    explicit CommandObject(const Commands& record);

    wxString Label; // menu text with "&" before the mnemonic
    wxString Name;  // id name, the key of the command maps
    wxString ID;    // decimal command id
    wxString ShortcutKey;
    wxString CustomShortcut;
    wxString Style; // "Normal", "Check", "Radio" or empty
    wxString Description;
    wxString Group;
    wxString bitmap; // decimal id of the command whose picture is shown; "0": none
    wxString CustomLabel;

    // The numeric command id: the decimal number at the start of ID.
    int CommandId() const;
};

// The ten fields joined with "|": nine separators, none at either end.
wxString CommandObjectToString(const CommandObject& command);

// The fields back from their text form: pieces between "|" in order, missing ones
// empty. A text with more than nine separators (a field that held "|") keeps the
// surplus in the last field, so nothing of it is lost.
CommandObject StringToCommandObject(const wxString& text);

// The numeric id of the command with that id name; -1 when the catalogue lacks it.
int CommandIdOf(const wxString& idName);

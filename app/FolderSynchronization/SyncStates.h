// The vocabulary of folder synchronisation: the state of a row from its left and
// right display status codes, the action codes and their texts, whether a row can
// be synchronised at all, and the names of the display codes and file kinds.
// Application-wide helpers that keep no state.
//
// States: 1 left newer, 2 left older, 3 both sides differ (folders 12, 12; files
// 20, 20), 4 orphan left, 5 orphan right, 6 same time, different content,
// 7 identical, 0 any other pair.
#pragma once

#include <cstdint>
#include <wx/string.h>

// Action codes of a row's sync_action bytes.
enum : uint8_t
{
    ZD_SYNC_COPY_RIGHT = 1,
    ZD_SYNC_COPY_LEFT = 2,
    ZD_SYNC_DELETE = 3,
    ZD_SYNC_NONE = 4
};

uint8_t GetSFState(uint8_t left, uint8_t right);

// The action that follows for the other side of a row in state when one side is
// given action: a copy of a file only on its own side, or between identical files,
// leaves the other side "None"; a copy between differing files sets the other
// side to "Delete"; 0 when nothing follows.
uint8_t TestStateAndAction(uint8_t state, uint8_t action);

// The translated text of an action code; empty for any other code.
void GetSFAction(wxString& text, uint8_t action);

// What one side's cell (0 left, 1 right) of a row with these actions says: the
// deletion that makes room for the other side's copy is a replacement ("Replace");
// any other action as GetSFAction names it.
wxString SyncActionCellText(uint8_t left, uint8_t right, int side);

// 1 for the ids of the five built-in rule sets (1 to 5), else 0.
int IsDefaultRulesID(uint8_t id);

// 1 when the row's flags say it differs or is identical and it is neither of the
// further class nor the root row.
int IsSyncAvailable(uint8_t rowFlags);

// The name of a display status code (translated for codes 1 to 14); empty for
// codes without one.
wxString GetStatusStringID(uint8_t code);

// The name of a file kind; empty for kinds without one.
wxString GetTypeStringID(uint8_t kind);

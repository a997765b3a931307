// The Session menu's commands that define, save, group, rename and edit saved
// sessions, through the saved-session tree (zdxSessionTree).
#pragma once

#include <vector>

class wxCommandEvent;
class ZandolinXFrame;

std::vector<int> SessionStoreCommandIds();
// False when the command was not carried out here and goes on to the next handler.
bool RunSessionStoreCommand(ZandolinXFrame& frame, const wxCommandEvent& event);

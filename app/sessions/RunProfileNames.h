// Whether the stored saved-session list (Settings/"Session Property") holds a run
// profile of a name: a group with sessions, or a session, so called, letter case
// ignored, as the session tree finds the profile it opens.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

bool SavedSessionsNameProfile(const wxArrayString& stored, const wxString& name);

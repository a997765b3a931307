// The names uploads go to until they are whole: hidden, beside the target, with a part of
// their own so that two uploads of one file never share one.
#pragma once

#include <wx/string.h>

namespace orv {

// ".NAME.zdpart-" and eight hexadecimal digits, fresh at each call.
wxString StagingName(const wxString& name);
// Whether name is such a name: never the user's file, so listings leave it out.
bool IsStagingName(const wxString& name);

} // namespace orv

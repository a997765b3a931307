// A name or path as a report line holds it: UnambiguousName (files/ShownName.h), so it
// takes one line and reads back without doubt.
#pragma once

#include "files/ShownName.h"

#include <utility>

inline wxString ReportNameText(wxString name)
{
    return UnambiguousName(std::move(name));
}

// The times whose texts are the widest a date column can show in a format: every month
// (its name may be the long part), every weekday, a morning and an evening hour, with
// two-digit days, hours, minutes and seconds.
#pragma once

#include <wx/datetime.h>

#include <vector>

std::vector<wxDateTime> FolderDateProbes(int year);

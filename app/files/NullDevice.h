// The null device: a character device that reads as an empty file. It is told by
// its device number, so a link or another name for it counts too, and no other
// device does.
#pragma once

#include <wx/string.h>

#include <sys/stat.h>

bool IsNullDevice(const struct stat& status);
// Whether path names the null device, through links too.
bool IsNullDevicePath(const wxString& path);

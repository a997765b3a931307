// The caption of a compare window's tab: the names of the panes' files or folders
// joined by " | ", or the compare mode's title while no pane holds anything; and
// shortening a text with "..." to a pixel width.
#pragma once

#include <wx/string.h>

class PathTextMeasurer;

constexpr size_t kTabNameMaxLength = 513;

// "Folder Compare", "3-way Folder Compare", "Text Compare" (also for an unknown
// mode), "3-way Text Compare", "Binary(fast) Compare", "Binary(smart) Compare".
wxString CompareModeTitle(int mode);

// The name shown for a path: its last component (one trailing "/" ignored), at most
// kTabNameMaxLength characters.
wxString GetTabName(const wxString& path);

// The name shown for a server's file, address its URL: GetTabName of the address
// percent-decoded, or as written where it does not decode.
wxString RemoteTabName(const wxString& address);

// What one pane adds to the caption: its display name without a leading and a
// trailing "|", followed by the separator when another shown pane follows; nothing
// for an empty name.
wxString TabCaptionPart(const wxString& effectiveName, bool separator);

// The caption of panes 1 to 3: their names where the pane's path is set, or the
// mode's title when none is.
wxString TabCaption(int mode, const wxString (&names)[3], const bool (&pathSet)[3]);

// text, when wider than width less margin, cut at its end and followed by "..." so
// that it fits (at least one character stays), then cut further to fit
// maxLength characters with its terminator.
wxString MakeShortStringT(const PathTextMeasurer& measure, const wxString& text, size_t maxLength,
                          int width, int margin);

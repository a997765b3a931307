// How a text store ends its conversion work towards the host: the progress
// outcome, the running-work flag and the stop request, the same for every store.
#pragma once

#include <wx/string.h>

#include <cstdint>

class CTextFile;
class SaveFile;
class zdxProgressReporter;
class zdxTextHost;

// Ends a decoding that failed or was stopped (stopped also ends the running work).
void ReportDecodingFailure(zdxTextHost& host, zdxProgressReporter* progress, bool stopped);

// Tells the user that file lost bytes while it was read (ShorterWhileReadText); true
// when it did: its decoding is then a failure.
bool ReportShorterFile(zdxTextHost& host, const CTextFile& file);

// Finishes a written save file: closes it and, when nothing failed or stopped, backs
// the target up and renames the save file over it; the progress then ends as
// complete, or as a failure whenever the target was not replaced. True when it was.
// A save file that cannot be finished (flushed and closed) is said as "Could not close
// file" and kept off the target; other failures the caller has said.
bool FinishConvertedSave(zdxTextHost& host, SaveFile& save, zdxProgressReporter* progress,
                         bool stopped, bool failed);

// Tells the user that the file at path could not be written (its save file could
// not be made, written or take the file's place), and why when reason is given; the
// file stays as it was.
void ReportUnwritableFile(zdxTextHost& host, const wxString& path,
                          const wxString& reason = wxString());
// The system's text for an error number, empty for 0.
wxString SystemReason(int error);

// Tells the user that a line holds a character the chosen encoding has no form
// for (line is 1-based); the save then fails and the pane stays unsaved.
void ReportUnencodableLine(zdxTextHost& host, std::uint64_t line);
